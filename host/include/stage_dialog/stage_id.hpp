// The numbering of the stages.
#pragma once

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace stage_dialog {

using Region = int;       // 1 to 6, two chapters each
using Chapter = int;      // 1 to 12
using StageNumber = int;  // within a chapter

enum class StageKind {
    MainStage,     // stage numbers 1 to 8
    HeroStage,     // 11 to 14
    ExtraStage,    // 21 to 29
    SpecialStage,  // 00002, which belongs to no chapter
};

// Region, chapter and two-digit stage number in a row, padded to five digits: 01101, 51006. Every StageId
// is well formed; whether a pack holds that stage is another matter.
class StageId {
public:
    // Each is empty where the result would be no stage id.
    static std::optional<StageId> parse(std::string_view digits);
    static std::optional<StageId> of(Chapter chapter, StageNumber number);

    StageKind kind() const;

    // Each is empty for the special stage.
    std::optional<Region> region() const;
    std::optional<Chapter> chapter() const;
    std::optional<StageNumber> number() const;

    // The five digits.
    std::string str() const;

    // By the five digits, which is the order of the story.
    auto operator<=>(const StageId&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm

private:
    StageId(Chapter chapter, StageNumber number) : chapter_(chapter), number_(number) {}

    Chapter chapter_;  // 0 for the special stage
    StageNumber number_;
};

// A chapter's ChapterEndStage: its last main stage among `stages`, if it has one there.
std::optional<StageId> chapter_end_stage(Chapter chapter, std::span<const StageId> stages);

}  // namespace stage_dialog

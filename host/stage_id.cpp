/*
 * Converts between a stage's five digits and its chapter and number, and refuses what falls
 * outside the numbering. parse() and of() are the two ways in, so the other methods can rely on a
 * valid pair; chapter 0 marks the special stage.
 */
#include "stage_dialog/stage_id.hpp"

namespace stage_dialog {
namespace {

std::optional<StageKind> kind_of(StageNumber number) {
    if (number >= 1 && number <= 8) return StageKind::MainStage;
    if (number >= 11 && number <= 14) return StageKind::HeroStage;
    if (number >= 21 && number <= 29) return StageKind::ExtraStage;
    return std::nullopt;
}

// Chapters 1 and 2 give region 1, 11 and 12 give 6. The special stage's chapter 0 gives 0, which
// str() relies on.
Region region_of(Chapter chapter) { return (chapter + 1) / 2; }

}  // namespace

std::optional<StageId> StageId::parse(std::string_view digits) {
    if (digits == "00002") return StageId(0, 2);
    if (digits.size() != 5 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const auto digit = [digits](std::size_t at) { return digits[at] - '0'; };
    const Chapter chapter = digit(0) == 0 ? digit(2) : digit(1) * 10 + digit(2);
    // The second digit is ignored when the first is 0, so 02101 arrives here as chapter 1, stage
    // 1. It is written back as 01101 and refused.
    const auto id = of(chapter, digit(3) * 10 + digit(4));
    // Writing it back checks the region and the padding.
    return id && id->str() == digits ? id : std::nullopt;
}

std::optional<StageId> StageId::of(Chapter chapter, StageNumber number) {
    if (chapter < 1 || chapter > 12 || !kind_of(number)) return std::nullopt;
    return StageId(chapter, number);
}

StageKind StageId::kind() const { return chapter_ == 0 ? StageKind::SpecialStage : *kind_of(number_); }

std::optional<Region> StageId::region() const {
    return chapter_ == 0 ? std::nullopt : std::optional(region_of(chapter_));
}

std::optional<Chapter> StageId::chapter() const {
    return chapter_ == 0 ? std::nullopt : std::optional(chapter_);
}

std::optional<StageNumber> StageId::number() const {
    return chapter_ == 0 ? std::nullopt : std::optional(number_);
}

std::string StageId::str() const {
    // Chapter 1 gives 11, then 1101, padded to 01101. Chapter 10 needs two digits, so region 5
    // moves up by 100: 510, then 51006 for stage 6.
    const int prefix = region_of(chapter_) * (chapter_ < 10 ? 10 : 100) + chapter_;
    const std::string digits = std::to_string(prefix * 100 + number_);
    return std::string(5 - digits.size(), '0') + digits;
}

std::optional<StageId> chapter_end_stage(Chapter chapter, std::span<const StageId> stages) {
    std::optional<StageId> last;
    for (const StageId id : stages) {
        if (id.chapter() == chapter && id.kind() == StageKind::MainStage && (!last || *last < id)) last = id;
    }
    return last;
}

}  // namespace stage_dialog

/*
 * Checks the conversion between five-digit ids and their parts, in both directions, and what is
 * refused. It also covers the one special stage, which has no parts, and the choice of the last
 * stage of a chapter.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "support.hpp"

namespace stage_dialog::testing {
namespace {

using enum StageKind;

// Below chapter 10 the id is 0, region, chapter and a two-digit number: 02327 is 2, 3, 27. From
// chapter 10 on the region comes first: 51001 is 5, 10, 1.
TEST(StageId, IsReadAndWrittenByRegionChapterAndNumber) {
    const std::vector<std::tuple<std::string, Region, Chapter, StageNumber, StageKind>> cases{
        {"01101", 1, 1, 1, MainStage},  {"01111", 1, 1, 11, HeroStage},  {"02327", 2, 3, 27, ExtraStage},
        {"02408", 2, 4, 8, MainStage},  {"05914", 5, 9, 14, HeroStage},  {"51001", 5, 10, 1, MainStage},
        {"61106", 6, 11, 6, MainStage}, {"61221", 6, 12, 21, ExtraStage}};
    for (const auto& [digits, region, chapter, number, kind] : cases) {
        const StageId stage = id(digits);
        EXPECT_EQ(std::tuple(stage.region(), stage.chapter(), stage.number(), stage.kind()),
                  std::tuple(region, chapter, number, kind));
        // `of` is given no region, so it has to derive it from the chapter.
        EXPECT_EQ(StageId::of(chapter, number).value().str(), digits);
    }
}

TEST(StageId, TheSpecialStageIsOutsideTheChapters) {
    const StageId special = id("00002");
    EXPECT_EQ(special.kind(), SpecialStage);
    EXPECT_FALSE(special.region() || special.chapter() || special.number());
    EXPECT_EQ(special.str(), "00002");
}

TEST(StageId, NothingElseIsOne) {
    for (const char* text : {"", "1101", "011010", "0110a", "../01", "+1101", "00001", "02101", "10101",
                             "50901", "71301", "01100", "01109", "01110", "01115", "01120", "01130"}) {
        EXPECT_FALSE(StageId::parse(text)) << text;
    }
    // Chapter 0 must not be a second way to the special stage.
    EXPECT_FALSE(StageId::of(0, 2));
}

TEST(StageId, AChapterEndsWithItsHighestMainStage) {
    const std::vector stages{id("00002"), id("02408"), id("02401"), id("02411"), id("02428"), id("03511")};
    // 02411 and 02428 have higher numbers but are not main stages. Chapter 5 has only a hero stage
    // here, hence no end.
    EXPECT_EQ(chapter_end_stage(4, stages), id("02408"));
    EXPECT_FALSE(chapter_end_stage(5, stages));
}

}  // namespace
}  // namespace stage_dialog::testing

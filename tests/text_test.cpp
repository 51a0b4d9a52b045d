/*
 * Checks how `wrap` splits a text into rows of limited width, for English, Chinese and Thai.
 */
#include "text.hpp"

#include <gtest/gtest.h>

#include <tuple>

namespace stage_dialog::player {
namespace {

TEST(PlayerText, WrapsByColumnsAtEachScriptsOwnBreaks) {
    using Rows = std::vector<std::string>;
    // A Chinese character takes two columns and a Thai mark none. At width 8, 些 would still fit
    // the first row, but the comma after it may not start a row, so both move down. Even at width
    // 0 each row gets a character.
    const std::vector<std::tuple<std::string, int, Rows>> cases{
        {"", 10, {""}},
        {"keep the lamp low", 8, {"keep the", "lamp low"}},
        {"one\n\nthree", 20, {"one", "", "three"}},
        {"a ferryman", 4, {"a fe", "rrym", "an"}},
        {"灯放低些，接着走。", 8, {"灯放低", "些，接着", "走。"}},
        {"น้องสาวอยู่ที่นี่แล้ว", 7, {"น้องสาว", "อยู่ที่นี่แล้ว"}},
        {"รับทราบ นายกอง", 11, {"รับทราบ", "นายกอง"}},  // the dictionary would break it after นายก
        {"ที่นี่", 1, {"ที่", "นี่"}},
        {"灯火", 0, {"灯", "火"}},
    };
    for (const auto& [text, width, rows] : cases) EXPECT_EQ(wrap(text, width), rows) << text;
}

}  // namespace
}  // namespace stage_dialog::player

// The Thai pack: the order of its marks, and its cast against the English one.
#include <gtest/gtest.h>

#include <set>

#include "packs.hpp"

namespace stage_dialog::testing {
namespace {

TEST(ThaiPackTest, MarksSitOnALetterVowelSignFirst) {
    // The Thai signs written above or below a letter: vowel signs, tone marks and the like. They
    // have no place of their own without a letter.
    const std::string mark = R"([\u0E31\u0E34-\u0E39\u0E47-\u0E4C])";
    const std::string vowel_then_tone = R"([\u0E31\u0E34-\u0E39][\u0E48-\u0E4C])";
    // Finds a mark preceded by neither a consonant nor another mark.
    const std::string adrift = "(?<![ก-ฮ]|" + mark + ")" + mark;
    // Finds two marks in a row unless they are a vowel sign and then a tone. In ที่ the vowel
    // U+0E35 comes before the tone U+0E48 and passes; the reverse order is reported.
    const std::string misstacked = "(?!" + vowel_then_tone + ")" + mark + "{2}";
    for (const auto& [place, line] : read_pack(LanguagePack::th)) {
        EXPECT_EQ(first_match(adrift, line.text), "") << line.where << ": a mark without a letter";
        EXPECT_EQ(first_match(misstacked, line.text), "") << line.where << ": marks in the wrong order";
    }
}

TEST(ThaiPackTest, SharedSpeakersKeepTheirEnglishNamesAndNoTextNamesAnAbsentOne) {
    std::map<std::string, std::string> english;
    std::set<std::string> english_names;
    for (const auto& [place, line] : read_pack(LanguagePack::en)) {
        english[line.speaker] = line.name;
        english_names.insert(line.name);
    }
    const auto thai = read_pack(LanguagePack::th);
    // Starts with all English names and loses those that a Thai line carries. It is complete only
    // after the whole pack has been read, hence the second loop over the texts.
    std::set<std::string> absent = english_names;
    for (const auto& [place, line] : thai) {
        absent.erase(line.name);
        if (english.contains(line.speaker)) {
            EXPECT_EQ(line.name, english.at(line.speaker)) << line.where;
        } else {
            // A speaker found only in the Thai pack may not carry a name that the English pack
            // gives to another.
            EXPECT_FALSE(english_names.contains(line.name)) << line.where << ": somebody else's name in en";
        }
    }
    for (const auto& [place, line] : thai) {
        for (const std::string& name : absent) {
            EXPECT_EQ(line.text.find(name), std::string::npos)
                << line.where << ": " << name << " is not in this cast";
        }
    }
}

}  // namespace
}  // namespace stage_dialog::testing

// The Chinese packs: their character sets, and that tc is sc in Traditional characters.
#include <gtest/gtest.h>
#include <opencc.h>

#include <set>

#include "packs.hpp"

namespace stage_dialog::testing {
namespace {

// The speakers to whom tc gives a name of its own.
const std::set<std::string> own_names{"hero2300", "card5090", "card60", "card50*", "hero2190", "hero2180"};

// The lines that tc words in its own way, and by how many characters each is longer than in sc.
const std::map<std::string, int> own_wording{
    {"01101 start_battle 1.2", 4}, {"01101 start_battle 1.3", 1}, {"01101 win 1.1", 6},
    {"01101 win 1.3", 4},          {"01101 win 1.4", -1},         {"01102 zone_03 1.1", 4},
    {"01102 zone_03 1.2", 5},      {"01102 zone_03 1.3", 3},      {"01105 start_battle 1.1", 1},
    {"01105 win 1.2", 2},          {"01122 zone_03 1.1", 0},      {"01201 win 2.1", 2},
    {"01201 win 3.3", 0},          {"01203 zone_03 1.2", 0},      {"01203 win 3.1", 0},
    {"01204 start_battle 1.2", 0}, {"01204 win 1.3", 0},          {"01205 win 1.1", 0},
    {"02322 start_battle 1.3", 0}, {"02412 start_battle 1.1", 2}, {"03501 start_battle 1.1", 0},
    {"03507 start_battle 1.3", 0}, {"03613 start_battle 1.2", 0}, {"04807 win 3.4", 0}};

class ChinesePackTest : public ::testing::Test {
protected:
    // The number of characters of `traditional` that are no form of the character of `simplified` at their
    // position. OpenCC's choice is always right enough; a proofreader's is right if it simplifies back.
    int departures(const std::string& simplified, const std::string& traditional) const {
        const icu::UnicodeString from = decode(simplified);
        const icu::UnicodeString to = decode(traditional);
        const icu::UnicodeString usual = decode(to_traditional.Convert(simplified));
        int count = std::abs(to.length() - from.length());
        for (int32_t at = 0; at < std::min(to.length(), from.length()); ++at) {
            std::string character;
            to.tempSubString(at, 1).toUTF8String(character);
            const bool simplifies_back =
                to[at] == from[at] || decode(to_simplified.Convert(character))[0] == from[at] ||
                (to[at] == u'帳' && from[at] == u'账');  // by sense, which OpenCC lacks
            if (to[at] != usual[at] && !(simplifies_back && encodable(character, "windows-950"))) ++count;
        }
        return count;
    }

    const opencc::SimpleConverter to_traditional{"s2tw.json"};
    const opencc::SimpleConverter to_simplified{"tw2s.json"};
    const std::map<std::string, PackLine> sc = read_pack(LanguagePack::sc);
    const std::map<std::string, PackLine> tc = read_pack(LanguagePack::tc);
};

TEST_F(ChinesePackTest, SimplifiedFitsGbk) {
    for (const auto& [place, line] : sc)
        EXPECT_TRUE(encodable(line.name + line.text, "windows-936")) << line.where;
}

// OpenCC gives 賬, so every fresh draft brings it back.
TEST_F(ChinesePackTest, TraditionalWritesAccountsAsTaiwanDoes) {
    for (const auto& [place, line] : tc)
        EXPECT_EQ((line.name + line.text).find("賬"), std::string::npos) << line.where << ": write 帳";
}

TEST_F(ChinesePackTest, TraditionalIsTheConversionButForItsOwnNamesAndWording) {
    for (const auto& [place, line] : tc) {
        const PackLine& from = sc.at(place);
        SCOPED_TRACE(line.where + "\n  sc " + from.name + ' ' + from.text + "\n  tc " + line.name + ' ' +
                     line.text);
        EXPECT_EQ(departures(from.name, line.name) > 0, own_names.contains(line.speaker))
            << "a name is converted, unless it is listed as the pack's own";

        const auto own = own_wording.find(place);
        if (own == own_wording.end()) {
            EXPECT_EQ(departures(from.text, line.text), 0) << "not the conversion of the sc text";
        } else if (own->second == 0) {
            const int changed = departures(from.text, line.text);
            EXPECT_TRUE(changed == 1 || changed == 2)
                << "differs from sc in one word, not " << changed << " characters";
        } else {
            EXPECT_EQ(decode(line.text).length() - decode(from.text).length(), own->second);
        }
    }
}

}  // namespace
}  // namespace stage_dialog::testing

// What every shipped pack must keep through any edit. Wording is free.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "catalogue.hpp"
#include "packs.hpp"
#include "support.hpp"

namespace stage_dialog {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// LanguagePack and not in that of the tests.
void PrintTo(LanguagePack pack, std::ostream* out) { *out << to_string(pack); }
}  // namespace stage_dialog

namespace stage_dialog::testing {
namespace {

using enum LanguagePack;

const std::string broken_line = "61105 start_battle 1.1";
const std::string silent_line = "61206 start_battle 1.4";

// The most that a view has to make room for.
struct Bounds {
    // Characters are UTF-16 units, as decode() counts them; bytes are those of the UTF-8 text.
    int fewest_characters;
    int most_characters;
    std::size_t most_bytes;
};

struct Form {
    std::string repertoire;  // the inside of a character class
    std::string names;       // a pattern
    Bounds speech;
    Bounds narration;
};

// The bounds are inclusive. For the Chinese packs the byte limit is three times the character
// limit, 3 * 48 = 144 and 3 * 29 = 87, as a Han character takes three bytes in UTF-8. A minimum of
// 0 lets the silent line of en and th through. In the name patterns the lookahead limits the whole
// length, separators included, and "hero" needs a branch of its own in Chinese because it holds no
// Han character.
Form form_of(LanguagePack pack) {
    const std::string latin_names = R"((?=.{3,18}$)[A-Za-z]+( [A-Za-z]+){0,2})";
    const std::string chinese = R"(\u4E00-\u9FFF，。！？…（）“”~. !3ahu\-)";
    switch (pack) {
        case en: return {R"(A-Za-z0-9 .!,'?…()~\-"\:。\n)", latin_names, {0, 129, 129}, {14, 82, 82}};
        case sc:
            return {chinese, R"(hero|(?=.{2,8}$)\p{Han}+([·．：.\-]\p{Han}+)?)", {2, 48, 144}, {7, 29, 87}};
        case tc:
            return {
                chinese + "～", R"(hero|(?=.{2,7}$)\p{Han}+([·．：.]\p{Han}+)?)", {2, 48, 144}, {7, 29, 87}};
        default:
            return {R"(กขคฆ-ซญ-ฐฒ-ลว-\u0E39เ-ไๆ-\u0E4CA-Za-z1-4 !?.,()~\:'\n)",
                    latin_names,
                    {0, 120, 328},
                    {11, 95, 277}};
    }
}

class PackTest : public ::testing::TestWithParam<LanguagePack> {
protected:
    const LanguagePack pack = GetParam();
    const std::string pack_name{to_string(pack)};
    const bool chinese = pack == sc || pack == tc;
};

// A pack added to all_packs gets every test here, and would be held to the Thai form until form_of
// has a case for it.
INSTANTIATE_TEST_SUITE_P(Each, PackTest, ::testing::ValuesIn(all_packs));

// The host's calls for one hook, each with its place. Names and texts are left out.
std::vector<std::pair<std::string, std::string>> expected_calls(const CatalogueHook& hook) {
    const std::string place = hook.stage.str() + ' ' + std::string(to_string(hook.name));
    std::vector<std::pair<std::string, std::string>> calls;
    for (std::size_t b = 0; b < hook.blocks.size(); ++b) {
        const std::string block = place + " block " + std::to_string(b + 1);
        calls.emplace_back(block, "create " + std::to_string(static_cast<int>(hook.blocks[b].mode)));
        for (const CatalogueLine& line : hook.blocks[b].lines) {
            // Built to equal what without_words leaves of a recorded line, so both must change
            // together.
            calls.emplace_back(line.place, '|' + line.card + (line.side == Side::Left ? "|0|" : "|1|"));
        }
        calls.emplace_back(block, "destroy");
    }
    calls.emplace_back(place, continuation(hook.name));
    return calls;
}

// Keeps the part from the first bar to the last: "Ann|card1|1|Hello" becomes "|card1|1|", and
// "create 2", which has no bar, stays whole. This relies on names and texts without a bar, which
// form_of does not admit in any pack.
std::string without_words(const std::string& call) {
    const std::size_t first = call.find('|');
    return first == std::string::npos ? call : call.substr(first, call.rfind('|') + 1 - first);
}

TEST_P(PackTest, HoldsTheStagesOfTheCatalogueAndNothingElse) {
    std::set<std::string> listed;
    for (const CatalogueHook& hook : read_catalogue(pack)) listed.insert(hook.stage.str() + ".stage");
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(scripts_root / pack_name)) {
        // Striking out each file found catches both errors: erase gives 0 for a file that is not
        // listed, and what remains at the end was never found.
        EXPECT_EQ(listed.erase(file.filename()), 1U) << file << " is not in the catalogue";
    }
    EXPECT_THAT(listed, ::testing::IsEmpty()) << "missing from " << pack_name;
}

TEST_P(PackTest, PlaysEveryHookAsTheCatalogueHasIt) {
    const StageCatalogue catalogue = read_catalogue(pack);
    for (const StageId stage : list_stages(scripts_root, pack)) {
        Host host;
        ScriptState state(&host, &host);
        state.load(scripts_root, pack, stage);
        for (const HookName name : all_hooks) {
            const auto row = std::ranges::find_if(catalogue, [&](const CatalogueHook& hook) {
                return hook.stage == stage && hook.name == name;
            });
            const auto hook = state.hook(name);
            // This has to stop the test, not just record a failure: a hook without a row would
            // lead to reading *row at the end of the catalogue.
            ASSERT_EQ(hook.has_value(), row != catalogue.end())
                << pack_name << ' ' << stage.str() << ' ' << to_string(name)
                << " is missing, or is one too many";
            if (!hook) continue;

            // Both lists end with their one continuation, so a difference in length shows as a mismatch.
            const Calls calls = host.play(*hook);
            std::size_t at = 0;
            for (const auto& [place, call] : expected_calls(*row)) {
                // at() throws if the calls run out early, so a hook that plays too little fails
                // here without reading past the end.
                ASSERT_EQ(without_words(calls.at(at++)), call) << pack_name << ' ' << place;
            }
        }
    }
}

TEST_P(PackTest, IsStoredWithCrLfAndNoByteOrderMark) {
    for (const StageId stage : list_stages(scripts_root, pack)) {
        const auto file = script_path(scripts_root, pack, stage);
        std::string stored = read_file(file);
        // The one text with a bare LF is cut out before the line ends are checked. The assertion
        // makes sure that the text, as read, stands in the file byte for byte, so that there is
        // something to cut. In th the same line is broken too but gets no exception, so its file
        // has to pass the check as it is.
        if (pack == en && stage == id("61105")) {
            const std::string text = read_pack(pack).at(broken_line).text;
            ASSERT_THAT(stored, ::testing::HasSubstr(text)) << file << ": the break in its text is a bare LF";
            stored = replaced(stored, text, "");
        }
        // A byte order mark would come before "import", so the first condition rules it out.
        EXPECT_TRUE(stored.starts_with("import") && stored.ends_with("}\r\n")) << file;
        // Finds a CR with no LF after it, or an LF with no CR before it.
        EXPECT_EQ(first_match(R"(\r(?!\n)|(?<!\r)\n)", stored), "")
            << file << " has a line end other than CR LF";
    }
}

TEST_P(PackTest, TextsKeepToTheRepertoireAndTheBounds) {
    const Form form = form_of(pack);
    for (const auto& [place, line] : read_pack(pack)) {
        SCOPED_TRACE(line.where);
        EXPECT_EQ(first_match("[^" + form.repertoire + "]", line.text), "") << "outside the repertoire";
        EXPECT_EQ(first_match(R"(\A\s|\s\z)", line.text), "") << "a blank at either end";
        const Bounds& bounds = line.narration ? form.narration : form.speech;
        EXPECT_GE(decode(line.text).length(), bounds.fewest_characters);
        EXPECT_LE(decode(line.text).length(), bounds.most_characters);
        EXPECT_LE(line.text.size(), bounds.most_bytes);
    }
}

TEST_P(PackTest, EachSpeakerHasOneNameAndNoOtherSpeakerHasIt) {
    // The parentheses keep both anchors on the whole pattern; without them the "|" in the Chinese
    // patterns would leave each branch with only one anchor.
    const std::string pattern = "^(" + form_of(pack).names + ")$";
    const PackLine hero{"every pack", false, "card50", "hero", ""};
    const PackLine nobody{"narration", true, "", "", ""};
    // Entered beforehand so that they bind from the first line on: card50 is "hero" in every pack,
    // and only a line without a speaker may go without a name.
    std::map<std::string, PackLine> by_speaker{{hero.speaker, hero}, {nobody.speaker, nobody}};
    std::map<std::string, PackLine> by_name{{hero.name, hero}, {nobody.name, nobody}};
    for (const auto& [place, line] : read_pack(pack)) {
        SCOPED_TRACE(line.where);
        // emplace does not replace an entry, so this is the first line seen with that speaker, or
        // the present one if there was none. If Sundry is X in one line and Y in a later one, this
        // check fails; if another speaker is X as well, the check by name does.
        const PackLine& same_speaker = by_speaker.emplace(line.speaker, line).first->second;
        EXPECT_EQ(line.name, same_speaker.name) << "as in " << same_speaker.where;
        const PackLine& same_name = by_name.emplace(line.name, line).first->second;
        EXPECT_EQ(line.speaker, same_name.speaker) << line.name << " is somebody else in " << same_name.where;
        EXPECT_TRUE(line.name.empty() || !first_match(pattern, line.name).empty())
            << line.name << " is not of the form " << pattern;
    }
}

// The third line with a form of its own, the named narration, is part of the cast.
TEST_P(PackTest, OneLineIsBrokenAndOneSilentExceptInChinese) {
    for (const auto& [place, line] : read_pack(pack)) {
        // Checked on every line, so a break in the wrong place fails as surely as a missing one.
        EXPECT_EQ(std::ranges::count(line.text, '\n'), !chinese && place == broken_line ? 1 : 0)
            << line.where;
        EXPECT_EQ(line.text.empty(), !chinese && place == silent_line) << line.where;
    }
}

TEST_P(PackTest, ThePlotsEchoesAreWordForWord) {
    // Each key is the later line, and its value the line that it must repeat.
    std::map<std::string, std::string> echoes{{"03505 start_battle 1.1", "03503 start_battle 1.1"},
                                              {"03505 start_battle 1.2", "03503 start_battle 1.2"},
                                              {"03505 zone_03 1.3", "03505 start_battle 1.3"},
                                              {"02428 start_battle 1.3", "02323 start_battle 1.2"}};
    if (pack != th) {
        echoes.insert({{"03508 zone_04 1.1", "01105 zone_03 1.1"},
                       {"03508 zone_04 1.2", "01105 zone_03 1.2"},
                       {"61206 start_battle 1.3", "01101 zone_02 1.1"}});
    }
    // The line that is silent in en and th has words in Chinese, and they are an echo too.
    if (chinese) echoes.emplace(silent_line, "01101 zone_02 1.2");
    const auto lines = read_pack(pack);
    for (const auto& [echo, first] : echoes) {
        EXPECT_EQ(lines.at(echo).text, lines.at(first).text) << lines.at(echo).where << " repeats " << first;
    }
}

}  // namespace
}  // namespace stage_dialog::testing

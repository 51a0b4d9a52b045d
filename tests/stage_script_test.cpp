/*
 * Feeds one sample script to the StageScript parser in many edited forms. Harmless edits must
 * leave the played dialog unchanged, which is checked by running it on a Host; wrong ones must
 * give an error with file, line, column and what was expected. The rest covers the limits of UTF-8
 * and files cut short.
 */
#include <gmock/gmock.h>

#include <regex>

#include "support.hpp"

namespace stage_dialog::testing {
namespace {

// The first text holds quotes, a bracket, a backslash and `//`, none of which may end it or be
// interpreted; the second spans lines. Narration comes once without a line and once with an empty
// text. The line numbers expected below count from the import line, so adding a line here shifts
// them.
const std::string sample = R"script(import dialog_core;

constexpr int Left = 0;
constexpr int Right = 1;

Stepper zone_03() {
    return docoroutine([] {
        // Character dialog
        dialog.create(1);
        say("牛蒡", "card60", Right, R"(Say "it's (so) " \n // ที่)");
        say("hero", "card50", Left, R"(One

Three)");
        dialog.destroy();

        // Narration
        dialog.create(2);
        dialog.destroy();

        // Narration
        dialog.create(2);
        say("Voice", "", Left, R"()");
        dialog.destroy();

        scene.resume();
    });
}
)script";

// Gives "none" for a script that parses. The "f" is the file name with which the messages begin.
std::string error_of(const std::string& source) {
    try {
        const StageScript script(source, "f");
        return "none";
    } catch (const ScriptError& error) {
        return error.what();
    }
}

TEST(StageScript, PlaysTheSameWhateverAnEditorDidToTheFile) {
    const auto edited = [](const char* from, const char* to) {
        return std::regex_replace(sample, std::regex(from), to);
    };
    const std::string text = R"(Say "it's (so) " \n // ที่)";
    // Inside the text one line now ends in a lone CR and the next in CR LF. Each counts as one
    // line end, so the text is still "One", an empty line and "Three".
    const std::string with_cr_text = replaced(edited("\n", "\r\n"), "One\r\n\r\n", "One\r\r\n");
    // Besides line endings, these vary a leading byte order mark, tabs, trailing blanks, added or
    // dropped empty lines, and the newline at the end of the file.
    for (const std::string& source :
         {sample, edited("\n", "\r\n"), edited("\n", "\r"), with_cr_text, "\xEF\xBB\xBF" + sample,
          edited("    ", "\t"), edited(";\n", "; \t\n\n"), edited(";\n\n", ";\n"), edited("\\}\n$", "}")}) {
        Host host;
        ScriptState state(&host, &host);
        state.load(std::make_shared<StageScript>(source, "f"));
        EXPECT_EQ(host.play(state.hook(HookName::zone_03).value()),
                  (Calls{"create 1", "牛蒡|card60|1|" + text, "hero|card50|0|One\n\nThree", "destroy",
                         "create 2", "destroy", "create 2", "Voice||0|", "destroy", "resume"}))
            << source;
    }
}

TEST(StageScript, AWrongEditIsLocatedAndExplained) {
    struct Case {
        const char* from;
        const char* to;
        const char* error;  // its beginning
    };
    const std::vector<Case> cases{
        {"import dialog_core;", "", "f:3:1: expected import dialog_core; found constexpr int Left = 0;"},
        {"Right = 1", "Right = 2", "f:4:1: expected constexpr int Right = 1; found constexpr int Right = 2;"},
        {"zone_03", "zone_06",
         "f:6:1: expected a hook (start_battle, zone_02, zone_03, zone_04, zone_05, win), found Stepper "
         "zone_06"},
        {"zone_03()", "zone_03(int)", "f:6:16: expected () {, found (int) {"},
        {"// Character dialog", "",
         "f:9:9: expected // Character dialog or // Narration, found dialog.create(1);"},
        {"// Narration", "", "f:17:9: expected // Character dialog or // Narration, found dialog.create(2);"},
        {"create(1)", "create(2)", "f:9:9: expected dialog.create(1); found dialog.create(2);"},
        {"create(1);", "create(1); exit();", "f:9:27: expected the end of the line, found exit();"},
        {"dialog.destroy();", "dialog.create(1);",
         "f:14:9: expected dialog.destroy(); found dialog.create(1);"},
        {"\"hero\"", "\"\"", "f:11:13: expected a speaker name, found \"\", "},
        {"\"hero\"", "\"he'ro\"",
         "f:11:16: expected a closing \" (a name or card id holds no ' or \\), found 'ro"},
        {"\"card60\"", "\"\"", "f:10:19: expected a card id, found \"\", Right"},
        {"Right, R", "1, R", "f:10:29: expected Left or Right, found 1, "},
        {"\"\", Left", "\"card1\", Left", "f:22:22: expected an empty card id in narration, found \"card1\""},
        {"\"\", Left", "\"\", Right", "f:22:26: expected Left in narration, found Right"},
        {"R\"()\"", "\"\"", "f:22:32: expected a text in R\"(...)\", found \"\");"},
        {"R\"()\"", "R\"(\"", "f:22:32: expected a text that is closed by )\", found R\"(\");"},
        {"ที่)", "ที่", R"x(f:10:36: expected a text that is closed by )" before the next R"(, found R"(Say)x"},
        {"ที่)", "ที่）", R"x(f:10:36: expected a text that is closed by )" before the next R"(, found R"(Say)x"},
        {"Three)\"", "Three)",
         R"x(f:11:37: expected a text that is closed by )" before the next R"(, found)x"},
        {"Three", "Th)\"ree", "f:13:5: expected ); found ree"},
        {"scene.resume", "scene.win", "f:25:9: expected scene.resume(); found scene.win();"},
        {"resume();", "resume();\n// Narration", "f:26:1: expected }); found // Narration"},
        {"\n}\n", "\n}\nStepper zone_03() {",
         "f:28:1: expected a hook (zone_04, zone_05, win) or the end of"},
        {"\n}\n", "\n}\nStepper zone_02() {",
         "f:28:1: expected a hook (zone_04, zone_05, win) or the end of"},
        {"import", "\x1b[2J\xC2\x9B",
         R"(f:1:1: expected import dialog_core; found \x1B[2J\xC2\x9B dialog_core;)"},
        {"hero", "h\xE9ro", R"(f:11:15: expected UTF-8, found \xE9ro)"},
    };
    for (const auto& [from, to, error] : cases) {
        // `replaced` changes the first occurrence and throws if there is none, so a case that no
        // longer fits the sample cannot pass unnoticed.
        const std::string source = replaced(sample, from, to);
        EXPECT_THAT(error_of(source), ::testing::StartsWith(error));
        // With CR LF endings the whole message must be the same: the extra character neither
        // shifts a position nor shows up in what was found.
        EXPECT_EQ(error_of(std::regex_replace(source, std::regex("\n"), "\r\n")), error_of(source));
    }
}

TEST(StageScript, ATextIsUtf8) {
    // In turn: a lone continuation byte, two overlong forms, a surrogate, a character cut short,
    // another overlong form, a value above U+10FFFF and a byte that can start nothing.
    for (const char* bytes : {"\x80", "\xC0\xAF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xE4\xB8",
                              "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80"}) {
        EXPECT_THAT(error_of(replaced(sample, "Three", bytes)),
                    ::testing::StartsWith("f:13:1: expected UTF-8"));
    }
    // The edges of what is valid: the first characters of two, three and four bytes, both
    // neighbours of the surrogates, and the very last code point.
    EXPECT_EQ(error_of(replaced(sample, "Three", "\u0080\u0800\uD7FF\uE000\U00010000\U0010FFFF")), "none");
}

TEST(StageScript, AFileCutShortAnywhereIsAnError) {
    // The bound leaves out the prefix that lacks just the final newline, since that one is a valid
    // script. Some cuts fall inside a multi-byte character, and these must be reported in the same
    // form.
    for (std::size_t size = 0; size < sample.size() - 1; ++size) {
        EXPECT_THAT(error_of(sample.substr(0, size)),
                    ::testing::MatchesRegex("f:[0-9]+:[0-9]+: expected .* found .*"))
            << size;
    }
}

}  // namespace
}  // namespace stage_dialog::testing

// The player as a user meets it: a process, on a pipe or at a pseudo-terminal.
#include <gmock/gmock.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>

#include "support.hpp"

namespace stage_dialog::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Each test gets a folder of its own, with the player as a child process whose working directory
// it is. Input and output go through `run` by way of files, and through `run_at_terminal` by way
// of a pseudo-terminal.
class PlayerTest : public ::testing::Test {
protected:
    // 51001 is written before 01121, so the order of creation cannot pass for the sorted order
    // that the transcript expects. The text file has to be passed over without an error.
    PlayerTest() {
        root.write("en/51001.stage", script_source({HookName::start_battle, HookName::win}, "a"));
        root.write("en/01121.stage", script_source({HookName::zone_02}, "a rather long opening text"));
        root.write("en/notes.txt", "not a stage");
    }

    // Entering the folder first keeps its random name out of the messages, which then begin with
    // `./en/`. The quotes are needed because that name holds a space.
    std::string command(const std::string& arguments) const {
        return "cd '" + root.path.string() + "' && exec '" PLAYER "' --scripts . " + arguments;
    }

    // The exit status. What was printed is then in `out` and `err`.
    int run(const std::string& arguments) {
        // The redirections stand before `arguments`, so a later one wins: with `>/dev/full` the
        // player writes there, while `out` is still created, empty.
        const int status = std::system(command("</dev/null >out 2>err " + arguments).c_str());
        out = read_file(root.path / "out");
        err = read_file(root.path / "err");
        return WEXITSTATUS(status);
    }

    // Runs at a terminal of 24 columns, answering each prompt with the next of `keys`. Returns all that
    // was shown, less the prompts.
    std::string run_at_terminal(const std::string& arguments, const char* no_color, std::string_view keys) {
        const std::string line =
            "export TERM=xterm NO_COLOR=" + std::string(no_color) + "; " + command(arguments);
        const winsize size{24, 24, 0, 0};
        int terminal = -1;
        const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
        // `_exit` is reached only if the shell cannot start. It ends the child without running the
        // exit handlers copied from the test process, and the status check below then fails.
        if (child == 0) _exit(execl("/bin/sh", "sh", "-c", line.c_str(), nullptr));

        std::string shown;
        pollfd waiter{terminal, POLLIN, 0};
        // Reading byte by byte notices a prompt as soon as its last character arrives. The loop
        // ends after 30 seconds of silence, or when `read` fails because the child has closed its
        // side.
        for (char c = 0; poll(&waiter, 1, 30'000) == 1 && read(terminal, &c, 1) == 1;) {
            shown += c;
            if (keys.empty() || !shown.ends_with("[Enter, or q]")) continue;
            keys.remove_prefix(write(terminal, keys.data(), 1) == 1 ? 1 : 0);
        }
        // Closing comes before waiting: it hangs up the terminal, so a child still sitting at a
        // prompt after a timeout is told to end.
        close(terminal);
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(keys, "");
        // The first alternative takes a prompt together with the blanks that overwrite it, the
        // second the carriage return that the terminal puts before a newline.
        return std::regex_replace(shown, std::regex("\\[Enter, or q\\]\r +\r|\r"), "");
    }

    TemporaryRoot root;
    std::string out;
    std::string err;
};

TEST_F(PlayerTest, PrintsATranscriptOfThePackInOrderWithAFreshStateForEachStage) {
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(out, R"(== 01121 ==
Ann [card1, left]: a rather long opening text 1
Bo [card2, right]: a rather long opening text 2
-- the battle goes on --
== 51001 ==
Ann [card1, left]: a 1
Bo [card2, right]: a 2
-- the battle begins --
Ann [card1, left]: a 1
Bo [card2, right]: a 2
-- victory --
)");
    EXPECT_EQ(err, "");
}

// Enter answers the prompt after Ann's line and `q` the one after Bo's, so the closing line of the
// hook is not shown.
TEST_F(PlayerTest, AtATerminalEnterGoesOnAndQQuits) {
    EXPECT_EQ(run_at_terminal("en 01121 51001", "1", "\rq"), R"(      == 01121 ==

| Ann [card1]
| a rather long
| opening text 1

            Bo [card2] |
        a rather long  |
        opening text 2 |

)");
    // An empty NO_COLOR leaves colour on: the name comes in bold cyan.
    EXPECT_THAT(run_at_terminal("en 01121", "", "\r\r"), HasSubstr("\x1b[1;36mAnn"));
}

TEST_F(PlayerTest, NoControlCharacterOfAScriptGetsThrough) {
    // The bytes C2 9B are one control character, U+009B. With the bell before and DEL after it,
    // that makes the three replacement characters expected in a row.
    const std::string source = script_source({HookName::win}, "\x1b]0;\a\xC2\x9B\x7F");
    root.write("en/01101.stage", replaced(replaced(source, "Ann", "\x1b"), "card1", "\x1b"));
    EXPECT_EQ(run("en 01101"), 0);
    // Colour is off here because the player's own escape sequences would otherwise trip the check
    // for ESC.
    for (const std::string& shown : {out, run_at_terminal("en 01101", "1", "q")}) {
        EXPECT_THAT(shown, HasSubstr("\uFFFD]0;\uFFFD\uFFFD\uFFFD 1"));
        EXPECT_THAT(shown, Not(HasSubstr("\x1b")));
    }
}

TEST_F(PlayerTest, WhatCannotBePlayedIsAnError) {
    root.write("en/01102.stage", "import \x1b");
    std::filesystem::create_directory(root.path / "th");
    const std::map<std::string, std::string> cases{
        {"../en", "unknown pack '../en'"},
        {"en 51001 1101", "'1101' is not a stage id"},
        {"en '\x1b'", "'\uFFFD' is not a stage id"},
        {"--loud", "unknown option '--loud'"},
        {"--scripts", "--scripts needs a folder"},
        {"en 01101", "./en/01101.stage: no such stage script"},
        {"en 01102", "./en/01102.stage:1:1: expected import dialog_core; found import \\x1B\n"},
        {"sc", "./sc: No such file"},
        {"th", "./th: no stage scripts"},
        {"en 51001 >/dev/full", "cannot write"}};
    // `out` must stay empty even for `en 51001 1101`, where the first id is good: the arguments
    // are checked before anything is played.
    for (const auto& [arguments, message] : cases) {
        EXPECT_NE(run(arguments), 0) << arguments;
        EXPECT_THAT(err, HasSubstr(message));
        EXPECT_EQ(out, "");
    }
}

}  // namespace
}  // namespace stage_dialog::testing

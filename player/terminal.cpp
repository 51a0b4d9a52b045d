/*
 * Asks about the terminal and reads single key presses from it. wait_for_key changes the
 * terminal's mode only while its prompt is up. For that time a SingleKeys holds the saved
 * settings, read_key takes bytes until one counts as an answer, and the destructor puts the
 * settings back.
 */
#include "terminal.hpp"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace stage_dialog::player {
namespace {

// Unset and empty look the same to callers, so an empty NO_COLOR does not turn colours off.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// While it lives, keys arrive one by one and unechoed. Ctrl-C arrives as a key too, so that it cannot end
// the process with the terminal left in this mode.
class SingleKeys {
public:
    SingleKeys() {
        tcgetattr(STDIN_FILENO, &saved_);
        termios mode = saved_;
        mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
        // Each read blocks until one byte is there, with no time limit.
        mode.c_cc[VMIN] = 1;
        mode.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    }
    SingleKeys(const SingleKeys&) = delete;
    SingleKeys& operator=(const SingleKeys&) = delete;
    ~SingleKeys() { tcsetattr(STDIN_FILENO, TCSANOW, &saved_); }

private:
    termios saved_{};
};

Key read_key() {
    char key = 0;
    // Other keys are passed over. A failed read ends the loop as well and counts as quitting.
    while (read(STDIN_FILENO, &key, 1) == 1) {
        if (key == '\n' || key == '\r') return Key::Enter;
        if (key == 'q' || key == 'Q' || key == '\x03' || key == '\x04') break;
    }
    return Key::Quit;
}

}  // namespace

bool at_terminal() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

bool colour_wanted() { return environment("NO_COLOR").empty() && environment("TERM") != "dumb"; }

int terminal_width() {
    winsize size{};
    // Falls back to 80 if the call fails or reports no columns.
    return ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
}

Key wait_for_key() {
    constexpr std::string_view prompt = "[Enter, or q]";
    const SingleKeys single_keys;
    std::cout << prompt << std::flush;
    const Key key = read_key();
    // Covers the prompt's 13 columns with blanks and goes back, so the next output starts on an
    // empty row.
    std::cout << '\r' << std::string(prompt.size(), ' ') << '\r' << std::flush;
    return key;
}

}  // namespace stage_dialog::player

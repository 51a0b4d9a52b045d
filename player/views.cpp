/*
 * Prints dialog lines to standard output, either as a plain transcript or laid out for a terminal.
 * The mode given to the last create decides whether set_content prints narration or speech. Script
 * text goes through printable first, then is wrapped and measured, and only then styled, because
 * columns would count the characters of a colour sequence as text.
 */
#include "views.hpp"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "terminal.hpp"
#include "text.hpp"

namespace stage_dialog::player {
namespace {

constexpr std::string_view left_colour = "1;36";
constexpr std::string_view right_colour = "1;33";
constexpr std::string_view italic = "3";
constexpr std::string_view faint = "2";

std::string styled(std::string_view style, const std::string& text) {
    return colour_wanted() ? "\x1b[" + std::string(style) + 'm' + text + "\x1b[0m" : text;
}

// A negative count must become 0 before the cast, which would turn it into a huge size. It can
// arise when a row is wider than the page.
std::string blanks(int count) { return std::string(static_cast<std::size_t>(std::max(count, 0)), ' '); }

// On a very wide terminal the two sides would be too far apart to read as one conversation.
int page_width() { return std::min(terminal_width(), 100); }

void print_centred(std::string_view style, const std::string& text) {
    const int width = page_width();
    // Wrapping four columns short keeps at least two free on each side. On a page of 80, a row of
    // 20 columns gets 30 blanks before it.
    for (const std::string& row : wrap(text, width - 4)) {
        std::cout << blanks((width - columns(row)) / 2) << styled(style, row) << '\n';
    }
}

// The speaker, and the text below, along a bar at the speaker's edge of the page.
void print_speech(const std::string& speaker, Side side, const std::string& text) {
    // Leaves two columns for the bar and the blank beside it.
    const int room = page_width() - 2;
    const std::string_view colour = side == Side::Left ? left_colour : right_colour;
    const std::string bar = styled(colour, "|");
    // The width comes separately because `row` may hold colour sequences. On the right, rows share
    // the left edge of their block: with room 78, block 20 and row 12, there are 58 blanks, the
    // row, 8 blanks, then the bar.
    const auto print_row = [&](const std::string& row, int row_columns, int block_columns) {
        if (side == Side::Left) {
            std::cout << bar << ' ' << row << '\n';
        } else {
            std::cout << blanks(room - block_columns) << row << blanks(block_columns - row_columns) << ' '
                      << bar << '\n';
        }
    };
    for (const std::string& row : wrap(speaker, room)) {
        print_row(styled(colour, row), columns(row), columns(row));
    }
    // Keeps an eighth of the room free on the far side, so that the sides can be told apart: of 78
    // columns, text gets 69.
    const std::vector<std::string> rows = wrap(text, room - room / 8);
    // max needs at least one row, and wrap gives one even for empty text.
    const int widest = columns(std::ranges::max(rows, {}, columns));
    for (const std::string& row : rows) print_row(row, columns(row), widest);
}

}  // namespace

void TranscriptView::set_content(std::string_view name, CardId card, Side position,
                                 std::string_view message) {
    if (!name.empty()) std::cout << printable(name) << ' ';
    if (narrating()) {
        std::cout << "[narration]";
    } else {
        std::cout << '[' << printable(card) << (position == Side::Left ? ", left]" : ", right]");
    }
    std::cout << (message.empty() ? ":" : ": ") << printable(message) << '\n';
}

void TranscriptView::notice(std::string_view text) { std::cout << text << '\n'; }

void TerminalView::set_content(std::string_view name, CardId card, Side position, std::string_view message) {
    if (narrating()) {
        if (!name.empty()) print_centred(faint, '(' + printable(name) + ')');
        print_centred(italic, printable(message));
    } else {
        print_speech(printable(name) + " [" + printable(card) + ']', position, printable(message));
    }
    std::cout << '\n';
}

void TerminalView::notice(std::string_view text) {
    print_centred(faint, std::string(text));
    std::cout << '\n';
}

}  // namespace stage_dialog::player

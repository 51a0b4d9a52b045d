/*
 * Checks script text as UTF-8 while it is passed, and builds the located errors of the reader.
 * take() walks the bytes character by character and calls fail() at the first bad one; fail()
 * works out line and column from what has been passed, and describe() quotes what comes next. That
 * quote may itself hold bad bytes, so it goes through the same character check.
 */
#include "cursor.hpp"

#include <algorithm>
#include <string>

#include "stage_dialog/stage_script.hpp"

namespace stage_dialog {
namespace {

unsigned byte(char c) { return static_cast<unsigned char>(c); }

bool continues_character(char c) { return (byte(c) & 0xC0U) == 0x80U; }

// The length of the character that opens `text`, or 0 if that is not UTF-8.
std::size_t character_size(std::string_view text) {
    // `text` must not be empty.
    const unsigned lead = byte(text[0]);
    if (lead < 0x80) return 1;
    // 80 to BF only continue a character, C0 and C1 could only open an overlong one, and anything
    // above F4 lies past U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return 0;
    std::size_t size = 2;
    if (lead >= 0xE0) size = lead < 0xF0 ? 3 : 4;
    if (text.size() < size || !std::ranges::all_of(text.substr(1, size - 1), continues_character)) return 0;

    const unsigned second = byte(text[1]);
    // An overlong form spends more bytes than the character needs: E0 9F BF would be U+07FF, which
    // fits in two.
    const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    const bool surrogate = lead == 0xED && second >= 0xA0;
    const bool too_high = lead == 0xF4 && second >= 0x90;
    return overlong || surrogate || too_high ? 0 : size;
}

bool is_control(std::string_view character) {
    const unsigned lead = byte(character[0]);
    // C2 80 to C2 9F are the controls U+0080 to U+009F. The second byte is there because the
    // caller has ruled out size 0 first.
    return lead < 0x20 || lead == 0x7F || (lead == 0xC2 && byte(character[1]) < 0xA0);
}

// The start of `rest`, up to its line end, made fit to print.
std::string describe(std::string_view rest) {
    if (rest.empty()) return "the end of the file";
    std::string_view line = rest.substr(0, rest.find('\n'));
    if (line.empty()) return "the end of the line";

    std::string shown;
    for (int count = 0; count < 40 && !line.empty(); ++count) {
        const std::size_t size = character_size(line);
        if (size == 0 || is_control(line)) {
            constexpr std::string_view hex = "0123456789ABCDEF";
            shown += {'\\', 'x', hex[byte(line[0]) / 16], hex[byte(line[0]) % 16]};
            line.remove_prefix(1);
        } else {
            shown += line.substr(0, size);
            line.remove_prefix(size);
        }
    }
    return line.empty() ? shown : shown + "...";
}

}  // namespace

std::string_view Cursor::take(std::size_t size) {
    const std::string_view taken = rest_.substr(0, size);
    for (std::size_t at = 0; at < taken.size();) {
        const std::size_t step = character_size(taken.substr(at));
        if (step == 0) {
            // Moves to the bad byte itself, so that the error is located there and not at the
            // start of the text.
            rest_.remove_prefix(at);
            fail("UTF-8");
        }
        at += step;
    }
    rest_.remove_prefix(taken.size());
    return taken;
}

void Cursor::fail(std::string_view expected) const {
    const std::string_view before = text_.substr(0, text_.size() - rest_.size());
    const std::string_view in_line = before.substr(before.rfind('\n') + 1);  // npos + 1 is 0
    const auto line = 1 + std::ranges::count(before, '\n');
    // Continuation bytes are not counted: after "a" and a two-byte character, 3 bytes less 1 give
    // column 3.
    const auto column = 1 + std::ssize(in_line) - std::ranges::count_if(in_line, continues_character);
    throw ScriptError(std::string(file_) + ':' + std::to_string(line) + ':' + std::to_string(column) +
                      ": expected " + std::string(expected) + (expected.ends_with(';') ? "" : ",") +
                      " found " + describe(rest_));
}

}  // namespace stage_dialog

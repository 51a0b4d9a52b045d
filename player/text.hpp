// Text as a terminal shows it. Everything here is UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stage_dialog::player {

// `text` with U+FFFD for each ill-formed sequence and each control character but the line feed.
std::string printable(std::string_view text);

// The columns that one row of printable text takes.
int columns(std::string_view text);

// Printable text as rows of at most `width` columns, broken at line feeds and where ICU allows a break, at a
// blank if one will do. A word wider than a row is broken between characters, each keeping its marks. Never
// empty.
std::vector<std::string> wrap(std::string_view text, int width);

}  // namespace stage_dialog::player

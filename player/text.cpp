/*
 * Cleans, measures and wraps UTF-8 text, using ICU for character properties and break positions.
 * wrap gets its pieces from unbroken_pieces, which cuts up only what is too wide for a row, and
 * then fills the rows greedily. Blanks and line feeds stay at the end of the piece before them, so
 * the pieces joined give the whole text. They are left out when a piece is tested for fit, and
 * trimmed once the rows are complete.
 */
#include "text.hpp"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace stage_dialog::player {
namespace {

icu::UnicodeString decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string encode(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

// Combining marks and format characters take no column and East Asian wide ones take two: "e" with
// a combining accent is 1, "中" is 2.
int columns_of(UChar32 c) {
    if ((U_GET_GC_MASK(c) & (U_GC_MN_MASK | U_GC_ME_MASK | U_GC_CF_MASK)) != 0) return 0;
    const int width = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

using MakeIterator = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

// `text` cut at every boundary of one kind.
std::vector<std::string> split(std::string_view text, MakeIterator make) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(make(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) != 0) throw std::runtime_error(std::string("ICU: ") + u_errorName(status));
    const icu::UnicodeString decoded = decode(text);
    breaks->setText(decoded);

    std::vector<std::string> pieces;
    // `from` trails one boundary behind `to`. Empty text has no further boundary, so it gives no
    // pieces.
    for (int32_t from = 0, to = breaks->next(); to != icu::BreakIterator::DONE;
         from = to, to = breaks->next()) {
        pieces.push_back(encode(decoded.tempSubStringBetween(from, to)));
    }
    return pieces;
}

// For text that is all blanks the search gives npos, and npos + 1 wraps to 0, which leaves
// nothing.
std::string_view trim_end(std::string_view text) { return text.substr(0, text.find_last_not_of(" \n") + 1); }

std::vector<std::string> words(std::string_view text) {
    return split(text, icu::BreakIterator::createLineInstance);
}

std::vector<std::string> characters(std::string_view text) {
    return split(text, icu::BreakIterator::createCharacterInstance);
}

// Glues words together until one ends in a blank: "well-", "known ", "fact" become "well-known "
// and "fact". Text that ends in a blank leaves an empty last piece, which adds nothing to a row.
std::vector<std::string> phrases(std::string_view text) {
    std::vector<std::string> joined(1);
    for (const std::string& word : words(text)) {
        joined.back() += word;
        if (trim_end(word) != word) joined.emplace_back();
    }
    return joined;
}

// `text` in the largest pieces that fit a row. Phrases come before words because ICU finds Thai words by
// dictionary, and now and then finds wrong ones; a blank is never wrong.
std::vector<std::string> unbroken_pieces(std::string_view text, int width) {
    std::vector<std::string> pieces = phrases(text);
    // The first pass cuts wide phrases into words, the second cuts words that are still too wide
    // into characters. A single character wider than the row stays whole.
    for (const auto cut : {words, characters}) {
        std::vector<std::string> smaller;
        for (const std::string& piece : pieces) {
            const bool fits = columns(trim_end(piece)) <= width;
            std::ranges::copy(fits ? std::vector{piece} : cut(piece), std::back_inserter(smaller));
        }
        pieces = std::move(smaller);
    }
    return pieces;
}

}  // namespace

std::string printable(std::string_view text) {
    icu::UnicodeString decoded = decode(text);
    for (int32_t at = 0; at < decoded.length(); ++at) {
        // Looks at single UTF-16 units, which is enough: no control character needs two, and half
        // of a surrogate pair is not of this type.
        if (decoded[at] != u'\n' && u_charType(decoded[at]) == U_CONTROL_CHAR)
            decoded.setCharAt(at, u'\uFFFD');
    }
    return encode(decoded);
}

int columns(std::string_view text) {
    const icu::UnicodeString decoded = decode(text);
    int total = 0;
    // Steps by code point, so a surrogate pair is measured once.
    for (int32_t at = 0; at < decoded.length(); at = decoded.moveIndex32(at, 1)) {
        total += columns_of(decoded.char32At(at));
    }
    return total;
}

std::vector<std::string> wrap(std::string_view text, int width) {
    std::vector<std::string> rows(1);
    int used = 0;
    const auto next_row = [&] {
        rows.emplace_back();
        used = 0;
    };
    for (const std::string& piece : unbroken_pieces(text, width)) {
        const int needed = columns(trim_end(piece));  // blanks may hang over the edge
        // At width 10, "hello " and "big " use up all 10 columns, so "world" starts a new row.
        // Without the test of `used`, a piece wider than the row would leave an empty row before
        // it.
        if (used > 0 && needed > 0 && used + needed > width) next_row();
        rows.back() += piece;
        used += columns(piece);
        if (piece.ends_with('\n')) next_row();
    }
    for (std::string& row : rows) row.resize(trim_end(row).size());
    return rows;
}

}  // namespace stage_dialog::player

// A place in a script's text, and the located errors that come of it. Private to the reader.
#pragma once

#include <string_view>

namespace stage_dialog {

class Cursor {
public:
    // Every line end of `text` is a line feed.
    Cursor(std::string_view text, std::string_view file) : text_(text), file_(file), rest_(text) {}

    bool at_end() const { return rest_.empty(); }
    bool at(std::string_view word) const { return rest_.starts_with(word); }

    bool accept(std::string_view word) {
        if (!at(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    void expect(std::string_view word, std::string_view description) {
        if (!accept(word)) fail(description);
    }

    // Passes blanks and empty lines.
    void skip_space() {
        skip_while([](char c) { return c == ' ' || c == '\n' || c == '\t'; });
    }

    // Requires that only blanks are left on this line, and moves to the next statement.
    void end_line() {
        skip_while([](char c) { return c == ' ' || c == '\t'; });
        if (!at_end() && !at("\n")) fail("the end of the line");
        skip_space();
    }

    // The text from here to the end of the file.
    std::string_view rest() const { return rest_; }

    // Passes and returns the next `size` bytes, or all that are left, which must be UTF-8.
    std::string_view take(std::size_t size);

    // Throws a ScriptError that says what stands here instead.
    [[noreturn]] void fail(std::string_view expected) const;

private:
    template <class Predicate>
    void skip_while(Predicate skips) {
        std::size_t size = 0;
        while (size < rest_.size() && skips(rest_[size])) ++size;
        rest_.remove_prefix(size);
    }

    std::string_view text_;
    std::string_view file_;
    std::string_view rest_;
};

}  // namespace stage_dialog

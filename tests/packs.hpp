// The shipped packs, line by line, for the tests of their texts.
#pragma once

#include <unicode/unistr.h>

#include <filesystem>
#include <map>
#include <string>

#include "stage_dialog/language_pack.hpp"

namespace stage_dialog::testing {

inline const std::filesystem::path scripts_root = PROJECT_ROOT "/scripts";

struct PackLine {
    std::string where;  // "en 01101 win 2.1", for messages
    bool narration;
    std::string speaker;  // the catalogue's label
    std::string name;
    std::string text;
};

// By place: "01101 win 2.1". Throws if a script lacks a line of the catalogue.
std::map<std::string, PackLine> read_pack(LanguagePack pack);

inline icu::UnicodeString decode(const std::string& text) { return icu::UnicodeString::fromUTF8(text); }

// What an ICU regular expression first matches in `text`, in brackets; empty if it matches nothing.
std::string first_match(const std::string& pattern, const std::string& text);

bool encodable(const std::string& text, const char* charset);

}  // namespace stage_dialog::testing

/*
 * Joins the catalogue to the scripts and wraps the ICU calls that the text tests use. read_pack
 * walks the catalogue, not the scripts, so each text gets its place and speaker from there, and a
 * line that only a script has does not show up in the result.
 */
#include "packs.hpp"

#include <unicode/regex.h>

#include <stdexcept>

#include "catalogue.hpp"

namespace stage_dialog::testing {

std::map<std::string, PackLine> read_pack(LanguagePack pack) {
    std::map<std::string, PackLine> lines;
    for (const CatalogueHook& hook : read_catalogue(pack)) {
        const auto script = read_script(script_path(scripts_root, pack, hook.stage));
        const auto blocks = script->blocks(hook.name);
        for (std::size_t b = 0; b < hook.blocks.size(); ++b) {
            for (std::size_t l = 0; l < hook.blocks[b].lines.size(); ++l) {
                const CatalogueLine& listed = hook.blocks[b].lines[l];
                const std::string where = std::string(to_string(pack)) + ' ' + listed.place;
                if (b >= blocks.size() || l >= blocks[b].lines.size())
                    throw std::runtime_error(where + " is missing");
                const DialogLine& line = blocks[b].lines[l];
                lines[listed.place] = {where, blocks[b].mode == DialogMode::NarrationMode, listed.speaker,
                                       std::string(line.name), std::string(line.message)};
            }
        }
    }
    return lines;
}

std::string first_match(const std::string& pattern, const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString subject = decode(text);
    icu::RegexMatcher matcher(decode(pattern), subject, 0, status);
    if (U_FAILURE(status) != 0) throw std::invalid_argument(pattern + ": " + u_errorName(status));
    if (matcher.find() == 0) return "";
    // The brackets tell a match of no characters, "[]", from no match, "".
    std::string found = "[";
    return matcher.group(status).toUTF8String(found) + ']';
}

bool encodable(const std::string& text, const char* charset) {
    const icu::UnicodeString original = decode(text);
    // Two bytes for each UTF-8 byte are ample for the double-byte charsets asked for: a Han
    // character of three bytes gets room for six and needs two.
    std::string bytes(2 * text.size(), '\0');
    const int32_t size =
        original.extract(0, original.length(), bytes.data(), static_cast<uint32_t>(bytes.size()), charset);
    // A character that the charset lacks is replaced on the way out, so it does not come back the
    // same and the comparison fails.
    return icu::UnicodeString(bytes.data(), size, charset) == original;
}

}  // namespace stage_dialog::testing

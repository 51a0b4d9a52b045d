/*
 * Finds the stage files of a language pack and reads them into scripts. script_path() and
 * list_stages() share one layout, so a stage that was listed can be turned back into its path.
 * read_script() asks for the size first, makes a buffer of just that size, fills it and hands it
 * to StageScript. Trouble with the folder or the file leaves as a ScriptError that begins with the
 * path.
 */
#include "stage_dialog/language_pack.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

namespace stage_dialog {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t largest_script = std::uintmax_t{1024} * 1024;
constexpr const char* extension = ".stage";

[[noreturn]] void fail(const fs::path& path, const std::string& why) {
    throw ScriptError(path.string() + ": " + why);
}

// Asked before the file is opened, since opening a pipe would hang. Only a regular file has a size.
std::size_t script_size(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        std::error_code ignored;
        // Looks again only to word the error better. If this fails too, the status is unknown,
        // exists() is false and the first error's message is used.
        const fs::file_status status = fs::status(file, ignored);
        if (status.type() == fs::file_type::not_found) fail(file, "no such stage script");
        fail(file,
             fs::exists(status) && !fs::is_regular_file(status) ? "not a regular file" : error.message());
    }
    if (size > largest_script) fail(file, "larger than 1 MiB");
    return static_cast<std::size_t>(size);
}

// Fills `bytes` from the start of the file. A stream around the filebuf would only add to the cost.
bool read_into(std::string& bytes, const fs::path& file) {
    std::filebuf in;
    in.pubsetbuf(nullptr, 0);  // one read, straight into `bytes`
    if (!in.open(file, std::ios::in | std::ios::binary)) return false;
    try {
        // A short read, as when the file has shrunk since it was measured, counts as a failure.
        return in.sgetn(bytes.data(), std::ssize(bytes)) == std::ssize(bytes);
    } catch (const std::ios::failure&) {  // how libstdc++ reports an error of the disk
        return false;
    }
}

}  // namespace

std::string_view to_string(LanguagePack pack) {
    // In the order of the enumerators, whose values are the indexes.
    static constexpr std::array<std::string_view, all_packs.size()> names{"en", "sc", "tc", "th"};
    return names.at(static_cast<std::size_t>(pack));
}

std::optional<LanguagePack> parse_pack(std::string_view name) {
    for (const LanguagePack pack : all_packs) {
        if (to_string(pack) == name) return pack;
    }
    return std::nullopt;
}

fs::path script_path(const fs::path& root, LanguagePack pack, StageId stage) {
    return root / (std::string(to_string(pack)) + '/' + stage.str() + extension);
}

std::vector<StageId> list_stages(const fs::path& root, LanguagePack pack) {
    const fs::path folder = root / to_string(pack);
    std::vector<StageId> stages;
    try {
        for (const fs::path& file : fs::directory_iterator(folder)) {
            // "01101.stage" has the stem 01101 and is listed; a file whose stem is no stage id, or
            // whose extension differs, is passed over.
            const auto id = StageId::parse(file.stem().string());
            if (id && file.extension() == extension) stages.push_back(*id);
        }
    } catch (const fs::filesystem_error& error) {
        fail(folder, error.code().message());
    }
    // A directory is iterated in no particular order.
    std::ranges::sort(stages);
    return stages;
}

std::shared_ptr<const StageScript> read_script(const fs::path& file) {
    std::string source(script_size(file), '\0');
    if (!read_into(source, file)) fail(file, "cannot be read");
    return std::make_shared<const StageScript>(std::move(source), file.string());
}

}  // namespace stage_dialog

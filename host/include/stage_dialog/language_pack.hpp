// The language packs under a scripts root: <root>/<pack>/<stage id>.stage. A path is made from a
// LanguagePack and a StageId alone, so no outside text can steer it.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "stage_dialog/stage_id.hpp"
#include "stage_dialog/stage_script.hpp"

namespace stage_dialog {

// English, Simplified Chinese, Traditional Chinese, Thai.
enum class LanguagePack { en, sc, tc, th };

inline constexpr std::array all_packs{LanguagePack::en, LanguagePack::sc, LanguagePack::tc, LanguagePack::th};

std::string_view to_string(LanguagePack pack);
std::optional<LanguagePack> parse_pack(std::string_view name);

std::filesystem::path script_path(const std::filesystem::path& root, LanguagePack pack, StageId stage);

// The stages that a pack holds, in order. Throws ScriptError if its folder cannot be read.
std::vector<StageId> list_stages(const std::filesystem::path& root, LanguagePack pack);

// Throws ScriptError if the file is missing, no regular file, over 1 MiB, unreadable or malformed.
std::shared_ptr<const StageScript> read_script(const std::filesystem::path& file);

}  // namespace stage_dialog

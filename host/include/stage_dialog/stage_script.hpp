// One stage's dialogs in one language, read from text. docs/translator.md shows the notation.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage_dialog/services.hpp"

namespace stage_dialog {

// The battle events at which a stage may have a dialog.
enum class HookName { start_battle, zone_02, zone_03, zone_04, zone_05, win };

// In the order of a battle, and of a script.
inline constexpr std::array all_hooks{HookName::start_battle, HookName::zone_02, HookName::zone_03,
                                      HookName::zone_04,      HookName::zone_05, HookName::win};

std::string_view to_string(HookName hook);

struct DialogLine {
    std::string_view name;
    CardId card;
    Side position;
    std::string_view message;
};

struct DialogBlock {
    DialogMode mode;
    std::vector<DialogLine> lines;
};

// A script that cannot be had. what() begins with the file's name, and for a fault inside the file reads
// "file:line:column: expected ..., found ...", columns counted in characters. What it quotes from the file
// is valid UTF-8 without control characters.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Its lines point into its own text, so it is neither copied nor moved.
class StageScript {
public:
    // Reads `source` whole, in linear time, or throws ScriptError. `file` is for the error alone.
    StageScript(std::string source, std::string_view file);
    StageScript(const StageScript&) = delete;
    StageScript& operator=(const StageScript&) = delete;

    // Empty if the script does not define the hook.
    std::span<const DialogBlock> blocks(HookName hook) const {
        return hooks_.at(static_cast<std::size_t>(hook));
    }

private:
    std::string text_;
    std::array<std::vector<DialogBlock>, all_hooks.size()> hooks_;
};

}  // namespace stage_dialog

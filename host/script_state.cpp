/*
 * Keeps, for each hook, the script that last defined it, and plays it as a coroutine. load()
 * shares one script among the hooks it defines, hook() hands out a copy of that share with the
 * core, and calling the hook gives play() to the core, which returns the stepper. play() shows the
 * blocks in order, awaits each line, and closes with the scene call that fits the hook.
 */
#include "stage_dialog/script_state.hpp"

#include <stdexcept>
#include <utility>

namespace stage_dialog {
namespace {

// The body owns its script: an operation may load over it, or destroy the hook.
DialogBody play(DialogCore& core, std::shared_ptr<const StageScript> script, HookName hook) {
    for (const DialogBlock& block : script->blocks(hook)) {
        core.dialog().create(block.mode);
        for (const DialogLine& line : block.lines) {
            co_await core.say(line.name, line.card, line.position, line.message);
        }
        core.dialog().destroy();
    }
    switch (hook) {
        case HookName::start_battle: core.scene().start_battle(); break;
        case HookName::win: core.scene().win(); break;
        default: core.scene().resume();
    }
}

}  // namespace

Hook::Hook(IntrusivePtr<DialogCore> core, std::shared_ptr<const StageScript> script, HookName name)
    : core_(std::move(core)), script_(std::move(script)), name_(name) {}

Stepper Hook::operator()() const {
    if (!core_) return {};  // moved from
    return core_->docoroutine(play(*core_, script_, name_));
}

// `other` leaves with the old members, and its destructor then orphans the old core.
ScriptState& ScriptState::operator=(ScriptState other) noexcept {
    std::swap(dialog_, other.dialog_);
    std::swap(scene_, other.scene_);
    std::swap(core_, other.core_);
    std::swap(definitions_, other.definitions_);
    return *this;
}

ScriptState::~ScriptState() {
    // A state that has loaded nothing or was moved from has no core.
    if (core_) core_->orphan();
}

void ScriptState::load(const std::filesystem::path& root, LanguagePack pack, StageId stage) {
    load(read_script(script_path(root, pack, stage)));
}

void ScriptState::load(const std::shared_ptr<const StageScript>& script) {
    if (!script) throw std::invalid_argument("load needs a script");
    // Comes before the definitions are touched: making the core may throw, while sharing the
    // script below cannot. It also means that a defined hook has a core to run on.
    dialog_core();
    for (const HookName name : all_hooks) {
        if (!script->blocks(name).empty()) definitions_[static_cast<std::size_t>(name)] = script;
    }
}

std::optional<Hook> ScriptState::hook(HookName name) const {
    const auto& script = definitions_.at(static_cast<std::size_t>(name));
    if (!script) return std::nullopt;
    return Hook(core_, script, name);
}

DialogCore& ScriptState::dialog_core() {
    if (!core_) core_ = IntrusivePtr(new DialogCore(dialog_, scene_));
    return *core_;
}

}  // namespace stage_dialog

// What a game holds: a state that stages are loaded into and whose hooks it calls.
//
//     ScriptState state(&view, &scene);
//     state.load("scripts", LanguagePack::en, *StageId::parse("01101"));
//     if (const auto hook = state.hook(HookName::start_battle)) stepper = (*hook)();
//     ...
//     if (!stepper()) { /* the dialog is over; state.co() says whether it failed */ }
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "stage_dialog/dialog_core.hpp"
#include "stage_dialog/language_pack.hpp"

namespace stage_dialog {

// One dialog of a stage script. It keeps that script, whatever is loaded later. Once its state is gone it
// calls no service, and its stepper returns false.
class Hook {
public:
    // Starts the dialog from its beginning, through docoroutine: the first line is shown on return.
    Stepper operator()() const;

private:
    friend class ScriptState;
    Hook(IntrusivePtr<DialogCore> core, std::shared_ptr<const StageScript> script, HookName name);

    IntrusivePtr<DialogCore> core_;
    std::shared_ptr<const StageScript> script_;
    HookName name_;
};

// States share nothing. A state, its hooks and its steppers are for one thread at a time.
class ScriptState {
public:
    // The services are borrowed, and never called once the state is gone. A null one is missing: a dialog
    // that reaches for it fails.
    ScriptState(DialogView* dialog, SceneControl* scene) : dialog_(dialog), scene_(scene) {}

    // Its dialog, hooks and steppers go with it. A state that is assigned to is as good as destroyed.
    ScriptState(ScriptState&&) noexcept = default;
    ScriptState& operator=(ScriptState other) noexcept;

    // Frees a waiting dialog without another call to the services.
    ~ScriptState();

    // Defines the hooks that the stage has. The others keep what an earlier stage gave them, and the
    // dialog in `co` is not touched. Throws ScriptError, and has then changed nothing.
    void load(const std::filesystem::path& root, LanguagePack pack, StageId stage);

    // The same, for a script that has been read already. A null one throws std::invalid_argument.
    void load(const std::shared_ptr<const StageScript>& script);

    // Empty if no stage loaded into this state has defined it.
    std::optional<Hook> hook(HookName name) const;

    // How the latest dialog stands and, if it failed, why.
    DialogStatus co() const { return core_ ? core_->co() : DialogStatus{}; }

    // Loaded at the first request, a script's or the caller's, and the same from then on.
    DialogCore& dialog_core();

private:
    DialogView* dialog_;
    SceneControl* scene_;
    IntrusivePtr<DialogCore> core_;
    std::array<std::shared_ptr<const StageScript>, all_hooks.size()> definitions_;  // by HookName
};

}  // namespace stage_dialog

// dialog_core: runs one dialog at a time, a line at a time, inside the game's own calls.
//
// A ScriptState owns one and plays stage scripts through it. A dialog written in C++ takes the same road:
//
//     DialogCore& core = state.dialog_core();
//     Stepper stepper = core.docoroutine([&core]() -> DialogBody {
//         core.dialog().create(DialogMode::CharacterMode);
//         co_await core.say("hero", "card50", Side::Left, "Sign nothing.");
//         core.dialog().destroy();
//         core.scene().start_battle();
//     });
//
// Re-entry has one rule: a call keeps the core, and the body that it runs, until it returns, so nothing
// that an operation does can free either under it. There are no threads and no locks.
#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "stage_dialog/dialog_body.hpp"
#include "stage_dialog/intrusive_ptr.hpp"
#include "stage_dialog/services.hpp"

namespace stage_dialog {

enum class DialogState {
    None,     // no dialog has been started
    Running,  // seen only from inside an operation that the body called
    Waiting,  // at a line
    Ended,    // ran to its end
    Failed,   // threw; nothing after the throw ran
};

struct DialogStatus {
    DialogState state = DialogState::None;
    std::exception_ptr failure;  // what was thrown, if the state is Failed
};

// Drives the dialog in `co`, whichever that is at the time of the call: all steppers of one state are
// alike. Call it, once a frame say, until it returns false.
class Stepper {
public:
    // A stepper of no state. Like one whose state is gone, it calls nothing and returns false.
    Stepper() = default;

    // Asks scene.suspended(), and returns true if it is, even when the dialog is over. Otherwise runs a
    // waiting dialog to its next line or through its continuation and returns true; returns false if
    // the dialog fails on the way, or had ended or failed, or is the very one that is running.
    // Throws only what suspended() throws, or std::logic_error if the state has no scene.
    bool operator()() const;

private:
    friend class DialogCore;
    explicit Stepper(DialogCore* core) : core_(core) {}

    IntrusivePtr<DialogCore> core_;
};

class DialogCore {
public:
    DialogCore(const DialogCore&) = delete;
    DialogCore& operator=(const DialogCore&) = delete;

    // Makes a dialog of `func`, puts it in `co` and runs it to its first line, suspended scene or not.
    // `func` is kept as long as the dialog, so its captures are safe.
    //
    // The dialog that was in `co` is abandoned: it is freed, with its view left open and its continuation
    // never called. If it is running at this moment, it first runs on to its next line or its end.
    //
    // What the body throws is kept in co(). A null `func` throws to the caller and changes nothing.
    template <std::invocable Func>
    Stepper docoroutine(Func func) {
        if constexpr (std::is_pointer_v<Func>) {
            if (!func) throw std::invalid_argument("docoroutine needs a function");
        }
        const IntrusivePtr keep(this);
        auto kept = std::make_shared<Func>(std::move(func));
        DialogBody body = (*kept)();
        if (body.handle_) body.handle_.promise().func = std::move(kept);
        return docoroutine(std::move(body));
    }

    // The same for a body that has been made already, by a function that takes what it needs as parameters.
    // Not for a lambda that captures: nothing would keep it.
    Stepper docoroutine(DialogBody body);

    // Sets the line and suspends the scene; the body then waits by co_await on the result. Outside any
    // body there is nothing that could wait, so after both calls it throws std::logic_error.
    LineShown say(std::string_view name, CardId card, Side position, std::string_view message) const {
        const IntrusivePtr keep(this);
        dialog().set_content(name, card, position, message);
        scene().suspend();
        if (bodies_running_ == 0) throw std::logic_error("say was called outside a dialog body");
        return {};
    }

    // How the latest dialog stands. This is what tells one that failed from one that ended.
    DialogStatus co() const;

    // The services. Each throws std::logic_error if it is missing.
    DialogView& dialog() const {
        if (!dialog_) missing("dialog");
        return *dialog_;
    }
    SceneControl& scene() const {
        if (!scene_) missing("scene");
        return *scene_;
    }

private:
    friend class ScriptState;
    friend class Stepper;
    template <class>
    friend class IntrusivePtr;

    DialogCore(DialogView* dialog, SceneControl* scene) : dialog_(dialog), scene_(scene) {}
    ~DialogCore();

    // The state is going: lets go of the services and the dialog for good. A body that is running fails at
    // its next operation, and no other is started.
    void orphan();

    [[noreturn]] static void missing(std::string_view service);
    bool resume();

    mutable int holders_ = 0;  // the state, its hooks and steppers, and each call that has not returned
    bool orphaned_ = false;
    DialogView* dialog_;
    SceneControl* scene_;
    DialogBody::Handle co_;
    DialogBody at_rest_;      // owns co_, except while that is running
    int bodies_running_ = 0;  // more than one when an operation has called a hook
};

inline bool Stepper::operator()() const {
    const IntrusivePtr core = core_;  // an operation may destroy or move this stepper
    if (!core || core->orphaned_) return false;
    return core->scene().suspended() || core->resume();
}

inline Stepper DialogCore::docoroutine(DialogBody body) {
    if (!body.handle_) throw std::invalid_argument("docoroutine needs a dialog body");
    Stepper stepper(this);  // keeps the core
    if (orphaned_) return stepper;
    co_ = body.handle_;
    const DialogBody abandoned = std::exchange(at_rest_, std::move(body));
    resume();
    return stepper;
}

inline bool DialogCore::resume() {
    if (!at_rest_.handle_ || co_.done()) return false;  // running, or over
    DialogBody running = std::move(at_rest_);
    ++bodies_running_;
    running.handle_.resume();
    --bodies_running_;
    const bool succeeded = !running.handle_.promise().failure;
    // Back into `co`, unless it was abandoned meanwhile: then it is freed on return.
    if (running.handle_ == co_) at_rest_.handle_ = std::exchange(running.handle_, {});
    return succeeded;
}

}  // namespace stage_dialog

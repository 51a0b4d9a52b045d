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
// Re-entry has one rule: the call that runs a body shares ownership of that body and of the core until it
// returns, so nothing that an operation does can free either under it. There are no threads and no locks.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "stage_dialog/dialog_body.hpp"
#include "stage_dialog/services.hpp"

namespace stage_dialog {

class DialogCore;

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
    explicit Stepper(std::shared_ptr<DialogCore> core) : core_(std::move(core)) {}

    bool advance() const;

    std::shared_ptr<DialogCore> core_;
};

// Lives in a std::shared_ptr.
class DialogCore : public std::enable_shared_from_this<DialogCore> {
public:
    // The services are borrowed until close(). A null one is missing: reaching for it fails.
    DialogCore(DialogView* dialog, SceneControl* scene) : dialog_(dialog), scene_(scene) {}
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
        struct Dialog {
            explicit Dialog(Func&& from) : func(std::move(from)), body(func()) {}
            Func func;
            DialogBody body;
        };
        const auto dialog = std::make_shared<Dialog>(std::move(func));
        return start({dialog, &dialog->body});
    }

    // Sets the line and suspends the scene; the body then waits by co_await on the result. Outside any
    // body there is nothing that could wait, so after both calls it throws std::logic_error.
    LineShown say(std::string_view name, CardId card, Side position, std::string_view message) const {
        dialog().set_content(name, card, position, message);
        scene().suspend();
        if (bodies_running_ == 0) throw std::logic_error("say was called outside a dialog body");
        return {};
    }

    // How the latest dialog stands. This is what tells one that failed from one that ended.
    DialogStatus co() const { return co_ ? co_->status() : DialogStatus{}; }

    // The services. Each throws std::logic_error if it is missing.
    DialogView& dialog() const {
        if (!dialog_) missing("dialog");
        return *dialog_;
    }
    SceneControl& scene() const {
        if (!scene_) missing("scene");
        return *scene_;
    }

    // Lets go of the services and the dialog for good. A body that is running fails at its next
    // operation, and no other is started.
    void close();

private:
    friend class Stepper;

    [[noreturn]] static void missing(std::string_view service);
    Stepper start(const std::shared_ptr<DialogBody>& body);
    bool resume(const DialogBody& body);

    DialogView* dialog_;
    SceneControl* scene_;
    std::shared_ptr<DialogBody> co_;
    int bodies_running_ = 0;  // more than one when an operation has called a hook
    bool closed_ = false;
};

inline bool Stepper::operator()() const {
    if (!core_ || core_->closed_) return false;
    return core_->scene().suspended() || advance();
}

}  // namespace stage_dialog

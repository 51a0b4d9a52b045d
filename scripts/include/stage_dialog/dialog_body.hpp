// The coroutine type of a dialog body.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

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

// What `say` returns, and the only thing that a body can co_await.
struct [[nodiscard]] LineShown {};

// The return type that makes a function a dialog body. Owns the coroutine, which starts suspended.
class [[nodiscard]] DialogBody {
public:
    struct promise_type {
        DialogStatus status{DialogState::Waiting, nullptr};

        DialogBody get_return_object() { return DialogBody(Handle::from_promise(*this)); }
        // NOLINTBEGIN(readability-convert-member-functions-to-static): called through the promise
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(LineShown) noexcept { return {}; }
        // NOLINTEND(readability-convert-member-functions-to-static)
        void return_void() noexcept {}
        void unhandled_exception() noexcept { status = {DialogState::Failed, std::current_exception()}; }
    };

    DialogBody(DialogBody&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    DialogBody& operator=(DialogBody&&) = delete;
    ~DialogBody() {
        if (handle_) handle_.destroy();
    }

private:
    friend class DialogCore;
    using Handle = std::coroutine_handle<promise_type>;

    explicit DialogBody(Handle handle) : handle_(handle) {}

    DialogStatus& status() const { return handle_.promise().status; }

    // Runs a waiting body to its next line or its end. False if it was not waiting, or fails.
    bool resume() const noexcept {
        DialogState& state = status().state;
        if (state != DialogState::Waiting) return false;
        state = DialogState::Running;
        handle_.resume();
        if (state == DialogState::Failed) return false;
        state = handle_.done() ? DialogState::Ended : DialogState::Waiting;
        return true;
    }

    Handle handle_;
};

}  // namespace stage_dialog

// The coroutine type of a dialog body.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace stage_dialog {

class DialogCore;

// What `say` returns, and the only thing that a body can co_await.
struct [[nodiscard]] LineShown {};

// The return type that makes a function a dialog body. Owns the coroutine, which starts suspended.
class [[nodiscard]] DialogBody {
public:
    struct promise_type {
        std::shared_ptr<void> func;  // the lambda whose captures this body uses, if it is one
        std::exception_ptr failure;

        DialogBody get_return_object() { return DialogBody(Handle::from_promise(*this)); }
        // NOLINTBEGIN(readability-convert-member-functions-to-static): called through the promise
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(LineShown) noexcept { return {}; }
        // NOLINTEND(readability-convert-member-functions-to-static)
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    DialogBody(DialogBody&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    DialogBody& operator=(DialogBody other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~DialogBody() {
        if (handle_) handle_.destroy();
    }

private:
    friend class DialogCore;
    using Handle = std::coroutine_handle<promise_type>;

    explicit DialogBody(Handle handle = {}) : handle_(handle) {}

    Handle handle_;
};

}  // namespace stage_dialog

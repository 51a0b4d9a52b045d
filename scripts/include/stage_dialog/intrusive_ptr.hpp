// How the dialog core is kept alive. A game has no need to name this.
#pragma once

#include <utility>

namespace stage_dialog {

// Shares a T that was made by new, as shared_ptr does. But the count is a plain member of T, `holders_`,
// so one can be made from `this`, and is cheap enough to make in every frame. For one thread at a time.
// Clang's analyzer knows a counting pointer by its name; under another, it sees a use after every release.
template <class T>
class IntrusivePtr {
public:
    IntrusivePtr() = default;
    explicit IntrusivePtr(T* object) noexcept : object_(object) {
        if (object_) ++object_->holders_;
    }
    IntrusivePtr(const IntrusivePtr& other) noexcept : IntrusivePtr(other.object_) {}
    IntrusivePtr(IntrusivePtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    IntrusivePtr& operator=(IntrusivePtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~IntrusivePtr() {
        if (object_ && --object_->holders_ == 0) delete object_;
    }

    explicit operator bool() const { return object_ != nullptr; }
    T& operator*() const { return *object_; }
    T* operator->() const { return object_; }

private:
    T* object_ = nullptr;
};

}  // namespace stage_dialog

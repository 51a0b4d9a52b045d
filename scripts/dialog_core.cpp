#include "stage_dialog/dialog_core.hpp"

#include <string>

namespace stage_dialog {

bool Stepper::advance() const {
    // Copies, because an operation may replace this stepper, the dialog or the whole state.
    const auto core = core_;
    const auto body = core ? core->co_ : nullptr;
    return body && core->resume(*body);
}

Stepper DialogCore::start(const std::shared_ptr<DialogBody>& body) {
    if (!body->handle_) throw std::invalid_argument("docoroutine needs a dialog body");
    if (closed_) return {};
    Stepper stepper(shared_from_this());
    co_ = body;
    resume(*body);
    return stepper;
}

bool DialogCore::resume(const DialogBody& body) {
    ++bodies_running_;
    const bool resumed = body.resume();
    --bodies_running_;
    return resumed;
}

void DialogCore::close() {
    closed_ = true;
    dialog_ = nullptr;
    scene_ = nullptr;
    co_.reset();
}

void DialogCore::missing(std::string_view service) {
    throw std::logic_error("the service " + std::string(service) + " is missing");
}

}  // namespace stage_dialog

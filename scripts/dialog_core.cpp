#include "stage_dialog/dialog_core.hpp"

#include <string>

namespace stage_dialog {

DialogCore::~DialogCore() = default;

DialogStatus DialogCore::co() const {
    if (!co_) return {DialogState::None, nullptr};
    if (!at_rest_.handle_) return {DialogState::Running, nullptr};
    if (co_.promise().failure) return {DialogState::Failed, co_.promise().failure};
    return {co_.done() ? DialogState::Ended : DialogState::Waiting, nullptr};
}

void DialogCore::orphan() {
    orphaned_ = true;
    dialog_ = nullptr;
    scene_ = nullptr;
    co_ = nullptr;
    at_rest_ = DialogBody();
}

void DialogCore::missing(std::string_view service) {
    throw std::logic_error("the service " + std::string(service) + " is missing");
}

}  // namespace stage_dialog

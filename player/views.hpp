// The player's two dialog views. Both write to standard output, and let no control character of a script
// through but the line feed.
#pragma once

#include <string_view>

#include "stage_dialog/services.hpp"

namespace stage_dialog::player {

// Lines scroll by, so there is nothing to open or close but the mode.
class View : public DialogView {
public:
    void create(DialogMode mode) override { mode_ = mode; }
    void destroy() override {}

    // A line of the player's own: a stage's heading, or a continuation.
    virtual void notice(std::string_view text) = 0;

protected:
    bool narrating() const { return mode_ == DialogMode::NarrationMode; }

private:
    DialogMode mode_ = DialogMode::CharacterMode;
};

// For pipes and files: plain, whole and unwrapped.
class TranscriptView final : public View {
public:
    void set_content(std::string_view name, CardId card, Side position, std::string_view message) override;
    void notice(std::string_view text) override;
};

// For a reader: each speaker on their side, narration in the middle, wrapped to the terminal.
class TerminalView final : public View {
public:
    void set_content(std::string_view name, CardId card, Side position, std::string_view message) override;
    void notice(std::string_view text) override;
};

}  // namespace stage_dialog::player

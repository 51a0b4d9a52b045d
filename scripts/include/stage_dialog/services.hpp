// The two services that a game implements: `dialog`, which shows lines, and `scene`, which says when
// the player has read one and takes the battle back at the end.
//
// An operation may throw anything, and may call back into the library: call a hook or a stepper, load
// a stage, destroy or move any stepper, hook or state. docs/programmer.md tells what then happens.
#pragma once

#include <string_view>

namespace stage_dialog {

enum class DialogMode { CharacterMode = 1, NarrationMode = 2 };

enum class Side { Left = 0, Right = 1 };

// Names the character art shown with a line. It does not identify the speaker.
using CardId = std::string_view;

class DialogView {
public:
    virtual ~DialogView() = default;

    // Opens a view. A dialog that failed or was abandoned never closed its own, so one may be open.
    virtual void create(DialogMode mode) = 0;

    // Replaces the line shown. The texts are UTF-8, not NUL-terminated, and good until this call
    // returns. `message` may be empty or hold line feeds. In narration `card` is empty, `position` is
    // Left, and `name` is nearly always empty.
    virtual void set_content(std::string_view name, CardId card, Side position, std::string_view message) = 0;

    // Closes the view.
    virtual void destroy() = 0;
};

class SceneControl {
public:
    virtual ~SceneControl() = default;

    // True from suspend() until the line shown may be left. Every stepper call asks this first.
    virtual bool suspended() = 0;

    // Called after each line has been set.
    virtual void suspend() = 0;

    // The continuations. One of them is the last call of each dialog.
    virtual void start_battle() = 0;  // begin the battle
    virtual void resume() = 0;        // go on with it after a zone's dialog; this ends no suspension
    virtual void win() = 0;           // go on with the victory
};

}  // namespace stage_dialog

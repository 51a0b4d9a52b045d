// The terminal on standard input and output.
#pragma once

namespace stage_dialog::player {

// Whether both are terminals, so that someone is there to read and press keys.
bool at_terminal();

// False under NO_COLOR, or on a dumb terminal.
bool colour_wanted();

// In columns, as of now.
int terminal_width();

enum class Key { Enter, Quit };

// Prompts until Enter or q is pressed. Ctrl-C, Ctrl-D and the end of input count as q.
Key wait_for_key();

}  // namespace stage_dialog::player

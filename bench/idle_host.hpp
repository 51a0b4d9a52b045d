// A host that does nothing. It is compiled apart, so that neither the floors nor the library can see
// through its interfaces.
#pragma once

#include "stage_dialog/services.hpp"

namespace stage_dialog::bench {

DialogView& idle_view();

// A scene that always gives this answer to suspended().
SceneControl& idle_scene(bool suspended);

}  // namespace stage_dialog::bench

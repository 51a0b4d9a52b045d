// The player's scene control. There is no battle, so each continuation is only announced.
#pragma once

#include "stage_dialog/services.hpp"
#include "views.hpp"

namespace stage_dialog::player {

class Scene final : public SceneControl {
public:
    explicit Scene(View& view) : view_(view) {}

    bool suspended() override { return suspended_; }
    void suspend() override { suspended_ = true; }
    void start_battle() override { view_.notice("-- the battle begins --"); }
    void resume() override { view_.notice("-- the battle goes on --"); }
    void win() override { view_.notice("-- victory --"); }

    // The line has been read.
    void release() { suspended_ = false; }

private:
    View& view_;
    bool suspended_ = false;
};

}  // namespace stage_dialog::player

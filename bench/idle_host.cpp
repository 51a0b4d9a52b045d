/*
 * Supplies one view and two scenes whose methods do nothing but, for suspended(), return a fixed
 * answer.
 */
#include "idle_host.hpp"

namespace stage_dialog::bench {
namespace {

struct IdleView : DialogView {
    void create(DialogMode) override {}
    void set_content(std::string_view, CardId, Side, std::string_view) override {}
    void destroy() override {}
};

struct IdleScene : SceneControl {
    explicit IdleScene(bool always) : answer(always) {}
    bool suspended() override { return answer; }
    void suspend() override {}
    void start_battle() override {}
    void resume() override {}
    void win() override {}
    bool answer;
};

}  // namespace

// The view and the scenes are function statics, so they last until the program ends and a state
// may borrow their addresses without owning them.
DialogView& idle_view() {
    static IdleView view;
    return view;
}

SceneControl& idle_scene(bool suspended) {
    static IdleScene waiting(true);
    static IdleScene released(false);
    return suspended ? waiting : released;
}

}  // namespace stage_dialog::bench

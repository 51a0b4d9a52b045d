/*
 * Plays the dialogs of one stage on the console. Game is both the view that prints the lines and
 * the scene that times them; main() loads the stage, then steps each hook's dialog to its end
 * before it starts the next.
 */
#include <iostream>
#include <stage_dialog/script_state.hpp>

using namespace stage_dialog;

struct Game : DialogView, SceneControl {
    int frames_to_read = 0;

    void create(DialogMode) override {}
    void set_content(std::string_view name, CardId, Side, std::string_view message) override {
        std::cout << name << (name.empty() ? "" : ": ") << message << '\n';
    }
    void destroy() override {}

    bool suspended() override { return frames_to_read > 0; }
    void suspend() override { frames_to_read = 90; }
    void start_battle() override { std::cout << "(the battle begins)\n"; }
    void resume() override { std::cout << "(the battle goes on)\n"; }
    void win() override { std::cout << "(victory)\n"; }
};

int main() try {
    Game game;
    ScriptState state(&game, &game);
    state.load(SCRIPTS, LanguagePack::en, StageId::parse("01101").value());

    for (const HookName event : all_hooks) {  // a real game meets these as the battle goes
        const auto hook = state.hook(event);
        if (!hook) continue;
        const Stepper stepper = (*hook)();  // shows the first line
        while (stepper()) {                 // once a frame
            // Stands in for a frame going by. suspend() sets 90, so suspended() turns false after
            // 90 passes; without the countdown it would stay true.
            if (game.frames_to_read > 0) --game.frames_to_read;
        }
        // A failed dialog ends the loop above just like a finished one, so it has to be asked for
        // here.
        if (const auto failure = state.co().failure) std::rethrow_exception(failure);
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

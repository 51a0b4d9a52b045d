/*
 * Runs small stage scripts through ScriptState against a Host that serves as both view and scene
 * and logs its calls as strings, which the tests compare. Calling a Hook plays up to the first
 * line and returns a Stepper; each step after that resumes the dialog until it waits again or
 * ends. Most tests are about lifetime: they reload, move or destroy the state between steps, or in
 * the middle of an operation through `Host::on`.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support.hpp"

namespace stage_dialog::testing {
namespace {

using enum HookName;

class ScriptStateTest : public ::testing::Test {
protected:
    // Both stages have a `zone_03`, with the tags "a" and "b", so a logged line tells which of the
    // two scripts it came from.
    ScriptStateTest() {
        root.write("en/01101.stage", script_source({start_battle, zone_03, win}, "a"));
        root.write("en/01102.stage", script_source({zone_03}, "b"));
    }

    void load(std::string_view stage) { state->load(root.path, LanguagePack::en, id(stage)); }
    // Throws if the state has no such hook. The copy returned can be kept after a later load.
    Hook hook(HookName name) const { return state->hook(name).value(); }

    // The log that `Host::play` gives for one hook of `script_source`, with the suspensions
    // already taken out.
    static Calls whole(const std::string& tag, const std::string& continuation) {
        return {"create 1", "Ann|card1|0|" + tag + " 1", "Bo|card2|1|" + tag + " 2", "destroy", continuation};
    }

    TemporaryRoot root;
    Host host;
    // Held by pointer so that a test can destroy or replace it while hooks and steppers live on.
    // It is declared after `host` and so destroyed first, while the host it points to still
    // exists.
    std::unique_ptr<ScriptState> state = std::make_unique<ScriptState>(&host, &host);
};

// One step from Ann's line to Bo's: the scene is asked whether it is still suspended, the line is
// shown, the scene is suspended again. The final "true" is the stepper's result.
const Calls second_line{"suspended", "Bo|card2|1|a 2", "suspend", "true"};

TEST_F(ScriptStateTest, EachHookPlaysWholeEveryTimeAndEndsWithItsContinuation) {
    load("01101");
    // Loading alone runs nothing of the script.
    EXPECT_EQ(host.take(), Calls{});
    EXPECT_EQ(host.play(hook(start_battle)), whole("a", "start_battle"));
    EXPECT_EQ(host.play(hook(zone_03)), whole("a", "resume"));
    EXPECT_EQ(host.play(hook(win)), whole("a", "win"));
    EXPECT_EQ(host.play(hook(win)), whole("a", "win"));
    EXPECT_FALSE(state->hook(zone_02));
}

TEST_F(ScriptStateTest, LoadingReplacesOnlyTheHooksOfTheSameNames) {
    load("01101");
    const Hook earlier = hook(zone_03);
    // The address is compared after the second load, because callers may hold on to the core
    // across loads.
    const DialogCore* core = &state->dialog_core();
    load("01102");
    EXPECT_EQ(&state->dialog_core(), core);
    EXPECT_EQ(host.play(hook(zone_03)), whole("b", "resume"));
    EXPECT_EQ(host.play(hook(win)), whole("a", "win"));
    // A hook taken before the second load still plays the script it came from, while the state
    // already answers with "b".
    EXPECT_EQ(host.play(earlier), whole("a", "resume"));
}

TEST_F(ScriptStateTest, StatesShareNothing) {
    load("01101");
    const Stepper stepper = hook(win)();
    ScriptState other(&host, &host);
    other.load(root.path, LanguagePack::en, id("01102"));
    EXPECT_FALSE(other.hook(win));
    EXPECT_EQ(other.co().state, DialogState::None);
    // `play` also takes away what `hook(win)()` logged above, so the check below sees a single
    // step.
    host.play(other.hook(zone_03).value());
    EXPECT_EQ(host.next(stepper), second_line);
}

TEST_F(ScriptStateTest, ADialogSurvivesTheReloadingOfItsStageWaitingOrRunning) {
    load("01101");
    const Stepper stepper = hook(win)();
    host.take();
    load("01101");
    // The second reload happens inside the step, while Bo's line is being shown; the first one
    // came while the dialog was waiting.
    host.on("Bo|card2|1|a 2", [&] { load("01101"); });
    EXPECT_EQ(host.next(stepper), second_line);
    // The step that finishes a dialog also returns true; false comes from a call after that.
    EXPECT_EQ(host.next(stepper), (Calls{"suspended", "destroy", "win", "true"}));
}

TEST_F(ScriptStateTest, HooksAndSteppersThatOutliveTheirStateDoNothing) {
    auto script = read_script(root.path / "en/01101.stage");
    const std::weak_ptr<const StageScript> watch = script;
    // The test gives up its own pointer here. From now on `watch` shows whether the state, a hook
    // or a stepper still owns the script.
    state->load(std::exchange(script, nullptr));
    std::optional<Hook> kept = hook(win);
    const Stepper stepper = (*kept)();
    host.take();

    state.reset();
    EXPECT_FALSE(stepper());
    // A hook without its state can still be called, but the stepper it returns is dead from the
    // start.
    EXPECT_FALSE((*kept)()());
    EXPECT_FALSE(Stepper()());
    EXPECT_EQ(host.take(), Calls{});
    kept.reset();
    // `stepper` is still in scope, so this also shows that a stepper does not keep the script
    // alive once its state is gone.
    EXPECT_TRUE(watch.expired());
}

TEST_F(ScriptStateTest, AnOperationMayDestroyTheStateAndTheStepper) {
    // Destroyed in "suspended" or "destroy", the dialog stops there and the step returns false.
    // "win" is its last operation, so by then it is complete and the step returns true.
    const std::map<std::string, Calls> cases{{"suspended", {"suspended", "false"}},
                                             {"destroy", {"suspended", "destroy", "false"}},
                                             {"win", {"suspended", "destroy", "win", "true"}}};
    for (const auto& [operation, calls] : cases) {
        state = std::make_unique<ScriptState>(&host, &host);
        load("01101");
        auto stepper = std::make_unique<Stepper>(hook(win)());
        host.next(*stepper);
        host.on(operation, [&] {
            state.reset();
            stepper.reset();
        });
        // The stepper is destroyed during its own call, so neither it nor `Host::next` may touch
        // it afterwards.
        EXPECT_EQ(host.next(*stepper), calls);
    }
}

TEST_F(ScriptStateTest, AnOperationMayMoveTheStateAndTheStepper) {
    for (const char* operation : {"suspended", "Bo|card2|1|a 2"}) {
        load("01101");
        std::vector<Stepper> steppers{hook(win)()};
        host.take();
        host.on(operation, [&] {
            state = std::make_unique<ScriptState>(std::move(*state));
            // Growing past the capacity forces the vector to reallocate, which moves the stepper
            // while it is running.
            steppers.resize(steppers.capacity() + 1);
        });
        EXPECT_EQ(host.next(steppers.front()), second_line);
        // The waiting dialog has moved along with the state: the new object reports it.
        EXPECT_EQ(state->co().state, DialogState::Waiting);

        *state = ScriptState(&host, &host);  // as good as destroyed
        // The lone "false" means that not even the scene was asked.
        EXPECT_EQ(host.next(steppers.front()), Calls{"false"});
        EXPECT_FALSE(state->hook(win));
    }
}

TEST_F(ScriptStateTest, SayOutsideABodyStillThrowsWhenAnOperationDestroysTheState) {
    // Destroyed while the line is shown, the state must not go on to suspend the scene; destroyed
    // in `suspend`, both calls are already logged. The exception has to come in either case.
    const std::map<std::string, Calls> cases{{"||0|", {"||0|"}}, {"suspend", {"||0|", "suspend"}}};
    for (const auto& [operation, calls] : cases) {
        state = std::make_unique<ScriptState>(&host, &host);
        host.on(operation, [&] { state.reset(); });
        EXPECT_THROW(static_cast<void>(state->dialog_core().say("", "", Side::Left, "")), std::logic_error);
        EXPECT_EQ(host.take(), calls);
    }
}

// The parameter is there for its destruction alone: as a coroutine parameter it lives in the frame
// and is released when the frame is freed.
DialogBody line_then_win(DialogCore& core, [[maybe_unused]] std::shared_ptr<void> parameter) {
    co_await core.say("", "", Side::Left, "");
    core.scene().win();
}

TEST_F(ScriptStateTest, TheCoreOutlivesTheParametersOfABodyWhoseLastHandlesHaveGone) {
    DialogCore& core = state->dialog_core();
    std::optional<DialogState> seen;
    // A shared_ptr runs its deleter even for a null pointer. This one reads the core, so the core
    // must still exist when the body's parameters are released.
    std::shared_ptr<void> asks_when_freed(nullptr, [&](void*) { seen = core.co().state; });
    // Moving the pointer in leaves no owner in the test, so the deleter runs with the end of the
    // body and not with the end of the test.
    auto stepper =
        std::make_unique<Stepper>(core.docoroutine(line_then_win(core, std::move(asks_when_freed))));
    host.take();
    host.on("win", [&] {
        state.reset();
        stepper.reset();
    });
    EXPECT_EQ(host.next(*stepper), (Calls{"suspended", "win", "true"}));
    EXPECT_EQ(seen, DialogState::None);
}

TEST_F(ScriptStateTest, AMissingServiceFailsTheDialog) {
    // Without a view the dialog fails before anything is shown. The stepper still asks the scene,
    // then returns false.
    state = std::make_unique<ScriptState>(nullptr, &host);
    load("01101");
    EXPECT_EQ(host.next(hook(win)()), (Calls{"suspended", "false"}));
    EXPECT_EQ(state->co().state, DialogState::Failed);

    state = std::make_unique<ScriptState>(&host, nullptr);
    load("01101");
    const Stepper stepper = hook(win)();
    // Without a scene the first line is shown, but the suspension after it fails. A further step
    // has no scene to ask and throws.
    EXPECT_EQ(host.take(), (Calls{"create 1", "Ann|card1|0|a 1"}));
    EXPECT_EQ(state->co().state, DialogState::Failed);
    EXPECT_THROW(stepper(), std::logic_error);
}

TEST_F(ScriptStateTest, ABadFileOrANullScriptThrowsAndChangesNothing) {
    const std::string other = script_source({start_battle, win}, "c");
    constexpr std::size_t mebibyte = 1U << 20U;
    root.write("en/01103.stage", other.substr(0, other.size() - 2));
    std::filesystem::create_directory(root.path / "en/01104.stage");
    // Opening a pipe that has no writer would block, so the kind of file has to be checked before
    // it is read.
    ASSERT_EQ(mkfifo((root.path / "en/01105.stage").c_str(), 0600), 0);
    // One byte above the limit, 1048577 in all; the next file has exactly 1048576 and must load.
    // Newlines at the end are valid padding.
    root.write("en/01106.stage", other + std::string(mebibyte + 1 - other.size(), '\n'));
    root.write("en/01107.stage", other + std::string(mebibyte - other.size(), '\n'));

    load("01101");
    // This dialog waits through all the failed loads and must then continue as if there had been
    // none.
    const Stepper stepper = hook(win)();
    host.take();
    const std::map<std::string, std::string> errors{{"01103", ":28:1: expected }, found the end of the file"},
                                                    {"01104", ": not a regular file"},
                                                    {"01105", ": not a regular file"},
                                                    {"01106", ": larger than 1 MiB"},
                                                    {"01111", ": no such stage script"}};
    for (const auto& error : errors) {
        const std::string file = root.path / "en" / (error.first + ".stage");
        EXPECT_THAT([&] { load(error.first); }, ::testing::ThrowsMessage<ScriptError>(file + error.second));
    }
    EXPECT_THROW(state->load(nullptr), std::invalid_argument);
    EXPECT_EQ(host.next(stepper), second_line);
    EXPECT_EQ(host.play(hook(start_battle)), whole("a", "start_battle"));
    EXPECT_NO_THROW(load("01107"));
}

TEST_F(ScriptStateTest, OnlyTheFourPackNamesBecomeAPath) {
    for (const char* name : {"", "EN", "en/", "../en", "fr"}) EXPECT_FALSE(parse_pack(name)) << name;
    // The value 4 lies past the last of the four packs. It has to be refused as a value, not
    // reported as a missing file.
    EXPECT_THROW(state->load(root.path, static_cast<LanguagePack>(4), id("01101")), std::out_of_range);
}

}  // namespace
}  // namespace stage_dialog::testing

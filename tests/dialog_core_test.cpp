/*
 * Runs DialogCore against a recording Host that serves as both dialog and scene, and compares the
 * exact order of calls. A body runs at once up to its first line; each host.next() then lifts the
 * suspension, calls the stepper and gives back the calls made, with the stepper's answer last.
 * host.take() empties the record, and host.on() arms one operation with an action that runs once,
 * to throw or to call back into the core.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support.hpp"

namespace stage_dialog::testing {
namespace {

class DialogCoreTest : public ::testing::Test {
protected:
    // Two blocks of one line each, with an empty block before, between and after.
    Stepper start(const std::string& tag = "a") {
        // The captures live in the closure, not in the coroutine frame, and `this` is read again
        // after each wait. The core therefore has to keep the closure for as long as the body can
        // go on.
        return core.docoroutine([this, tag]() -> DialogBody {
            const auto empty_block = [this] {
                core.dialog().create(DialogMode::NarrationMode);
                core.dialog().destroy();
            };
            empty_block();
            core.dialog().create(DialogMode::CharacterMode);
            co_await core.say("Ann", "card1", Side::Right, tag);
            core.dialog().destroy();
            empty_block();
            core.dialog().create(DialogMode::NarrationMode);
            co_await core.say("", "", Side::Left, "");
            core.dialog().destroy();
            empty_block();
            core.scene().win();
        });
    }

    Host host;
    ScriptState state{&host, &host};
    DialogCore& core = state.dialog_core();
};

// What a stepper gives when no dialog is left to step: it still asks the scene first, then answers
// false.
const Calls over{"suspended", "false"};

TEST_F(DialogCoreTest, RunsOneLineForEachReleaseThenTheContinuation) {
    EXPECT_EQ(state.co().state, DialogState::None);
    const Stepper stepper = start("two\nrows");
    EXPECT_EQ(host.take(), (Calls{"create 2", "destroy", "create 1", "Ann|card1|1|two\nrows", "suspend"}));
    EXPECT_EQ(host.next(stepper),
              (Calls{"suspended", "destroy", "create 2", "destroy", "create 2", "||0|", "suspend", "true"}));
    EXPECT_EQ(state.co().state, DialogState::Waiting);
    // The call that reaches the continuation still answers true; false comes only from the call
    // after it.
    EXPECT_EQ(host.next(stepper), (Calls{"suspended", "destroy", "create 2", "destroy", "win", "true"}));
    EXPECT_EQ(state.co().state, DialogState::Ended);
    EXPECT_FALSE(state.co().failure);
    EXPECT_EQ(host.next(stepper), over);
}

TEST_F(DialogCoreTest, ASuspendedSceneMeansTrueAndNothingElseEvenAfterTheEnd) {
    const Stepper stepper = start();
    host.take();
    // Steps 0 and 1 leave the two lines and answer true, the second by way of win. Steps 2 and 3
    // come after the end, where a suspended scene must still give true.
    for (int step = 0; step < 4; ++step) {
        host.waiting = true;
        EXPECT_TRUE(stepper());
        EXPECT_EQ(host.take(), Calls{"suspended"});
        EXPECT_EQ(host.next(stepper).back(), step < 2 ? "true" : "false");
    }
}

TEST_F(DialogCoreTest, ABodyWithoutLinesRunsWholeInsideDocoroutine) {
    const Stepper stepper = core.docoroutine([this]() -> DialogBody {
        core.scene().resume();
        // With no co_await in it, the lambda is a coroutine only because of this co_return.
        co_return;
    });
    EXPECT_EQ(host.take(), Calls{"resume"});
    EXPECT_EQ(host.next(stepper), over);
}

TEST_F(DialogCoreTest, AFailingOperationEndsTheDialogAndIsKept) {
    struct Case {
        int released;  // lines left before the operation is armed
        std::string operation;
    };
    // The first four fail on the way from line one to line two, in the order in which the body
    // reaches them; "win" comes only after line two, so one line is released beforehand.
    for (const auto& [released, operation] :
         {Case{0, "destroy"}, {0, "create 2"}, {0, "||0|"}, {0, "suspend"}, {1, "win"}}) {
        SCOPED_TRACE(operation);
        const Stepper stepper = start();
        EXPECT_FALSE(state.co().failure);
        if (released > 0) host.next(stepper);
        host.on(operation, [] { throw 42; });

        const Calls calls = host.next(stepper);
        EXPECT_EQ(Calls(calls.end() - 2, calls.end()), (Calls{operation, "false"}));
        ASSERT_EQ(state.co().state, DialogState::Failed);
        EXPECT_THROW(std::rethrow_exception(state.co().failure), int);
        EXPECT_EQ(host.next(stepper), over);
        host.waiting = true;
        EXPECT_TRUE(stepper());
    }
}

TEST_F(DialogCoreTest, AFailureBeforeTheFirstLineStillGivesAStepper) {
    host.on("create 2", [] { throw std::runtime_error("no view"); });
    const Stepper stepper = start();
    EXPECT_EQ(host.take(), Calls{"create 2"});
    EXPECT_EQ(state.co().state, DialogState::Failed);
    EXPECT_EQ(host.next(stepper), over);
}

TEST_F(DialogCoreTest, AFailureOfSuspendedReachesTheHostAndSparesTheDialog) {
    const Stepper stepper = start();
    host.on("suspended", [] { throw 42; });
    EXPECT_THROW(host.next(stepper), int);
    // The exception came before the body was resumed, so the same stepper can be called again and
    // goes on to the second line.
    EXPECT_EQ(state.co().state, DialogState::Waiting);
    EXPECT_EQ(std::ranges::count(host.next(stepper), "||0|"), 1);
}

TEST_F(DialogCoreTest, ANewDialogFreesTheOldAndTakesOverItsStepper) {
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watch = held;
    const Stepper old = core.docoroutine([this, held = std::move(held)]() -> DialogBody {
        // A second owner inside the frame, beside the one in the closure: the watch expires only
        // if both are freed.
        const std::vector in_frame{held};
        co_await core.say("Old", "card1", Side::Left, "first");
        core.scene().resume();
    });
    host.take();
    EXPECT_FALSE(watch.expired());

    start("new");
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(host.take(), (Calls{"create 2", "destroy", "create 1", "Ann|card1|1|new", "suspend"}));
    host.next(old);
    EXPECT_EQ(host.next(old), (Calls{"suspended", "destroy", "create 2", "destroy", "win", "true"}));
}

TEST_F(DialogCoreTest, ABodyAbandonedWhileRunningGoesOnToItsNextLineAndStays) {
    Stepper stepper = start();
    host.take();
    host.on("destroy", [&] {
        stepper = core.docoroutine([this]() -> DialogBody {
            co_await core.say("New", "card2", Side::Left, "b");
            core.scene().resume();
        });
    });
    // The new dialog starts inside the old body's destroy, so its line comes first. The old body
    // then runs on to its own next line and stops there for good: neither its last destroy nor its
    // win ever appears. The answer is true because a dialog is waiting.
    EXPECT_EQ(host.next(stepper), (Calls{"suspended", "destroy", "New|card2|0|b", "suspend", "create 2",
                                         "destroy", "create 2", "||0|", "suspend", "true"}));
    EXPECT_EQ(host.next(stepper), (Calls{"suspended", "resume", "true"}));
    EXPECT_EQ(host.next(stepper), over);
}

TEST_F(DialogCoreTest, TheFailureOfAnAbandonedBodyIsNotThatOfTheNewDialog) {
    const Stepper stepper = start();
    host.on("destroy", [&] {
        // start() calls destroy too, so the action must be spent before it runs, or it would start
        // dialogs without end.
        start("b");
        throw 42;
    });
    // This false belongs to the body that failed; the new dialog is waiting all the same, and the
    // next call steps it.
    EXPECT_EQ(host.next(stepper).back(), "false");
    EXPECT_EQ(state.co().state, DialogState::Waiting);
    EXPECT_EQ(host.next(stepper).back(), "true");
}

TEST_F(DialogCoreTest, AStepperCalledFromAnOperationLeavesTheBodyAlone) {
    const Stepper stepper = start();
    host.take();
    host.on("destroy", [&] {
        EXPECT_EQ(state.co().state, DialogState::Running);
        EXPECT_FALSE(stepper());
    });
    // Here the answer is true because the scene is already suspended, whereas inside destroy it
    // was not and the running body gave false.
    host.on("suspend", [&] { EXPECT_TRUE(stepper()); });
    EXPECT_EQ(host.next(stepper), (Calls{"suspended", "destroy", "suspended", "create 2", "destroy",
                                         "create 2", "||0|", "suspend", "suspended", "true"}));
    EXPECT_EQ(state.co().state, DialogState::Waiting);
}

TEST_F(DialogCoreTest, WhatIsNoFunctionThrowsAndLeavesCo) {
    start();
    // Calling an empty std::function throws bad_function_call by itself. A null pointer does not,
    // so invalid_argument has to come from a check before the call.
    EXPECT_THROW(core.docoroutine(static_cast<DialogBody (*)()>(nullptr)), std::invalid_argument);
    EXPECT_THROW(core.docoroutine(std::function<DialogBody()>()), std::bad_function_call);
    EXPECT_EQ(state.co().state, DialogState::Waiting);
}

TEST_F(DialogCoreTest, SayOutsideABodyShowsItsLineAndThrows) {
    start();
    host.take();
    EXPECT_THROW(static_cast<void>(core.say("Ann", "card1", Side::Left, "stray")), std::logic_error);
    EXPECT_EQ(host.take(), (Calls{"Ann|card1|0|stray", "suspend"}));
}

}  // namespace
}  // namespace stage_dialog::testing

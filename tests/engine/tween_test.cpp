/*
 * Tests delayed calls, tweens and sequences by running frames of 1/30 s and checking what has
 * happened by then. Delayed calls follow real time, tweens follow the scaled game time, and either
 * can be bound to an object and end with it.
 */
#include "engine/tween/tween.h"

#include "engine/engine_fixture.h"
#include "engine/tween/sequence.h"

namespace engine {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, DelayedCallsUseRealTimeAndNeverRunInline) {
    Time().SetScale(0);
    std::string log;
    DelayedCall(0, [&] {
        log += "a";
        DelayedCall(0, [&] { log += "b"; });
    });
    DelayedCall(1, [&] { log += "c"; });
    DelayedCall(0.5f, [&] { log += "killed"; }).Kill();
    const Tween paused = DelayedCall(0.5f, [&] { log += "d"; });
    paused.Pause();
    EXPECT_EQ(log, "");

    RunFrames(1);
    EXPECT_EQ(log, "a");
    // This makes 29 frames, one short of the second that "c" waits for. The paused call was due
    // after 15, but its wait stands still until it is resumed.
    RunFrames(28);
    EXPECT_EQ(log, "ab");
    paused.Resume();
    RunFrames(1);
    EXPECT_EQ(log, "abc");
    RunSec(0.5);
    EXPECT_EQ(log, "abcd");
}

TEST_F(TweenTest, TheNewestTweenOfAPropertyWinsAndWaitsForGameTime) {
    const ObjectHandle object = CreateObject("Object");
    TweenPosition(object, {100, 0, 0}, 5);
    TweenScale(object, Vec3(3), 0.5f).SetLoops(2, Tween::Loop::Yoyo);
    // Replaces the move to 100, although that one was set through the world position. Half of its
    // second gives y = 2, and the stopped clock then holds it there.
    TweenLocalPosition(object, {0, 4, 0}, 1).SetEase(Ease::Linear);
    RunSec(0.5);
    Time().SetScale(0);
    RunSec(1);
    EXPECT_THAT(object->Position(), IsNear(Vec3(0, 2, 0), 1e-4f));
    EXPECT_THAT(object->LocalScale(), IsNear(Vec3(3), 1e-4f));

    Time().SetScale(1);
    RunSec(1);
    EXPECT_EQ(object->Position(), Vec3(0, 4, 0));
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

Sequence CountFrames(int* count) {
    for (;; ++*count) co_await NextFrame();
}

TEST_F(TweenTest, WhateverBelongsToAnObjectDiesWithItEvenFromItsOwnCallback) {
    const ObjectHandle object = CreateObject("Object");
    int frames = 0;
    StartSequence(object, CountFrames(&frames));
    // Destroys the object from the tween's own last step, so even this tween must not report
    // completion. The count stays at 2 although 2 s of frames follow.
    TweenValue(object, "fuse", 0.1f, [object](float fraction) {
        if (fraction == 1) object->DestroyNow();
    }).OnComplete([] { ADD_FAILURE(); });
    TweenPosition(object, Vec3(1), 1).OnComplete([] { ADD_FAILURE(); });
    DelayedCall(0.5f, [] { ADD_FAILURE(); }).BindTo(object);

    const ObjectHandle timed = CreateObject("Timed");
    DelayedCall(0.2f, [timed] { timed->DestroyNow(); }).BindTo(timed);

    RunSec(2);
    EXPECT_FALSE(object || timed);
    EXPECT_EQ(frames, 2);
}

TEST_F(TweenTest, AFailingCallbackIsReportedAndTheFrameGoesOn) {
    bool hasRun = false;
    // Using an empty handle makes this callback fail; the next one must still run in the same
    // frame.
    DelayedCall(0, [] { ObjectHandle()->SetActive(true); });
    DelayedCall(0, [&] { hasRun = true; });
    RunFrames(1);
    EXPECT_TRUE(hasRun);
    EXPECT_EQ(TakeWarnings().size(), 1U);
}

}  // namespace
}  // namespace engine

// The field's touch pointer in the running game: on a touch device a finger held on the field fades the
// pointer in, lays its arrows out around the way it follows the finger, and on release holds it for a moment
// and fades it out; on the desktop the pointer is never started and the mouse does not show it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/BootTestSupport.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/TouchMoveController.h"
#include "game/ui/managers/TouchPointer.h"
#include "support/EngineTest.h"

namespace {

using game::managers::TouchPointer;

std::string TouchPointerPlayReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The angle of a point in degrees.
float DegreesOf(const eng::Vector3& p) {
    return std::atan2(p.y, p.x) * 57.29578f;
}

class TouchPointerPlayTest : public EngineTest {
protected:
    // Boots with the title's keys and steps until the field is up on Emberford (from frame 950 on).
    game::FieldSceneController* BootToTown() {
        const std::filesystem::path script =
            testing_support::SourceRoot() / "apps/kestrel/input/title_new_game.txt";
        std::vector<std::string> warnings;
        eng::InputScript::Current().Merge(
            eng::InputScript::Parse(TouchPointerPlayReadText(script), 1000, warnings));
        boot_test::Boot(host);
        for (int i = 0; i < 1000; ++i) {
            host.RunFrame();
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            game::FieldMapController* map = scene != nullptr ? scene->GetMapController() : nullptr;
            if (map != nullptr && map->GetPlayer() != nullptr && map->GetCurrentMap() != nullptr &&
                eng::Time::frameCount() >= 950)
                return scene;
        }
        return nullptr;
    }
};

TEST_F(TouchPointerPlayTest, OnATouchDeviceAHeldFingerShowsThePointerWithItsArrowsAndReleaseFadesItOut) {
    eng::Application::set_platform(eng::RuntimePlatform::Android);
    game::FieldSceneController* scene = BootToTown();
    ASSERT_NE(scene, nullptr) << "the new game never entered the field";
    TouchPointer* pointer = scene->touchPointer.get();
    ASSERT_NE(pointer, nullptr) << "the sample gives the field its touch pointer";
    ASSERT_NE(scene->GetTouchMove(), nullptr);
    EXPECT_EQ(scene->GetTouchMove()->pointer.get(), pointer);
    EXPECT_TRUE(pointer->gameObject()->activeInHierarchy()) << "a touch device starts the pointer";
    EXPECT_EQ(pointer->CurrentState(), 0) << "its appear state has played";
    ASSERT_TRUE(pointer->fader);
    EXPECT_EQ(pointer->fader->alpha(), 0.0f) << "clear until a finger is down";
    EXPECT_FALSE(pointer->visibleFlag);

    // A finger held on the field, away from the HUD, for 40 frames.
    const std::int64_t from = eng::Time::frameCount() + 1;
    eng::InputScript::Current().TouchHold(0, {1400.0f, 300.0f}, from, from + 40);
    while (!pointer->visibleFlag && eng::Time::frameCount() < from + 10)
        host.RunFrame();
    ASSERT_TRUE(pointer->visibleFlag) << "the press shows the pointer";
    EXPECT_EQ(pointer->CurrentState(), 2) << "fading in";
    // Each frame of the fade adds 5 x the frame time to the alpha.
    const float before = pointer->fader->alpha();
    host.RunFrame();
    EXPECT_NEAR(pointer->fader->alpha(), std::min(1.0f, before + 5.0f * eng::Time::deltaTime()), 1e-4f);
    // A fifth of a second in all (at most 20 frames, whatever the frame time).
    for (int i = 0; i < 20 && pointer->CurrentState() == 2; ++i)
        host.RunFrame();
    EXPECT_EQ(pointer->fader->alpha(), 1.0f);
    EXPECT_EQ(pointer->CurrentState(), 0) << "the fade-in ends at full alpha";

    // It follows the finger: a heading, and the arrows laid out around it 200 units out.
    ASSERT_NE(pointer->GetVelocity(), eng::Vector2(0.0f, 0.0f));
    ASSERT_TRUE(pointer->arrowRoot);
    EXPECT_TRUE(pointer->arrowRoot->activeSelf());
    ASSERT_EQ(pointer->arrows.size(), 5u);
    // The copy's own parts, not the loaded prefab's.
    EXPECT_TRUE(pointer->arrowRoot->transform()->IsChildOf(pointer->transform()));
    EXPECT_TRUE(pointer->fader->gameObject() == pointer->gameObject());
    for (const auto& arrow : pointer->arrows)
        EXPECT_TRUE(arrow->IsChildOf(pointer->arrowRoot->transform()));
    const float heading = DegreesOf(pointer->arrows[0]->localPosition());
    const float offsets[] = {0.0f, -22.5f, 22.5f, -45.0f, 45.0f};
    for (std::size_t i = 0; i < 5; ++i) {
        const eng::Vector3 at = pointer->arrows[i]->localPosition();
        EXPECT_NEAR(std::hypot(at.x, at.y), 200.0f, 0.01f) << "arrow " << i;
        EXPECT_NEAR(std::remainder(DegreesOf(at) - heading - offsets[i], 360.0f), 0.0f, 0.01f)
            << "arrow " << i;
    }

    // The finger lifts: the pointer stops, hides its arrows, holds and fades out.
    while (pointer->visibleFlag && eng::Time::frameCount() < from + 50)
        host.RunFrame();
    EXPECT_GE(eng::Time::frameCount(), from + 40) << "shown while the finger is held";
    EXPECT_FALSE(pointer->visibleFlag);
    EXPECT_EQ(pointer->CurrentState(), 3);
    EXPECT_EQ(pointer->GetVelocity(), eng::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(pointer->arrowRoot->activeSelf());
    for (int i = 0; i < 200 && pointer->CurrentState() == 3; ++i)
        host.RunFrame();
    EXPECT_EQ(pointer->CurrentState(), 0);
    EXPECT_EQ(pointer->fader->alpha(), 0.0f) << "hidden again";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// The sample's pointer plays its appear state through its own animator when a touch device starts it, and
// its disappear state when it is closed: each runs out over the prefab's time, then the animator is off (and
// the closed pointer hidden).
TEST_F(TouchPointerPlayTest, ThePointersAnimatorPlaysItsAppearAndDisappearStatesOutInTheRunningGame) {
    eng::Application::set_platform(eng::RuntimePlatform::Android);
    game::FieldSceneController* scene = BootToTown();
    ASSERT_NE(scene, nullptr) << "the new game never entered the field";
    TouchPointer* pointer = scene->touchPointer.get();
    ASSERT_NE(pointer, nullptr);
    ASSERT_TRUE(pointer->animator) << "the prefab gives the pointer its animator";
    eng::Animator* animator = pointer->animator.get();
    EXPECT_EQ(animator->gameObject(), pointer->gameObject()) << "the copy's own animator";
    EXPECT_EQ(pointer->CurrentState(), 0);
    EXPECT_FALSE(animator->enabled()) << "off once the appear state has played";
    const eng::AnimatorStateInfo appeared = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(appeared.shortNameHash, eng::Animator::StringToHash(TouchPointer::kAppearState));
    EXPECT_EQ(appeared.normalizedTime, 1.0f) << "left at its end";

    // Closed: the disappear state plays out over about a quarter of a second, frame by frame.
    pointer->Close(true);
    EXPECT_EQ(pointer->CurrentState(), 4);
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
              eng::Animator::StringToHash(TouchPointer::kDisappearState));
    host.RunFrame();
    const float first = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 1.0f) << "still disappearing after one frame";
    EXPECT_EQ(pointer->CurrentState(), 4);
    int frames = 1;
    while (pointer->CurrentState() == 4 && frames < 120) {
        host.RunFrame();
        ++frames;
    }
    EXPECT_EQ(pointer->CurrentState(), 0);
    EXPECT_GE(frames, 2);
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(pointer->gameObject()->activeSelf()) << "the disappear state's end hides it";

    // Opened again: it shows and its appear state plays out the same way.
    pointer->Open(true);
    EXPECT_EQ(pointer->CurrentState(), 1);
    EXPECT_TRUE(pointer->gameObject()->activeSelf());
    host.RunFrame();
    EXPECT_EQ(pointer->CurrentState(), 1) << "the appear state takes more than a frame";
    for (int i = 0; i < 120 && pointer->CurrentState() == 1; ++i)
        host.RunFrame();
    EXPECT_EQ(pointer->CurrentState(), 0);
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

TEST_F(TouchPointerPlayTest, OnTheDesktopThePointerIsNeverStartedAndAMouseClickDoesNotShowIt) {
    game::FieldSceneController* scene = BootToTown();
    ASSERT_NE(scene, nullptr) << "the new game never entered the field";
    TouchPointer* pointer = scene->touchPointer.get();
    ASSERT_NE(pointer, nullptr);
    const std::int64_t from = eng::Time::frameCount() + 1;
    eng::InputScript::Current().MouseMove({1400.0f, 300.0f}, from);
    eng::InputScript::Current().Hold(eng::KeyCode::Mouse0, from + 1, from + 20);
    for (int i = 0; i < 30; ++i)
        host.RunFrame();
    EXPECT_FALSE(pointer->gameObject()->activeSelf());
    EXPECT_EQ(pointer->CurrentState(), -1) << "no state machine: never started";
    EXPECT_FALSE(pointer->visibleFlag);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace

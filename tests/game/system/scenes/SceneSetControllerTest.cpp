/*
 * Checks how a scene set loads, shows, hides and leaves its sub-scenes. Key lists name what to
 * load, and a state picks which loaded scenes are shown; the others are moved aside by an offset
 * and stay active. Roots are told when a state they belong to is left, entered or updated, and the
 * journal keeps the order of those calls. Scenes must be preloaded before a state can show them.
 * Further tests cover the readiness masks, the main set's extra scenes and timers, and the way a
 * single root hides its content.
 */
#include "game/system/scenes/SceneSetController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneOnlyController.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/system/scenes/SceneSetControllerB.h"
#include "game/system/scenes/SceneTestSupport.h"
#include "game/system/timers/TimerManager.h"

namespace {

using game::MainSceneSetController;
using game::SceneSetControllerA;
using game::SceneSetControllerB;
using scene_test::Journal;
using Lines = std::vector<std::string>;

class SceneSetControllerTest : public scene_test::SceneFixture {
protected:
    // The names of the set's shown scenes, in the order they were shown.
    static Lines Shown(const game::SceneSetController& set) {
        Lines names;
        for (const auto& entry : set.GetActiveEntries())
            names.push_back(entry->name);
        return names;
    }
};

TEST_F(SceneSetControllerTest, APreloadShowsEverySubSceneUntilTheFirstStateChange) {
    auto a = ChangeTo<SceneSetControllerA>();
    EXPECT_EQ(a->CurrentState(), 0) << "the set starts in state 0";
    Journal().clear();
    Preload(*a);
    EXPECT_EQ(Journal(), (Lines{"enter SetA0", "enter SetA1"}));
    EXPECT_EQ(Shown(*a), (Lines{"SetA0", "SetA1"}));
    EXPECT_EQ(LocalX(a->FindEntry("SetA1")), 0.0f);
    // When the preload is done the current keys are empty and its list is found as the previous
    // keys, each in the form group:name.
    EXPECT_FALSE(a->GetCurrentKeys().has_value());
    EXPECT_EQ(a->GetPreviousKeys(), (Lines{"scene:SetA0", "scene:SetA1"}));

    a->ChangeState(1);
    EXPECT_EQ(Shown(*a), Lines{"SetA0"});
    EXPECT_EQ(LocalX(a->FindEntry("SetA0")), 0.0f);
    EXPECT_EQ(LocalX(a->FindEntry("SetA1")), game::SceneRootBase::kHiddenOffset);
    EXPECT_TRUE(a->FindEntry("SetA1")->root->gameObject()->activeInHierarchy()) << "hidden, not deactivated";

    // A state without scenes hides every shown one.
    a->ChangeState(3);
    EXPECT_TRUE(Shown(*a).empty());
    EXPECT_EQ(LocalX(a->FindEntry("SetA0")), game::SceneRootBase::kHiddenOffset);
    // Shown again exactly where it was.
    a->ChangeState(2);
    a->ChangeState(1);
    // SetA0 has been hidden and shown by now; an offset that was added on hiding and not taken
    // back would leave it away from 0.
    EXPECT_EQ(LocalX(a->FindEntry("SetA0")), 0.0f);
}

TEST_F(SceneSetControllerTest, AStateChangeTellsTheOldStatesRootsTheyLeaveAndTheNewOnesTheyEnter) {
    auto b = ChangeTo<SceneSetControllerB>();
    Preload(*b);
    b->ChangeState(2);
    EXPECT_EQ(Shown(*b), (Lines{"SetB0", "SetB3"}));
    Journal().clear();

    b->ChangeState(5);
    // All exits come before the first enter. Exits carry the old state, 2, and enters the new one,
    // 5, each in the order in which the scenes are shown.
    EXPECT_EQ(Journal(),
              (Lines{"stateExit SetB0 2", "stateExit SetB3 2", "stateEnter SetB5 5", "stateEnter SetB6 5"}));
    EXPECT_EQ(Shown(*b), (Lines{"SetB5", "SetB6"}));
    // SetB1 and SetB9 belong to neither state 2 nor state 5. The preload had shown them, and the
    // first state change hid them.
    for (const char* hidden : {"SetB0", "SetB3", "SetB1", "SetB9"})
        EXPECT_EQ(LocalX(b->FindEntry(hidden)), game::SceneRootBase::kHiddenOffset) << hidden;
    for (const char* shown : {"SetB5", "SetB6"})
        EXPECT_EQ(LocalX(b->FindEntry(shown)), 0.0f) << shown;

    Journal().clear();
    // Update reaches only the roots of the shown scenes, so the loaded but hidden ones stay
    // silent.
    b->Update();
    EXPECT_EQ(Journal(), (Lines{"stateUpdate SetB5 5", "stateUpdate SetB6 5"}));

    // Re-entering the current state leaves and enters it again.
    Journal().clear();
    b->ChangeState(5);
    EXPECT_EQ(Journal(),
              (Lines{"stateExit SetB5 5", "stateExit SetB6 5", "stateEnter SetB5 5", "stateEnter SetB6 5"}));

    EXPECT_THROW(b->ChangeState(8), eng::KeyNotFoundException);
    // The failed change leaves the state at 5, so the state must be looked up before it is stored.
    EXPECT_EQ(b->CurrentState(), 5);
    EXPECT_EQ(b->GetScene6Root(), b->FindEntry("SetB6")->root.get());
}

TEST_F(SceneSetControllerTest, ReadyMasksCountOnlyTheSetsOwnSceneNames) {
    // Nothing is loaded for this set: the masks work from its list of scene names alone.
    SceneSetControllerA a;
    std::uint32_t mask = 0;
    // A name from another set has no bit here; setting it is silently ignored and testing it gives
    // 0.
    a.SetSceneFlag(mask, "SetB0", true);
    EXPECT_EQ(mask, 0u);
    EXPECT_EQ(a.TestSceneFlag(0xFFu, "SetB0"), 0u);
    // SetA1 is the second name, so its bit is 1 << 1 = 2. Adding SetA0, bit 1, gives 3 and
    // completes the mask; clearing SetA0 again leaves 2.
    a.SetSceneFlag(mask, "SetA1", true);
    EXPECT_EQ(mask, 2u);
    EXPECT_FALSE(a.IsMaskComplete(mask));
    a.SetSceneFlag(mask, "SetA0", true);
    EXPECT_TRUE(a.IsMaskComplete(mask));
    a.SetSceneFlag(mask, "SetA0", false);
    EXPECT_EQ(mask, 2u);

    MainSceneSetController main;
    // Ten scenes with a bit each, state 15's hosted content the eighth and the developer's two debug scenes
    // the ninth and the tenth.
    EXPECT_FALSE(main.IsMaskComplete(0x1FFu));
    // 0x3FF has the low ten bits set, one for each named scene; 0x1FF above lacks the tenth and so
    // is not complete.
    EXPECT_TRUE(main.IsMaskComplete(0x3FFu));
    EXPECT_EQ(main.TestSceneFlag(0x3FFu, "MainX"), 0u) << "the further main scene has no bit";
    EXPECT_TRUE(MainSceneSetController::IsBaseReady(0x1u));
    // 0x7E sets bits 1 to 6 but not bit 0, while 0x1 sets bit 0 alone, so these two values show
    // the base readiness hanging on the lowest bit.
    EXPECT_FALSE(MainSceneSetController::IsBaseReady(0x7Eu));
}

TEST_F(SceneSetControllerTest, KeyListsAreCheckedAndAKeyNeedsAGroup) {
    SceneSetControllerA a;
    EXPECT_THROW(a.GetKeyList(1), eng::IndexOutOfRangeException);
    // One bad key is enough: the first has its group before the colon, the second has none, and
    // the call throws.
    EXPECT_THROW(a.StartLoads({"scene:SetA0", "SetA1"}), eng::ArgumentException);
    game::SceneOnlyController only;
    // A set without key lists answers null, while a set with lists throws for an index past them,
    // so callers have to reckon with both.
    EXPECT_EQ(only.GetKeyList(0), nullptr);
    EXPECT_THROW(only.ChangeState(1), eng::KeyNotFoundException);
}

TEST_F(SceneSetControllerTest, TheMainSetRunsItsStatesAndUnloadsItsExtraScenes) {
    MainSceneSetController::StartMainMode();
    ASSERT_TRUE(host.RunUntil([&] { return Registry().IsIdle(); }, 30));
    EXPECT_TRUE(loader->IsLoadedByName("scene", "Main3")) << "sub-scenes load while the main scene does";
    Registry().CompleteLoad();
    auto main = Registry().GetCurrentControllerAs<MainSceneSetController>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->CurrentState(), 0);
    Preload(*main);
    EXPECT_EQ(main->EntryCount(), 8u);

    EXPECT_TRUE(main->IsReadyFor(5));
    EXPECT_TRUE(main->IsReadyFor(3));
    // Readiness also asks the roots themselves. Main3 is loaded and belongs to state 13, so its
    // refusal alone makes that state not ready.
    dynamic_cast<scene_test::RecordingSubRoot*>(main->FindEntry("Main3")->root.get())->ready = false;
    EXPECT_FALSE(main->IsReadyFor(13));

    // ChangeState does not consult readiness: 13 is entered although IsReadyFor has just refused
    // it, so a caller that cares must ask first.
    main->ChangeState(13);
    EXPECT_EQ(Shown(*main), (Lines{"Main3", "Main4", "MainX"}));
    main->ChangeState(10);
    EXPECT_EQ(Shown(*main), (Lines{"Main3", "Main4", "MainX"})) << "a state without a list changes nothing";
    // State 10 still becomes the current state and 13 the previous one, although the shown scenes
    // stay as they were.
    EXPECT_EQ(main->PreviousState(), 13);
    // The field's scene-set switch shows the field's four scenes and leaves the state alone.
    main->SwitchSceneSet();
    EXPECT_EQ(Shown(*main), (Lines{"Main0", "Main1", "Main2", "MainX"}));
    EXPECT_EQ(main->CurrentState(), 10);

    Journal().clear();
    main->UnloadExtraScenes();
    // The extra scenes leave from the highest number down, and the 8 entries shrink by these four
    // to 4.
    EXPECT_EQ(Journal(), (Lines{"leave Main6", "leave Main5", "leave Main3", "leave Main1"}));
    EXPECT_EQ(main->EntryCount(), 4u);
    EXPECT_EQ(main->FindEntry("Main3"), nullptr);
    // The entries are gone after the first call, so a second one fails on the lookup; the scenes
    // can be unloaded once per load.
    EXPECT_THROW(main->UnloadExtraScenes(), eng::KeyNotFoundException);

    // The timers belong to the main mode: leaving it clears them.
    game::TimerManager::Instance().Init();
    // Started right before the mode change, so the check below tells whether leaving the main mode
    // removed it.
    game::TimerManager::Instance().StartTimer("field", 5.0f, {3}, nullptr, false);
    ChangeTo<game::SceneOnlyController>();
    EXPECT_FALSE(game::TimerManager::Instance().HasTimer("field"));
}

TEST_F(SceneSetControllerTest, HiddenContentIsTheObjectListWhenThereIsOne) {
    auto* root = eng::GameObject::Create("Root")->AddComponent<scene_test::RecordingSubRoot>();
    eng::GameObject* panel = eng::GameObject::Create("Panel");
    // Without an object list the root's own transform is moved, and showing it again brings it
    // back to 0.
    root->SetVisible(false);
    EXPECT_EQ(root->transform()->localPosition().x, game::SceneRootBase::kHiddenOffset);
    root->SetVisible(true);
    EXPECT_EQ(root->transform()->localPosition().x, 0.0f);

    root->InitObjectList();
    EXPECT_EQ(root->GetObjects(), std::vector<eng::GameObject*>{root->gameObject()})
        << "an empty list moves the root";
    // The root stands in only while the list has nothing else. With the panel added, hiding moves
    // the panel and leaves the root at 0; the panel is not a child of the root, so its offset is
    // its own.
    root->AddObject(panel);
    root->SetVisible(false);
    EXPECT_EQ(panel->transform()->localPosition().x, game::SceneRootBase::kHiddenOffset);
    EXPECT_EQ(root->transform()->localPosition().x, 0.0f);
}

}  // namespace

/*
 * Checks the parts of the effect preview: the stopwatch's split of the time, the controller's
 * round of states, the numbers of the result panel, the button list and the entry labels. The
 * controller is wired by hand and moved on with Tick. It waits until its effect source offers
 * something, plays that under the effect parent, shows results once no child is left there, and
 * waits again. The panel is also tested directly, by pressing its mode buttons through their
 * callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/effects/EffectPreviewController.h"
#include "game/battle/effects/EffectPreviewList.h"
#include "game/battle/effects/EffectPreviewPanels.h"
#include "game/battle/effects/EffectRoot.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "support/EngineTest.h"

namespace {

using game::EffectPreviewController;
using game::PreviewResultPanel;
using game::PreviewStopwatch;

// Whole minutes are dropped, not shown: 61.25 gives 1 and 25, and 120.5 gives 0 and 50. The float
// nearest to 3.07 lies slightly below it, so taking off the 3, multiplying by 100 and cutting
// would give 6 where 7 is expected.
TEST(PreviewStopwatchTest, ShowsTheSecondsWithinTheMinuteAndTheHundredths) {
    struct Case {
        float seconds;
        std::int32_t whole;
        std::int32_t hundredths;
    };
    for (const Case& c : {Case{61.25f, 1, 25}, Case{0.0f, 0, 0}, Case{59.99f, 59, 99}, Case{120.5f, 0, 50},
                          Case{3.07f, 3, 7}}) {
        const auto parts = PreviewStopwatch::Parts(c.seconds);
        EXPECT_EQ(parts[0], c.whole) << c.seconds;
        EXPECT_EQ(parts[1], c.hundredths) << c.seconds;
    }
}

// Sets the controller's fields directly and puts it in the wait state. A test sets offered and
// perhaps offeredId, then calls Tick.
class EffectPreviewTest : public EngineTest {
protected:
    EffectPreviewTest() {
        stage = eng::GameObject::Create("stage");
        controller = stage->AddComponent<EffectPreviewController>();
        effects = eng::GameObject::Create("effects");
        units = eng::GameObject::Create("units");
        controller->effectParent = effects->transform();
        controller->unitParent = units->transform();
        controller->stopwatch = stage->AddComponent<PreviewStopwatch>();
        panel = stage->AddComponent<PreviewResultPanel>();
        panel->Setup();
        controller->resultDisplay = panel;
        // Three units in a fixed order: index 0 is the party's member, and 1 and 2 are the rats.
        // Tests use these indices, and the target filter goes by the start of the name.
        for (const char* name : {"member", "rat a", "rat b"}) {
            eng::GameObject* unit = eng::GameObject::Create(name);
            unit->transform()->SetParent(units->transform(), false);
            controller->spawnedUnits.emplace_back(unit);
        }
        controller->partyObjects.push_back(controller->spawnedUnits[0]);
        controller->targetAll = true;
        controller->targetFilter = [](const eng::GameObject& unit) { return unit.name().starts_with("rat"); };
        // The states have to be registered before ChangeState can enter one of them.
        controller->RegisterStates();
        controller->started = true;
        controller->GetStateMachine()->ChangeState(EffectPreviewController::kWaitState);
        // Gives an offered effect once, with the id the test chose and fixed sound ids. With
        // nothing offered it returns no value and the controller goes on waiting.
        controller->effectSource = [this](bool) -> std::optional<EffectPreviewController::PreviewEffect> {
            if (!offered)
                return std::nullopt;
            EffectPreviewController::PreviewEffect effect;
            effect.effect = offered;
            effect.effectId = offeredId;
            effect.soundIdA = 200;
            effect.soundIdB = 201;
            // Without this the same effect would be offered again as soon as the controller is
            // back in the wait state.
            offered = nullptr;
            return effect;
        };
    }
    // An effect object: a root and, when it lingers, a child that stays until destroyed.
    eng::GameObject* MakeEffect(bool lingers) {
        eng::GameObject* effect = eng::GameObject::Create(lingers ? "lingering" : "brief");
        effect->AddComponent<game::EffectRoot>();
        effect->SetActive(false);
        (void)lingers;
        return effect;
    }
    // Updates the controller alone by the given time and runs no engine frame. Tests that need
    // objects to be removed do it themselves or call Frames as well.
    void Tick(float seconds = 0.1f) { controller->Tick(seconds); }

    eng::GameObject* stage = nullptr;
    eng::GameObject* effects = nullptr;
    eng::GameObject* units = nullptr;
    EffectPreviewController* controller = nullptr;
    PreviewResultPanel* panel = nullptr;
    eng::Ref<eng::GameObject> offered;
    std::int32_t offeredId = 1;
};

TEST_F(EffectPreviewTest, AnEffectThatLeavesNoChildGoesToTheResultsOnTheFirstUpdateAndBackToWaiting) {
    Tick();
    EXPECT_EQ(controller->CurrentState(), EffectPreviewController::kWaitState) << "nothing offered yet";
    offered = MakeEffect(false);
    Tick();
    ASSERT_EQ(controller->CurrentState(), EffectPreviewController::kPlayState);
    EXPECT_EQ(controller->launchedCount, 1);
    EXPECT_EQ(controller->soundIdA, 200);
    // false selects the second sound id: 201 comes from soundIdB, while soundIdA holds 200.
    EXPECT_EQ(controller->GetSoundId(false), 201);
    ASSERT_EQ(controller->targets.size(), 2u) << "both rats pass the target filter";
    // The copy under the effect parent is gone by the end of the frame: the next update finds no child.
    for (int i = effects->transform()->childCount() - 1; i >= 0; --i)
        eng::Object::DestroyImmediate(effects->transform()->GetChild(i)->gameObject());
    Tick();
    EXPECT_EQ(controller->CurrentState(), EffectPreviewController::kResultState);
    EXPECT_FALSE(controller->stopwatch->running);
    // The requests, one for each target, are already made on the update that enters the result
    // state.
    ASSERT_EQ(panel->popups.size(), 2u);
    // Without the battle's popup spawner the requests alone are shown: nothing to wait for.
    Tick();
    EXPECT_EQ(controller->CurrentState(), EffectPreviewController::kWaitState);
    EXPECT_EQ(controller->resultPassCount, 1);
}

TEST_F(EffectPreviewTest, AnExcludedEffectShowsNoNumbersAndReturnsToWaitingAtOnce) {
    // The id is the one the source handed over, so offeredId is set to the same 7 before the
    // effect is offered.
    controller->isExcludedEffect = [](std::int32_t id) { return id == 7; };
    offeredId = 7;
    offered = MakeEffect(false);
    Tick();
    for (int i = effects->transform()->childCount() - 1; i >= 0; --i)
        eng::Object::DestroyImmediate(effects->transform()->GetChild(i)->gameObject());
    // An ordinary effect would be in the result state after this update. This one is back in
    // waiting, with no popup asked for and no result pass counted.
    Tick();
    EXPECT_EQ(controller->CurrentState(), EffectPreviewController::kWaitState);
    EXPECT_TRUE(panel->popups.empty());
    EXPECT_EQ(controller->resultPassCount, 0);
}

TEST_F(EffectPreviewTest, AnEffectWithConditionRowsIsCutAfterFiveSecondsAndOthersRunOn) {
    for (const bool rows : {true, false}) {
        // rows is captured by value, so each round of the loop gives the controller a fixed answer
        // for any id.
        controller->hasConditionRows = [rows](std::int32_t) { return rows; };
        offered = MakeEffect(true);
        Tick();
        ASSERT_EQ(controller->CurrentState(), EffectPreviewController::kPlayState);
        // Ten seconds of frames of 0.1 s, or until the effect has gone.
        for (int frame = 0; frame < 100 && controller->CurrentState() == EffectPreviewController::kPlayState;
             ++frame) {
            Tick(0.1f);
            Frames(1);
        }
        if (rows) {
            EXPECT_EQ(controller->resultPassCount, 1) << "cut, then its numbers";
            // The clock moves in steps of 0.1 and has to pass 5, so the cut is due at about 5.1.
            // The upper bound leaves room for a few more steps and for rounding.
            EXPECT_GT(controller->stopwatch->elapsed, 5.0f);
            EXPECT_LT(controller->stopwatch->elapsed, 5.35f);
        } else {
            EXPECT_EQ(controller->CurrentState(), EffectPreviewController::kPlayState) << "still playing";
            // Its child is still under the effect parent after the same hundred frames, twice the
            // time limit of the other case.
            EXPECT_EQ(effects->transform()->childCount(), 1);
        }
    }
}

TEST_F(EffectPreviewTest, WithoutTargetAllTheFirstUnitPassingTheSecondFilterIsTheOnlyTarget) {
    controller->targetAll = false;
    // rat b is the last of the three units, so the test would notice if the controller simply took
    // the first unit or the first rat.
    controller->secondFilter = [](const eng::GameObject& unit) { return unit.name() == "rat b"; };
    offered = MakeEffect(false);
    Tick();
    ASSERT_EQ(controller->targets.size(), 1u);
    EXPECT_EQ(controller->targets[0]->name(), "rat b");
}

TEST_F(EffectPreviewTest, ResultModesGiveOneValueForEveryTargetOrAZero) {
    // The panel gets its targets directly, so this test needs no effect and no state change.
    panel->targets = {controller->spawnedUnits[1], controller->spawnedUnits[2]};
    for (std::int32_t mode = 0; mode < PreviewResultPanel::kModeCount; ++mode) {
        // Choosing a mode disables its own button and leaves the others enabled, so the disabled
        // one marks the current mode.
        panel->buttons[mode].onClick();
        for (std::int32_t i = 0; i < PreviewResultPanel::kModeCount; ++i)
            EXPECT_EQ(panel->buttons[i].interactable, i != mode) << "mode " << mode;
        EXPECT_EQ(panel->IsModeOne(), mode == 1);
        // Repeated because modes 0 and 1 give a value from a range; one pass would say little
        // about its ends.
        for (int pass = 0; pass < 20; ++pass) {
            // Emptied so that entries 0 and 1 are certain to come from this pass.
            panel->popups.clear();
            ASSERT_EQ(panel->ShowPopups(), 2);
            const auto& a = panel->popups[0].request;
            const auto& b = panel->popups[1].request;
            EXPECT_EQ(a.shownValue, b.shownValue) << "one value for the whole call";
            EXPECT_EQ(a.alternate, mode == 2);
            EXPECT_EQ(b.alternate, mode == 2);
            // Modes 0 and 1 show a number from 1 to 9999, never 0. The remaining modes show 0, and
            // only mode 2 sets the alternate flag.
            if (mode <= 1) {
                EXPECT_GE(a.shownValue, 1);
                EXPECT_LE(a.shownValue, 9999);
            } else {
                EXPECT_EQ(a.shownValue, 0);
            }
            EXPECT_EQ(a.object, controller->spawnedUnits[1].get());
        }
    }
    // The requests made here have no popup object, and a request without one counts as done.
    EXPECT_TRUE(panel->AllPopupsDone());
    // A popup object still alive keeps the panel waiting.
    panel->popups[0].popup = eng::GameObject::Create("popup");
    EXPECT_FALSE(panel->AllPopupsDone());
    // A destroyed popup counts as done even though its request is still in the list.
    eng::Object::DestroyImmediate(panel->popups[0].popup.get());
    EXPECT_TRUE(panel->AllPopupsDone());
}

// A button prefab of three buttons with their labels.
class EffectButtonListTest : public EngineTest {
protected:
    // Button and label i share one child object, so the same index in both lists means the same
    // slot. The prefab itself isn't under parent, so the children counted there are the list's
    // copies.
    EffectButtonListTest() {
        prefab = eng::GameObject::Create("buttons");
        auto* slots = prefab->AddComponent<game::EffectButtonSlots>();
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* button = eng::GameObject::Create("button");
            button->transform()->SetParent(prefab->transform(), false);
            slots->buttons.emplace_back(button->AddComponent<eng::Button>());
            slots->labels.emplace_back(button->AddComponent<eng::Text>());
        }
        parent = eng::GameObject::Create("parent");
        list.buttonPrefab = prefab;
        list.parent = parent->transform();
    }
    eng::GameObject* prefab = nullptr;
    eng::GameObject* parent = nullptr;
    game::EffectButtonList list;
};

TEST_F(EffectButtonListTest, MoreButtonsThanThePrefabHoldsStartAgainAtTheFirstOfANewCopy) {
    std::vector<int> clicked;
    // i is captured by value, so each callback keeps the number of its own entry.
    for (int i = 1; i <= 5; ++i)
        list.AddButton([&clicked, i] { clicked.push_back(i); }, "entry " + std::to_string(i));
    // The full copy is gone only once a frame has passed, so the children are counted after it.
    Frames(1);
    ASSERT_EQ(parent->transform()->childCount(), 1) << "the full copy was destroyed";
    const game::EffectButtonSlots& slots = *list.slots;
    // Entries 1 to 3 filled the first copy. Entry 4 started a new one at slot 0 and entry 5 took
    // slot 1, so the next free slot is 2.
    EXPECT_EQ(list.nextIndex, 2);
    EXPECT_EQ(slots.labels[0]->text(), "entry 4");
    EXPECT_EQ(slots.labels[1]->text(), "entry 5");
    EXPECT_TRUE(slots.buttons[1]->gameObject()->activeSelf() && slots.buttons[1]->enabled());
    // A button is shown only when its object is active and the button is enabled; either one being
    // off counts as hidden.
    EXPECT_FALSE(slots.buttons[2]->enabled() && slots.buttons[2]->gameObject()->activeSelf())
        << "the third button of the new copy stays hidden";
    // Slot 0 belonged to entry 1 in the first copy. Only entry 4's callback may run now.
    slots.buttons[0]->onClick.Invoke();
    EXPECT_EQ(clicked, std::vector<int>{4});
    // Clearing also sets the next slot back to 0, so a later entry starts again at the first
    // button.
    list.Clear();
    Frames(1);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_EQ(list.nextIndex, 0);
}

// The pairs are a column and its value, numbers first and texts second. The enemy's column 5 holds
// 3 and is matched against column 0 of the other table. match and later both have 3 there, and the
// earlier one in the list wins.
TEST(EffectListLoaderLabelTest, TheSecondTextComesFromTheFirstMatchAndIsEmptyWithoutOne) {
    const auto record = master_test::MakeRecord<game::EnemyRecord>({{0, 12}, {5, 3}}, {{0, "Flare"}});
    const auto match = master_test::MakeRecord<game::Table18Record>({{0, 3}}, {{1, "fire"}});
    const auto later = master_test::MakeRecord<game::Table18Record>({{0, 3}}, {{1, "later"}});
    const auto other = master_test::MakeRecord<game::Table18Record>({{0, 4}}, {{1, "other"}});
    EXPECT_EQ(game::EffectListLoader::LabelOf(*record, {other.get(), match.get(), later.get()}),
              "#12 Flare (fire)");
    // Without a match the brackets stay, with nothing between them; an empty list gives the same
    // label.
    EXPECT_EQ(game::EffectListLoader::LabelOf(*record, {other.get()}), "#12 Flare ()");
    EXPECT_EQ(game::EffectListLoader::LabelOf(*record, {}), "#12 Flare ()");
}

}  // namespace

// The group formation panel base: the slot-index rule, the availability test, the copy of the initial
// formation and the requested-state step.

#include "game/ui/panels/StatusPanelController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "support/EngineTest.h"

namespace {

using game::StatusPanelController;
using Slots = StatusPanelController::SlotList;

// A panel that fills its three groups with four zeros, logs its state actions and can request a state from
// an update.
class LoggingPanel final : public StatusPanelController {
public:
    std::vector<std::string> log;
    // A negative value asks for nothing; otherwise each update asks for this state again.
    std::int32_t requestFromUpdate = -1;

    void Setup(Characters characterList, std::int32_t groups, ConfirmCallback confirm,
               std::function<void()> cancel, std::optional<InitialGroups> formation, bool mode) override {
        // The slots are filled before the base Setup, which copies the formation into them by
        // position. The base does not size them: a list left empty makes slot access throw.
        for (SlotList* slots : {&groupSlots1, &groupSlots2, &groupSlots3})
            slots->assign(kSlotsPerGroup, 0);
        StatusPanelController::Setup(std::move(characterList), groups, std::move(confirm), std::move(cancel),
                                     std::move(formation), mode);
    }

protected:
    void OnInit() override { log.push_back("init"); }
    void EnterState(std::int32_t state) override { log.push_back("enter " + std::to_string(state)); }
    void UpdateState(std::int32_t state) override {
        log.push_back("update " + std::to_string(state));
        // Asking from inside an update is the case of interest: the change has to wait until the
        // update is over.
        if (requestFromUpdate >= 0)
            RequestState(requestFromUpdate);
    }
    void ExitState(std::int32_t state) override { log.push_back("exit " + std::to_string(state)); }
};

class StatusPanelControllerTest : public EngineTest {
protected:
    LoggingPanel* MakePanel() {
        auto* made = eng::GameObject::CreateUI("Panel")->AddComponent<LoggingPanel>();
        // Init already enters state 0, so a new panel's log starts with "init" and "enter 0".
        made->Init();
        return made;
    }
};

// Take pair = index / 2. The group is pair % groups + 1 and the position is pair / groups * 2 +
// index % 2. Index 5 with two groups is pair 2: group 1, position 3. Index 8 with three is pair 4:
// group 2, position 2. An index past the last slot (9 with two groups, 14 with three) gives the
// last group's position 3, and a group count outside 1 to 3 gives group 1, position 0.
TEST(StatusPanelSlots, PairsOfIndicesAreDealtToTheGroupsInTurn) {
    struct Case {
        std::int32_t groups;
        std::int32_t index;
        std::int32_t group;
        std::int32_t position;
    };
    for (const Case& c : {Case{2, 5, 1, 3}, Case{2, 6, 2, 2}, Case{2, 4, 1, 2}, Case{2, 3, 2, 1},
                          Case{2, 9, 2, 3}, Case{3, 10, 3, 2}, Case{3, 7, 1, 3}, Case{3, 8, 2, 2},
                          Case{3, 14, 3, 3}, Case{1, 3, 1, 3}, Case{0, 6, 1, 0}, Case{4, 2, 1, 0}}) {
        const std::int32_t group = StatusPanelController::GroupOfSlot(c.groups, c.index);
        EXPECT_EQ(group, c.group) << c.groups << " groups, index " << c.index;
        EXPECT_EQ(StatusPanelController::PositionOfSlot(c.groups, group, c.index), c.position)
            << c.groups << " groups, index " << c.index;
    }
}

TEST_F(StatusPanelControllerTest, AFormationIsAvailableWhenEveryGroupInUseHoldsACharacter) {
    LoggingPanel* panel = MakePanel();
    // An id of 0 marks a free slot, so one other id anywhere in the group is enough.
    panel->groupSlots1 = {0, 7, 0, 0};
    panel->groupSlots2 = {0, 0, 0, 0};
    EXPECT_FALSE(panel->IsAvailable(2));
    EXPECT_TRUE(panel->IsAvailable(1));
    panel->groupSlots2 = {0, 0, 0, 3};
    EXPECT_TRUE(panel->IsAvailable(2));
    EXPECT_FALSE(panel->IsAvailable(3)) << "an empty group 3 holds none";
    // With no group in use there is none that could lack a character.
    EXPECT_TRUE(panel->IsAvailable(0));

    // No character counts as placed, so callers get true for null.
    EXPECT_TRUE(panel->IsInAnyGroup(nullptr));
    game::CharacterSaveBlock block;
    block.Id = 3;
    const game::OwnedCharacter placed(block);
    // The block is changed before either character is tested, so placed has to keep its own id of
    // 3, which is in group 2, while 9 is in no group.
    block.Id = 9;
    const game::OwnedCharacter outside(block);
    EXPECT_TRUE(panel->IsInAnyGroup(&placed));
    EXPECT_FALSE(panel->IsInAnyGroup(&outside));

    panel->groupSlots3.clear();
    // Index 4 with three groups is pair 2, the first position of group 3, whose list has just been
    // emptied.
    EXPECT_THROW(panel->GetSlot(3, 4), eng::IndexOutOfRangeException) << "a group whose slots are not filled";
    // Index 6 with two groups is pair 3: group 2, position 2. Writing and reading use the same
    // rule.
    panel->SetSlot(2, 6, 12);
    EXPECT_EQ(panel->groupSlots2[2], 12);
    EXPECT_EQ(panel->GetSlot(2, 6), 12);
}

TEST_F(StatusPanelControllerTest, SetupCopiesAtMostFourIdsIntoEachGroupInUse) {
    LoggingPanel* panel = MakePanel();
    const StatusPanelController::InitialGroups three{{10, {1, 2}}, {20, {3}}, {30, {4}}};
    panel->Setup({}, 1, nullptr, nullptr, three, false);
    // A list shorter than four leaves the remaining slots at the zeros they were filled with.
    EXPECT_EQ(panel->groupSlots1, (Slots{1, 2, 0, 0}));
    EXPECT_EQ(panel->groupSlots2, (Slots{0, 0, 0, 0})) << "one group in use copies only the first entry";
    // The search covers the whole formation, not only the groups in use: 4 belongs to the third
    // entry, which was not copied.
    EXPECT_TRUE(panel->IsInInitialGroups(4));
    EXPECT_FALSE(panel->IsInInitialGroups(5));

    // A five-id list keeps four, and a group the formation has no entry for stays empty.
    panel->Setup({}, 3, nullptr, nullptr, StatusPanelController::InitialGroups{{1, {5, 6, 7, 8, 9}}}, true);
    EXPECT_EQ(panel->groupSlots1, (Slots{5, 6, 7, 8}));
    EXPECT_EQ(panel->groupSlots2, (Slots{0, 0, 0, 0}));
    EXPECT_EQ(panel->groupSlots3, (Slots{0, 0, 0, 0}));
    EXPECT_TRUE(panel->modeFlag);

    panel->Setup({}, 2, nullptr, nullptr, std::nullopt, false);
    // 5 was in the formation of the Setup before, so a Setup without one has to drop the old
    // formation.
    EXPECT_FALSE(panel->IsInInitialGroups(5)) << "no formation: nothing is initial";
    EXPECT_EQ(panel->CurrentState(), StatusPanelController::kOpenState);
}

TEST_F(StatusPanelControllerTest, ARequestTakesEffectAtTheEndOfTheTickAndASuspendedPanelRunsNothing) {
    LoggingPanel* panel = MakePanel();
    EXPECT_EQ(panel->log, (std::vector<std::string>{"init", "enter 0"}));
    panel->Setup({}, 1, nullptr, nullptr, std::nullopt, false);
    // Removes what Init and Setup logged, so the lists below hold the ticks' actions alone.
    panel->log.clear();

    panel->requestFromUpdate = 1;
    panel->Tick();
    EXPECT_EQ(panel->log, (std::vector<std::string>{"update 1"})) << "its own state: no change";
    panel->log.clear();
    panel->requestFromUpdate = 4;
    panel->Tick();
    // The update finishes first, then the old state is left and the new one entered, within one
    // tick.
    EXPECT_EQ(panel->log, (std::vector<std::string>{"update 1", "exit 1", "enter 4"}));
    EXPECT_EQ(panel->previousState, 1);
    EXPECT_EQ(panel->CurrentState(), 4);

    panel->log.clear();
    panel->isSuspended = true;
    // The panel would still ask for state 4 from an update, so an empty log shows that no update
    // ran.
    panel->Tick();
    EXPECT_TRUE(panel->log.empty());

    panel->requestFromUpdate = -1;
    // SetState changes the state directly, without a tick, and so works while the panel is
    // suspended. What it logs is cleared before the check.
    panel->SetState(StatusPanelController::kHoldState);
    panel->log.clear();
    panel->isSuspended = false;
    panel->Tick();
    EXPECT_TRUE(panel->log.empty()) << "the hold state has no actions";
    // A state number outside the known ones is refused with an exception.
    EXPECT_THROW(panel->SetState(13), std::exception);
}

TEST_F(StatusPanelControllerTest, TheCoversOfTheGroupsLeftOutShow) {
    eng::GameObject* a = eng::GameObject::CreateUI("A");
    eng::GameObject* b = eng::GameObject::CreateUI("B");
    eng::GameObject* c = eng::GameObject::CreateUI("C");
    struct Case {
        std::int32_t groups;
        bool a, b, c;
    };
    // A cover shows when its group's number is above the count. The same three objects serve each
    // case, so covers must also be hidden again: B is shown for one group and hidden for two.
    for (const Case& k : {Case{1, false, true, true}, Case{2, false, false, true},
                          Case{3, false, false, false}, Case{0, true, true, true}}) {
        StatusPanelController::ShowGroupCovers(k.groups, a, b, c);
        EXPECT_EQ(a->activeSelf(), k.a) << k.groups;
        EXPECT_EQ(b->activeSelf(), k.b) << k.groups;
        EXPECT_EQ(c->activeSelf(), k.c) << k.groups;
    }
    // Covers may be missing; those given are still handled.
    EXPECT_NO_THROW(StatusPanelController::ShowGroupCovers(2, nullptr, b, nullptr));
}

TEST_F(StatusPanelControllerTest, TheRecordAreaNeedsAConditionDisplayAndEmptiesItsLabelsForNoCharacter) {
    std::vector<eng::Text*> labels;
    for (int i = 0; i < 8; ++i) {
        labels.push_back(eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>());
        // The old text makes it visible whether a label was written to at all.
        labels.back()->set_text("old");
    }
    auto show = [&labels](game::OwnedCharacter* character, game::ConditionDisplay* display) {
        StatusPanelController::ShowRecord(character, display, labels[0], labels[1], labels[2], labels[3],
                                          labels[4], labels[5], labels[6], labels[7]);
    };
    game::CharacterSaveBlock block;
    block.Id = 1;
    block.Name = "Ada";
    game::OwnedCharacter ada{block};
    // The display is required even when the character is there, and it has to be checked before
    // the first label changes.
    EXPECT_THROW(show(&ada, nullptr), eng::NullReferenceException);
    EXPECT_EQ(labels[0]->text(), "old") << "nothing written before the error";

    // No character: the display (never shown here) is left alone and the labels are emptied.
    auto* display = eng::GameObject::CreateUI("Conditions")->AddComponent<game::ConditionDisplay>();
    show(nullptr, display);
    for (int i : {0, 2, 3, 4, 5, 6, 7})
        EXPECT_EQ(labels[i]->text(), "") << i;
}

}  // namespace

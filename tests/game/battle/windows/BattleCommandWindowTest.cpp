/*
 * Drives the battle command window from the command list through its item, equipment, technique,
 * reel, direction-entry and target states, and checks what it submits. A typical test makes its
 * records, opens the input for party[0] with Begin, puts one command under the cursor with Choose,
 * then clicks buttons and steps frames. Many state changes are requests that a later UpdateFrame
 * applies, so a Step often stands between a click and the check; Close and a submission act at
 * once. Orders arrive in `submitted`, one list per submission, and `sounds` tells a decision, 2,
 * from a refusal, 4. Providers put in the service hub change which paths are offered.
 */
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/ui/panels/RecordListButton.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/windows/BattleCommandEntryList.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "game/battle/windows/EquipSlotRow.h"
#include "game/battle/windows/EquipSlotRowView.h"
#include "game/battle/windows/EquipmentChangeWindow.h"
#include "game/battle/windows/EquipmentChangeWindowView.h"
#include "game/battle/windows/HudTestSupport.h"
#include "game/battle/windows/TargetTestSupport.h"
#include "game/battle/windows/TechniqueListWindow.h"
#include "game/battle/windows/WindowTestSupport.h"
#include "game/data/hooks/CommandListProvider.h"
#include "game/data/hooks/EntryIconRule.h"
#include "game/data/hooks/EntryIconRuleProvider.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/MemberFilterProvider.h"
#include "game/data/hooks/ReelRules.h"
#include "game/data/hooks/ReelRulesProvider.h"
#include "game/data/hooks/ResultFilterProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/panels/CostEntryRow.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using game::BattleCommandWindow;
using game::BattleHudWindow;
using ActionList = BattleCommandWindow::ActionList;
using WindowUnits = std::vector<game::BattleUnit*>;

// The HUD with its command window built from plain parts and stand-in sub-windows, set up, with the sample
// party (Ada acting) and three foes in its panels; sounds and submissions are recorded.
class BattleCommandWindowTest : public window_test::WindowTest {
protected:
    // The lookup given to MakeHud reads `records` when it is called, so ids that a test adds after
    // the set-up can still be found. The wait is bounded at 80 frames, and a fatal assertion in
    // SetUp keeps the test body from running on an unfinished window. Panels and inventory come
    // last because they need the command window, which is reached through the finished HUD.
    void SetUp() override {
        WindowTest::SetUp();
        cursor_test::LoadCursors(host, loader);
        game::ConfigManager::Instance().SetSwitch2(false);
        AddFoe(1, 0);
        AddFoe(2, 1);
        AddFoe(3, 2);
        hud = hud_test::MakeHud(nullptr, &sounds, [this](std::int32_t id) { return records.Find(id); });
        hud->SetSubmitCallback([this](const ActionList& actions) { submitted.push_back(actions); });
        for (int frame = 0; frame < 80 && !hud->IsSetUp(); ++frame)
            Frames(1);
        ASSERT_TRUE(hud->IsSetUp());
        window = hud->commandWindow.get();
        ASSERT_NE(window, nullptr);
        window->RefreshPanels(Party(), Foes(), Foes());
        window->inventory = {Item(1, 3), Item(2, 2)};
    }

    // The HUD is updated by hand before the host runs its frame, so a request made by a click is
    // handled first and coroutines advance after it. Tests rely on the number of steps: a
    // technique command needs two to reach its target, one to enter the choice and one for the
    // choice to report.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            hud->UpdateFrame();
            Frames(1);
        }
    }
    // Ada's command input opened and settled in the command list.
    void Begin() {
        // A failed ASSERT in this helper ends only the helper; the calling test goes on. Callers
        // therefore check the state again after their own steps.
        hud->BeginCommandInput(party[0].get(), {}, -1);
        Step(2);
        ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kCommandList);
    }
    // The command shown first on the list's page and taken as usable (the fixture commands are not
    // checked against the command rules here), then the decide input on it.
    void Choose(const game::MasterRecord* command) {
        // The order counts: the usable flag is set on the buttons that RestartPage leaves behind,
        // and the click then acts on the first of them. A null command takes the same path but is
        // not marked usable, which gives the case of no command under the cursor.
        window->commandList->page1 = {command};
        window->commandList->RestartPage();
        if (command != nullptr && !window->commandList->buttons.empty())
            window->commandList->buttons[0]->SetUsable(true);
        window->confirmButton->Click();
    }
    void Confirm() { window->confirmButton->Click(); }
    void Back() { window->parts->backButton->Click(); }
    // One id picks both records, so it needs a content record and an item record in the sample
    // data. Each call makes a new object, so two items with the same id count their pending picks
    // separately.
    BattleCommandWindow::Entry Item(int id, int count) const {
        return std::make_shared<game::OwnedItem>(data->Get<game::ContentRecord>(id),
                                                 data->Get<game::ItemRecord>(id), count);
    }
    hud_test::StandInTechniqueWindow& Technique() const {
        // The cast is unchecked and holds only while the window from MakeHud is in place. A test
        // that assigns another technique window, as the one with TechniqueListWindow does, must
        // not call this afterwards.
        return static_cast<hud_test::StandInTechniqueWindow&>(*window->techniqueWindow);
    }

    target_test::Records records;
    BattleHudWindow* hud = nullptr;
    BattleCommandWindow* window = nullptr;
    std::vector<std::int32_t> sounds;
    // One element per submission, each holding the actions of that order. A command with two picks
    // therefore gives one element with two actions, not two elements.
    std::vector<ActionList> submitted;
};

TEST_F(BattleCommandWindowTest, TheSetUpRunsOverFramesAndEndsClosedAndCloseActsAtOnce) {
    // A fresh HUD: nothing is set up after one frame, the window rests in state 0 at the end.
    BattleHudWindow* other = hud_test::MakeHud(nullptr, nullptr, nullptr);
    Frames(2);
    // After two frames the command window object exists but still reports that it is not set up,
    // so a non-null pointer alone does not tell that the window can be used.
    EXPECT_FALSE(other->IsSetUp());
    ASSERT_NE(other->commandWindow.get(), nullptr);
    EXPECT_FALSE(other->commandWindow->IsSetUp());
    for (int frame = 0; frame < 80 && !other->IsSetUp(); ++frame)
        Frames(1);
    ASSERT_TRUE(other->IsSetUp());
    EXPECT_TRUE(other->commandWindow->HasState());
    EXPECT_EQ(other->commandWindow->CurrentState(), BattleCommandWindow::kClosed);

    Begin();
    // A request waits until the next UpdateFrame. Close therefore has to do two things: go to
    // kClosed at once and drop the request. If it did only the first, the UpdateFrame below would
    // open the entry list in a closed window.
    window->requestedState = BattleCommandWindow::kEntryList;
    window->Close();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kClosed);
    window->UpdateFrame();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kClosed) << "the earlier request does not survive";
}

TEST_F(BattleCommandWindowTest, RefreshPanelsLeavesThePanelsAloneWhileASubWindowCoversThem) {
    Begin();
    const WindowUnits two = {party[0].get(), party[1].get()};
    // In each of these four states a sub-window is open. The panel holds the four party members
    // from the start, so a refresh with `two` that got through would leave 2 instead of 4. Back in
    // the command list the same call does get through, which shows that the refresh is held off by
    // the state and not by its arguments.
    for (std::int32_t state : {2, 4, 7, 8}) {
        window->RefreshPanels(Party(), Foes(), Foes());
        window->requestedState = state;
        window->UpdateFrame();
        ASSERT_EQ(window->CurrentState(), state);
        window->RefreshPanels(two, Foes(), Foes());
        EXPECT_EQ(window->partyPanel->members.size(), 4u) << "state " << state;
    }
    window->requestedState = BattleCommandWindow::kCommandList;
    window->UpdateFrame();
    window->RefreshPanels(two, Foes(), Foes());
    EXPECT_EQ(window->partyPanel->members, two);
}

TEST_F(BattleCommandWindowTest, AListCommandOfStyleOneOpensItsEntryListWhenMemoryIsOffWhateverIsRemembered) {
    // In the records.Command calls the fourth argument is the number of picks and the fifth the id
    // of the linked ability, 0 where a test links none. After a 2 in second place, a third
    // argument of 1 leads to the item list and 0 to the technique window.
    const game::MasterRecord* items = records.Command(300, 2, 1, 1, 0);
    // A remembered sub-window of 1 means the equipment slots, the same value that pressing the
    // switch writes. With the memory switched off in the set-up, the item list has to open in
    // spite of it.
    party[0]->GetCharacter()->GetCursorMemory().SetSubWindow(300, 1);
    Begin();
    Choose(items);
    Step();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kEntryList);

    game::ConfigManager::Instance().SetSwitch2(true);
    // The memory is written again so that the second run does not depend on what the first left in
    // it. Closing the window and cancelling the input put both window and HUD back to rest before
    // Begin opens them anew.
    party[0]->GetCharacter()->GetCursorMemory().SetSubWindow(300, 1);
    window->Close();
    hud->CancelCommandInput();
    Begin();
    Choose(items);
    Step();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kEquipmentSlots) << "memory on follows the memory";
}

TEST_F(BattleCommandWindowTest,
       TheEntryListHoldsTheUsableItemsInTheTrackedOrderAndAsksTheFilterForTheSwitch) {
    // Items without a copy left are not offered; the user data's tracked ids lead.
    window->inventory = {Item(1, 3), Item(2, 2), Item(3, 0)};
    // Item 3 drops out because its count is 0, and the tracked id 2 moves ahead of the untracked
    // 1. An inventory in the order 1, 2, 3 is thus listed as 2, 1.
    game::UserDataManager::Instance().GetTrackedIds() = {2};
    const game::MasterRecord* items = records.Command(300, 2, 1, 1, 0);
    Begin();
    Choose(items);
    Step();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kEntryList);
    std::vector<std::int32_t> listed;
    for (const auto& entry : window->listWindow->entries)
        listed.push_back(entry->GetId());
    EXPECT_EQ(listed, (std::vector<std::int32_t>{2, 1}));
    EXPECT_TRUE(window->parts->bFrame->activeSelf()) << "the switch to the equipment window";

    // A member filter that refuses the switch (rule kind 3) hides it.
    struct NoSwitch : game::MemberFilterProvider {
        std::int32_t VariantId() const override { return 0; }
        bool AllowsAction(std::int32_t kind, std::int32_t) const override { return kind != 3; }
    };
    game::ServiceHub::Instance().InstallProvider(std::make_shared<NoSwitch>());
    // The filter was installed while the list was open, so the test goes back and chooses the
    // command again to enter the list anew. Kinds other than 3 stay allowed, and the list itself
    // still opens.
    Back();
    Step();
    Choose(items);
    Step();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kEntryList);
    EXPECT_FALSE(window->parts->bFrame->activeSelf());
}

TEST_F(BattleCommandWindowTest, TheEquipmentSwitchOpensTheSlotsForTheMemberAndTheirDecideListsTheSlotsItems) {
    const game::MasterRecord* items = records.Command(300, 2, 1, 1, 0);
    Begin();
    Choose(items);
    Step();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kEntryList);
    game::EquipmentChangeWindow* equipment = window->equipmentWindow.get();
    ASSERT_NE(equipment, nullptr) << "the assembly makes the equipment window";
    EXPECT_EQ(equipment->CurrentState(), game::EquipmentChangeWindow::kClosed);

    // Pressing the switch also stores 1 for command 300 in the member's cursor memory, even though
    // the memory is switched off here. The setting governs whether the value is followed, not
    // whether it is written.
    window->parts->bButton->Click();
    Step();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kEquipmentSlots);
    EXPECT_EQ(equipment->CurrentState(), game::EquipmentChangeWindow::kOpen);
    EXPECT_EQ(equipment->actor, party[0].get());
    EXPECT_TRUE(equipment->view->root->activeSelf());
    EXPECT_EQ(party[0]->GetCharacter()->GetCursorMemory().SubWindows().at(300), 1);

    // A tap on the second row moves there, the confirm button decides it: the list of slot kind 2.
    equipment->slotRows[1]->view->buttonFrame->Click();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kEquipmentSlots);
    Confirm();
    Step();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kEquipmentItems);
    // Row index 1 stands for slot kind 2, so index and kind must not be mixed up. Deciding closes
    // the equipment window and empties its decide action, which leaves the closed window with no
    // callback to run while the item list is open.
    EXPECT_EQ(window->chosenSlotKind, 2);
    EXPECT_EQ(equipment->CurrentState(), game::EquipmentChangeWindow::kClosed);
    EXPECT_FALSE(equipment->decideAction);

    // Back to the slots (open again, on row 0 with the cursor memory off), then to the commands (closed).
    Back();
    Step();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kEquipmentSlots);
    EXPECT_EQ(equipment->CurrentState(), game::EquipmentChangeWindow::kOpen);
    EXPECT_EQ(equipment->cursor->Index(), 0);
    // Back from the slots leads to the command list, not to the entry list where the switch was
    // pressed.
    Back();
    Step();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kCommandList);
    EXPECT_EQ(equipment->CurrentState(), game::EquipmentChangeWindow::kClosed);
    EXPECT_FALSE(equipment->view->root->activeSelf());
}

TEST_F(BattleCommandWindowTest, ATechniqueCommandOfTwoPicksSubmitsBothActionsInOneList) {
    const game::MasterRecord* technique = records.Target(3, 0, 6);
    const game::MasterRecord* command = records.Command(301, 2, 0, 2, 0);
    Begin();
    Technique().toChoose = {technique};
    Choose(command);
    Step(2);  // state 4, then the technique reports
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kTechniqueTarget);
    Step();
    Confirm();  // the first foe
    EXPECT_TRUE(submitted.empty());
    // The first target completes one pick of two, so the action is kept and nothing is submitted
    // yet. Three steps then open the technique choice again, let it report and settle in the
    // target state. The second confirm sends both actions together, each with the same actor,
    // target and source command.
    Step(3);
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kTechniqueTarget) << "the technique opened again";
    EXPECT_EQ(Technique().opened, 2);
    Confirm();
    ASSERT_EQ(submitted.size(), 1u);
    ASSERT_EQ(submitted[0].size(), 2u);
    for (const auto& action : submitted[0]) {
        EXPECT_EQ(action->actor, party[0].get());
        EXPECT_EQ(action->targets, WindowUnits{foes[0].get()});
        EXPECT_EQ(action->sourceRecord, command);
    }
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kClosed);
    Step();
    EXPECT_EQ(hud->CurrentState(), 0);
}

// The member's entries of any command are the given records.
class GivenEntries final : public game::CommandListProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool TestId(std::int32_t) const override { return true; }
    // Each call makes new pairs around the same record pointers, so entries from two calls are
    // different objects that lead to the same command.
    EntryList GetCommands(const game::MasterRecord*) const override {
        EntryList list;
        for (const game::CommandRecord* record : entries)
            list.push_back(std::make_shared<game::IdPairRecord>(record, nullptr, 0));
        return list;
    }
    std::vector<const game::CommandRecord*> entries;
};

TEST_F(BattleCommandWindowTest, TheTechniqueListWindowHandsTheDecidedEntryOnAndHidesWhenTheTargetIsChosen) {
    // Ada's one technique of the command, aimed at a foe.
    const game::MasterRecord* technique = records.Keep<game::CommandRecord>({{0, 1230}, {7, 0}, {18, 3}});
    auto entries = std::make_shared<GivenEntries>();
    // Keep made this object as a CommandRecord, so casting the base pointer back down is valid. A
    // record made as another type must not be put in this list.
    entries->entries = {static_cast<const game::CommandRecord*>(technique)};
    game::ServiceHub::Instance().InstallProvider(entries);
    eng::GameObject* root = hud_test::Child(window->gameObject(), "Techniques");
    game::SlotAssignView::Build(root);
    auto* list = root->AddComponent<game::BattleCommandEntryList>();
    list->view = root->GetComponent<game::SlotAssignView>();
    list->content = hud_test::Child(root, "Content");
    list->cursorParent = hud_test::Child(root, "Cursors");
    list->rowFactory = [](eng::GameObject* parent) {
        eng::GameObject* row = hud_test::Child(parent, "Row");
        game::CostEntryRow::Build(row);
        return row->GetComponent<game::CostEntryRow>();
    };
    auto* techniques = root->AddComponent<game::TechniqueListWindow>();
    // The order matters: the entry list is joined before SetupRoutine starts, and the command
    // window receives the technique window only once that routine has finished, so it does not
    // open one that is still being set up.
    techniques->entryList = list;
    const eng::Coroutine setup = techniques->StartCoroutine(techniques->SetupRoutine());
    for (int frame = 0; frame < 30 && !setup.IsFinished(); ++frame)
        Frames(1);
    ASSERT_TRUE(setup.IsFinished());
    window->techniqueWindow = techniques;

    const game::MasterRecord* command = records.Command(320, 2, 0, 1, 0);
    Begin();
    Choose(command);
    Step(2);
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kTechniqueChoice);
    EXPECT_EQ(list->CurrentState(), 1) << "the list browses the member's entries";
    ASSERT_EQ(list->Entries().size(), 1u);
    Confirm();  // the entry under the cursor
    // No step stands between the confirm and this check. Within the click the list hands its
    // record on, the window moves to the target state and the list closes to state 0.
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kTechniqueTarget);
    EXPECT_EQ(techniques->chosenRecords, game::TechniqueWindow::RecordList{technique});
    EXPECT_EQ(list->CurrentState(), 0) << "the list closed with the technique state";
    Step();
    Confirm();  // the first foe
    ASSERT_EQ(submitted.size(), 1u);
    ASSERT_EQ(submitted[0].size(), 1u);
    const auto& action = submitted[0][0];
    // The two records of an action play different parts: sourceRecord is the command chosen in the
    // command list, 320, while `commands` carries the technique picked under it, 1230.
    EXPECT_EQ(action->sourceRecord, command);
    EXPECT_EQ(action->targets, WindowUnits{foes[0].get()});
    ASSERT_NE(action->commands, nullptr);
    EXPECT_EQ(*action->commands, game::BattleAction::CommandList{technique});
}

TEST_F(BattleCommandWindowTest, CommandsWhosePickCountIsZeroOrBelowCompleteAfterOnePick) {
    struct Case {
        std::int32_t picks;
    };
    // After one pick the number taken is 1, which equals neither 0 nor -2. A completion test for
    // equality would reopen the technique choice without end, so the count has to be met or
    // passed. The command ids come to 310 - 0 = 310 and 310 - (-2) = 312, which keeps the two
    // records apart.
    for (const Case c : {Case{0}, Case{-2}}) {
        submitted.clear();
        const game::MasterRecord* command = records.Command(310 - c.picks, 2, 0, c.picks, 0);
        Begin();
        Technique().toChoose = {records.Target(3, 0, 6)};
        Choose(command);
        Step(3);
        ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kTechniqueTarget) << c.picks;
        Confirm();
        ASSERT_EQ(submitted.size(), 1u) << c.picks;
        EXPECT_EQ(submitted[0].size(), 1u);
        // This step brings the HUD back to idle after the submission, so the next case begins from
        // rest.
        Step();
    }
}

TEST_F(BattleCommandWindowTest, AMultiPickListReopensUntilItsPicksAreTakenThenBackWalksOneLevelAtATime) {
    const game::MasterRecord* ability = records.Target(3, 0, 505);
    const game::MasterRecord* command = records.Command(320, 2, 1, 3, ability->GetId());
    Begin();
    Choose(command);
    Step();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kEntryList);
    // An Entry is a shared pointer, so `herb` is the very object on which the window counts. Its
    // stock of 3 covers the three picks of the command. The pending count rises inside
    // OnEntryChosen, before the step that changes the state: after 1 and 2 the list opens again,
    // and at 3 the target state follows.
    const BattleCommandWindow::Entry herb = window->inventory[0];
    window->OnEntryChosen(herb);
    Step();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kEntryList);
    window->OnEntryChosen(herb);
    Step();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kEntryList);
    EXPECT_EQ(herb->GetPendingCount(), 2);
    window->OnEntryChosen(herb);
    EXPECT_EQ(herb->GetPendingCount(), 3);
    Step();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kEntryTarget);

    // Back from the target gives up all three picks together and not just the last, so the list
    // starts again from none. The second Back then has nothing left to clear and goes on to the
    // command list.
    Back();
    Step();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kEntryList);
    EXPECT_EQ(herb->GetPendingCount(), 0) << "backing out clears the picks";
    EXPECT_TRUE(window->chosenEntries.empty());
    Back();
    Step();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kCommandList);
    EXPECT_TRUE(submitted.empty());
}

TEST_F(BattleCommandWindowTest, AnEntryTargetSubmitsOneItemActionWithTheChosenEntries) {
    const game::MasterRecord* ability = records.Target(1, 1, 3);
    const game::MasterRecord* command = records.Command(330, 2, 1, 1, ability->GetId());
    Begin();
    Choose(command);
    Step();
    // With a pick count of 1 this single call completes the choice, so the steps that follow lead
    // to the target state and not back to the list.
    window->OnEntryChosen(window->inventory[1]);
    Step(2);
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kEntryTarget);
    Confirm();  // one party member: Ada
    ASSERT_EQ(submitted.size(), 1u);
    ASSERT_EQ(submitted[0].size(), 1u);
    const game::BattleAction& action = *submitted[0][0];
    EXPECT_EQ(action.targets, WindowUnits{party[0].get()});
    ASSERT_EQ(action.usedItems->size(), 1u);
    // This compares shared pointers: the action has to carry the inventory's own object. A copy
    // with the same id and count would fail here.
    EXPECT_EQ((*action.usedItems)[0], window->inventory[1]);
}

TEST_F(BattleCommandWindowTest, ACommandAimingAtTheActorSubmitsAtOnceAndTheHudGoesBackToIdle) {
    // The first argument of records.Target is the target kind, and kind 5 resolves to the actor.
    // There is nothing to aim at, so the order is submitted within Choose, before any step. The
    // HUD follows in the step after it, when it hides the marker and lets go of the acting unit.
    const game::MasterRecord* command = records.Command(340, 1, 0, 0, records.Target(5, 1, 6)->GetId());
    Begin();
    EXPECT_TRUE(hud->unitMarkerShown);
    EXPECT_EQ(hud->GetActingUnit(), party[0].get());
    Choose(command);
    ASSERT_EQ(submitted.size(), 1u);
    ASSERT_EQ(submitted[0].size(), 1u);
    EXPECT_EQ(submitted[0][0]->targets, WindowUnits{party[0].get()});
    Step();
    EXPECT_EQ(hud->CurrentState(), 0);
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kClosed);
    EXPECT_FALSE(hud->unitMarkerShown);
    EXPECT_EQ(hud->GetActingUnit(), nullptr);
}

TEST_F(BattleCommandWindowTest, ACommandWithAMissingOrUnusableLinkedRecordIsRefusedAndNothingMoves) {
    struct Case {
        const char* what;
        const game::MasterRecord* command;
    };
    // No record is made here for the ids 999 and 998, and 30 is a kind that the window cannot
    // resolve. The second case passes 0 instead of 1 as the second argument, so that path has to
    // check its linked record too.
    const std::vector<Case> cases = {
        {"missing ability", records.Command(350, 1, 0, 0, 999)},
        {"missing ability of a target command", records.Command(351, 0, 0, 0, 998)},
        {"unknown target kind", records.Command(352, 1, 0, 0, records.Target(30, 0, 6)->GetId())},
    };
    Begin();
    for (const Case& c : cases) {
        // There is no Begin between the cases, because a refusal must leave the command list open
        // and ready for the next choice. Clearing the sounds makes the expected pair exact for
        // each case: a second refusal sound during the step would fail.
        sounds.clear();
        Choose(c.command);
        Step();
        EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kCommandList) << c.what;
        // The list's decide sound, then the window's refusal.
        EXPECT_EQ(sounds, (std::vector<std::int32_t>{2, 4})) << c.what;
    }
    Choose(nullptr);
    EXPECT_EQ(sounds.back(), 4) << "no command under the cursor";
    EXPECT_TRUE(submitted.empty());
}

// Reel rules whose every combination is one command.
class OneCombination final : public game::ReelRulesProvider {
public:
    const game::MasterRecord* result = nullptr;
    std::int32_t VariantId() const override { return 0; }
    // Answers the same record whichever three values the reels stopped on, so the test does not
    // depend on where they stand when clicked.
    const game::MasterRecord* Combine(std::int32_t, std::int32_t, std::int32_t) const override {
        return result;
    }
};

TEST_F(BattleCommandWindowTest, TheReelsSubmitTheirCombinationAndToggleBIsRefusedMeanwhile) {
    const game::MasterRecord* ability = records.Target(3, 0, 613);
    const game::MasterRecord* command = records.Command(360, 1, 0, 0, ability->GetId());
    auto rules = std::make_shared<OneCombination>();
    rules->result = ability;
    game::ServiceHub::Instance().GetSideHook<game::ReelRules>().SetProvider(rules);
    Begin();
    Choose(command);
    Step();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kReels);
    const bool before = hud->toggleB;
    // While the reels are open the toggle is refused with sound 4 and keeps its value. Comparing
    // with the value read just before leaves the check independent of the toggle's default.
    hud->PressToggleB();
    EXPECT_EQ(hud->toggleB, before);
    EXPECT_EQ(sounds.back(), 4);
    game::ReelWindow& reels = *window->reelWindow;
    // Each reel gets a step before its click, since it has to be interactable to be stopped. Once
    // they have stopped, the back button is locked and Confirm is what sends the order.
    for (game::ReelList* reel : {reels.reel1.get(), reels.reel2.get(), reels.reel3.get()}) {
        Step();
        ASSERT_TRUE(reel->IsInteractable());
        reel->button->Click();
    }
    EXPECT_FALSE(window->parts->backButton->interactable()) << "no backing out once a reel stopped";
    Confirm();
    // The provider sits in a hub that is reached through a shared instance. It is taken out before
    // the next ASSERT, because a failure there would leave the test at once and skip anything
    // placed after it.
    game::ServiceHub::Instance().GetSideHook<game::ReelRules>().SetProvider(nullptr);
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(*submitted[0][0]->commands, (std::vector<const game::MasterRecord*>{ability}));
}

TEST_F(BattleCommandWindowTest, ReelsWithoutACombinationOrderTheReelAbilityItself) {
    // No reel rules: the stopped reels combine into no command, and the order keeps the reel ability rather
    // than an action without any command.
    const game::MasterRecord* ability = records.Target(3, 0, 613);
    const game::MasterRecord* command = records.Command(361, 1, 0, 0, ability->GetId());
    Begin();
    Choose(command);
    Step();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kReels);
    game::ReelWindow& reels = *window->reelWindow;
    for (game::ReelList* reel : {reels.reel1.get(), reels.reel2.get(), reels.reel3.get()}) {
        Step();
        reel->button->Click();
    }
    Confirm();
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(*submitted[0][0]->commands, (std::vector<const game::MasterRecord*>{ability}));
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kClosed);
}

TEST_F(BattleCommandWindowTest, HudTogglesAndTheConfirmationThatHoldsTheOutcome) {
    hud->toggleCLocked = true;
    hud->PressToggleC();
    EXPECT_FALSE(hud->toggleC);
    // Cancelling is called here with no input open, and the HUD has to stay in state 0.
    hud->CancelCommandInput();
    EXPECT_EQ(hud->CurrentState(), 0);

    const std::string address =
        game::ObjectRegistry::Instance().GetAddress(game::PrefabFactory::kAssetGroup, "ButtonPopup");
    ASSERT_FALSE(address.empty());
    // The preparations depend on each other. The builder has to be registered under the address
    // that the registry gives for the popup before the factory loads it, and the load runs over
    // frames, so it is waited for. Without a loaded popup, PressToggleA would have none to open.
    eng::PrefabCatalog::Register(address, [](eng::GameObject* root) { popup_test::BuildButtonPopup(root); });
    eng::GameObject* roots = eng::GameObject::CreateUI("UiRoots");
    auto* factory = roots->AddComponent<game::PrefabFactory>();
    factory->Blocker = eng::GameObject::CreateUI("Blocker");
    factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
    factory->OverlayLayer = eng::GameObject::CreateUI("OverlayLayer");
    eng::Coroutine load = factory->StartCoroutine(factory->Load<game::ButtonPopup>());
    ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));
    eng::GameObject::CreateUI("Host")->AddComponent<game::MenuWindowHost>();
    game::BattleManager::Instance().Setup(eng::Ref<eng::Object>(eng::GameObject::Create("battle")), nullptr);
    ASSERT_TRUE(game::BattleManager::Instance().GetOutcomeJudge().IsEnabled());

    hud->Open(true);
    hud->PressToggleA();
    ASSERT_TRUE(hud->IsPopupOpen());
    game::ButtonPopup* popup = hud->popup.get();
    hud->PressToggleA();
    EXPECT_EQ(hud->popup.get(), popup) << "a second press reuses the open popup";
    // The first button closes the popup and switches the outcome judge off. The judge was checked
    // as enabled after BattleManager::Setup, so the last check shows a real change and not a judge
    // that had been off all along.
    popup->GetFirstButton()->button->onClick.Invoke();
    EXPECT_FALSE(hud->IsPopupOpen());
    EXPECT_FALSE(game::BattleManager::Instance().GetOutcomeJudge().IsEnabled()) << "yes holds the judge";
}

TEST_F(BattleCommandWindowTest,
       TheEntryListsEquipmentSwitchShowsTheListWindowsIconWithOrWithoutAnEquipmentWindow) {
    const game::MasterRecord* items = records.Command(300, 2, 1, 1, 0);
    // The icon comes from a replaceable lookup. When it is set, its answer goes into bIcon; when
    // it is null, the window turns to the list window's prefab. The icon is taken again on
    // entering the entry list, so the test goes back and chooses the command anew after changing
    // the lookup.
    window->listWindowIcon = [] { return std::string("ListIcon"); };
    Begin();
    Choose(items);
    Step();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kEntryList);
    EXPECT_TRUE(window->parts->bFrame->activeSelf());
    EXPECT_EQ(window->parts->bIcon, "ListIcon");

    // By default the icon is the list window prefab's; the sample names none, so there is no icon and one
    // line names the missing prefab.
    window->listWindowIcon = nullptr;
    Back();
    Step();
    Choose(items);
    Step();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kEntryList);
    EXPECT_EQ(window->parts->bIcon, "");
    EXPECT_TRUE(console().Contains("'ui_battle' / 'BattleListWindow'"));

    // Without an equipment window the switch is still offered; the slots state then shows no icon.
    window->listWindowIcon = [] { return std::string("ListIcon"); };
    // From here on the state code has to cope with a null equipment window: the switch is still
    // shown, pressing it plays one decide sound and enters the slots state, and Back still leads
    // out to the command list.
    window->equipmentWindow = nullptr;
    Back();
    Step();
    Choose(items);
    Step();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kEntryList);
    ASSERT_TRUE(window->parts->bFrame->activeSelf());
    sounds.clear();
    window->parts->bButton->Click();
    Step();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kEquipmentSlots);
    EXPECT_EQ(sounds, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(window->parts->bIcon, "");
    Back();
    Step();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kCommandList);
}

// Variant rules that offer, or not, the direction-entry hint of the technique window.
class HintRules final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    bool GetCommandHintRule() const override { return on; }
    bool on = true;
};

// A result filter standing in for the link table: whatever the query found, it answers its preset entries,
// and it counts the queries.
class PresetQuery final : public game::ResultFilterProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // The optional holds a value even when the preset list is empty, so the caller receives an
    // empty list and not the absence of one. `calls` is mutable because this override is const.
    std::optional<EntryList> Filter(const EntryList&) const override {
        ++calls;
        return answer;
    }
    EntryList answer;
    mutable int calls = 0;
};

TEST_F(BattleCommandWindowTest, AnInputSequenceCommandOffersTheHintWhoseFrameLocksTheHostUntilBack) {
    // The battle menu host with a window controller, so that its lock is held.
    eng::PrefabCatalog::Register("test/hint_controller", [](eng::GameObject* object) {
        object->AddComponent<game::BattleHudController>();
    });
    auto* menu = eng::GameObject::CreateUI("MenuHost")->AddComponent<game::MenuWindowHost>();
    menu->controllerRoot = hud_test::Child(nullptr, "ControllerRoot");
    // The two names asked for are ignored, so whatever the host looks up, it receives the
    // controller prefab registered above.
    menu->prefabSource = [this](const std::string&, const std::string&) {
        game::MenuWindowHost::PrefabLookup found;
        found.name = "hint_controller";
        found.prefab = engine().assets().LoadPrefab("test/hint_controller");
        return found;
    };
    const eng::Coroutine load = menu->StartCoroutine(menu->LoadController(nullptr));
    ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 10));
    ASSERT_NE(menu->GetController(), nullptr);

    auto rules = std::make_shared<HintRules>();
    game::ServiceHub::Instance().SetVariantRules(rules);
    auto query = std::make_shared<PresetQuery>();
    game::ServiceHub::Instance().SetProvider(game::HubSlot::QueryHook, query);
    const auto entry = [](const game::MasterRecord* ability) {
        return std::make_shared<game::IdPairRecord>(ability, nullptr, 0);
    };
    const auto sequenceTechnique = entry(records.Target(3, 0, 602));
    const auto plainTechnique = entry(records.Target(3, 0, 6));
    struct Case {
        const char* name;
        bool rule;
        PresetQuery::EntryList answer;
        bool offered;
    };
    // The first entry alone decides. The third and fourth cases hold the same two techniques in
    // opposite order, and only the one that starts with the input sequence is offered the hint.
    // With the rule off the query must not run at all, so the expected count is 0 there and
    // exactly 1 elsewhere.
    const std::vector<Case> cases{
        {"the rule off asks nothing", false, {sequenceTechnique}, false},
        {"nothing learnt", true, {}, false},
        {"another kind first", true, {plainTechnique, sequenceTechnique}, false},
        {"an input-sequence technique first", true, {sequenceTechnique, plainTechnique}, true},
    };
    std::int32_t id = 410;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules->on = c.rule;
        query->answer = c.answer;
        query->calls = 0;
        // Empties the hint from outside first, so that no case sees what an earlier one left on
        // the host. The running id gives the four cases the commands 410 to 413.
        menu->ShowSequenceHint({});
        Begin();
        Choose(records.Command(id++, 2, 0, 1, 0));
        Step();
        ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kTechniqueChoice);
        EXPECT_EQ(query->calls, c.rule ? 1 : 0);
        EXPECT_EQ(window->parts->cFrame->activeSelf(), c.offered);
        // When the hint is offered, the host receives the whole answer, including the plain
        // technique in second place, and not just the entry that decided the offer.
        EXPECT_EQ(menu->GetSequenceHint(), c.offered ? c.answer : PresetQuery::EntryList{});
        if (!c.offered) {
            Back();
            Step();
            ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kCommandList);
            continue;
        }
        // The C frame locks the host; back then only unlocks it, and a second back leaves the technique.
        sounds.clear();
        window->parts->cButton->Click();
        EXPECT_TRUE(menu->IsLocked());
        EXPECT_EQ(sounds, (std::vector<std::int32_t>{2}));
        Back();
        Step();
        EXPECT_FALSE(menu->IsLocked());
        EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kTechniqueChoice);
        EXPECT_EQ(sounds, (std::vector<std::int32_t>{2})) << "the unlock plays nothing";
        Back();
        Step();
        EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kCommandList);
        EXPECT_FALSE(window->parts->cFrame->activeSelf());
    }
    game::ServiceHub::Instance().SetProvider(game::HubSlot::QueryHook, nullptr);
    game::ServiceHub::Instance().SetVariantRules(nullptr);
}

// The installed provider's icon list of a technique: the directions it is entered with.
class DirectionIcons : public game::EntryIconRuleProvider {
public:
    std::int32_t VariantId() const override { return game::ConfigManager::GetVariantId(); }
    // An empty list is still returned as a value. The case without a sequence rests on this: there
    // are zero directions to enter, so the entry counts as complete before any input.
    std::optional<std::vector<std::int32_t>> GetIcons(std::int32_t) const override { return directions; }
    std::vector<std::int32_t> directions;
};

TEST_F(BattleCommandWindowTest, ADirectionTechniqueIsSubmittedOnlyWhenItsWholeSequenceWasEntered) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> sequence;
        std::vector<std::int32_t> inputs;
        bool complete;
    };
    // For {1, 2, 3} the inputs 1, 3, 1, 2, 3 give progress 1, then a restart at the wrong 3, then
    // 1, 2, 3: complete. With 1, 2, 1 the last input is wrong and the entry ends short of three.
    // For {1, 2} the inputs 1, 2, 4 pass through the complete state, but the extra direction
    // undoes it, so completeness is judged at the end and not when it is first reached.
    const std::vector<Case> cases{
        {"the whole sequence", {1, 2, 3}, {1, 2, 3}, true},
        {"a wrong direction starts again from the first", {1, 2, 3}, {1, 3, 1, 2, 3}, true},
        {"a wrong direction left standing", {1, 2, 3}, {1, 2, 1}, false},
        {"a direction after the whole sequence", {1, 2}, {1, 2, 4}, false},
        {"no sequence counts as complete", {}, {}, true},
    };
    const game::MasterRecord* technique = records.Target(3, 0, 602);
    const game::MasterRecord* fallback = records.Target(4, 0, 602);
    const game::MasterRecord* command = records.Command(401, 2, 0, 1, 0);
    int lookups = 0;
    // Two of the five cases end incomplete and need the fallback, so the count of 1 checked after
    // the loop means that the second of them used the record already found.
    window->fallbackLookup = [fallback, &lookups] {
        ++lookups;
        return fallback;
    };
    auto icons = std::make_shared<DirectionIcons>();
    game::ServiceHub::Instance().GetSideHook<game::EntryIconRule>().SetProvider(icons);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        submitted.clear();
        icons->directions = c.sequence;
        Begin();
        Technique().toChoose = {technique};
        Choose(command);
        Step(3);
        ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kInputSequence);
        for (const std::int32_t direction : c.inputs)
            window->OnSequenceInput(direction);
        EXPECT_TRUE(submitted.empty()) << "nothing before the entry is finished";
        // This button finishes the entry at any progress, and the outcome is settled here. A
        // complete sequence orders the technique with an empty target list; an incomplete one
        // still submits an action, with the fallback record aimed at the actor. The order goes out
        // within the click, and the window closes with it.
        window->parts->dButton->Click();
        ASSERT_EQ(submitted.size(), 1u);
        ASSERT_EQ(submitted[0].size(), 1u);
        const auto& action = submitted[0][0];
        ASSERT_NE(action->commands, nullptr);
        ASSERT_FALSE(action->commands->empty());
        if (c.complete) {
            EXPECT_EQ(action->commands->front(), technique);
            EXPECT_TRUE(action->targets.empty());
        } else {
            EXPECT_EQ(action->commands->front(), fallback) << "the fallback on the actor";
            EXPECT_EQ(action->targets, WindowUnits{party[0].get()});
        }
        EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kClosed);
        Step();
    }
    EXPECT_EQ(lookups, 1) << "the fallback is looked up once and kept";
    game::ServiceHub::Instance().GetSideHook<game::EntryIconRule>().SetProvider(nullptr);
}

TEST_F(BattleCommandWindowTest, TheDirectionEntryShowsOnTheHostsSequenceViewAndPutsItsPartsBackOnLeaving) {
    // This local `host` hides the fixture member of the same name, so within this test the name
    // means the menu window host and not the object that runs frames.
    auto* host = eng::GameObject::CreateUI("Host")->AddComponent<game::MenuWindowHost>();
    auto icons = std::make_shared<DirectionIcons>();
    icons->directions = {4, 6};
    game::ServiceHub::Instance().GetSideHook<game::EntryIconRule>().SetProvider(icons);
    Begin();
    Technique().toChoose = {records.Target(3, 0, 602)};
    Choose(records.Command(403, 2, 0, 1, 0));
    Step(3);
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kInputSequence);
    EXPECT_EQ(host->GetSequence(), (std::vector<std::int32_t>{4, 6}));
    EXPECT_TRUE(host->IsSequenceViewShown());
    EXPECT_EQ(host->GetSequenceProgress(), 0);
    // The maximum is 10 although the sequence has two directions, so it must not be read as the
    // number of inputs needed.
    EXPECT_EQ(host->GetSequenceMaximum(), 10);
    EXPECT_EQ(window->parts->inputPad->transform()->parent(), nullptr) << "the host has no anchor";
    EXPECT_EQ(window->parts->dFrame->transform()->parent(), nullptr);
    window->OnSequenceInput(4);
    // Progress counts the matched directions of {4, 6}: input 4 gives 1 and input 6 gives 2. A
    // further 6 lies past the end and is not the first direction either, so the count falls to 0.
    EXPECT_EQ(host->GetSequenceProgress(), 1);
    window->OnSequenceInput(6);
    EXPECT_EQ(host->GetSequenceProgress(), 2);
    window->OnSequenceInput(6);
    EXPECT_EQ(host->GetSequenceProgress(), 0) << "past the end starts again";

    Back();
    // Back acts without a step, and the parts are already in place again when the state has
    // changed. They do not share one parent: the input pad returns to the window itself, the three
    // frames to the object that holds the parts. Putting them all under the same one would fail
    // here.
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kCommandList);
    EXPECT_FALSE(host->IsSequenceViewShown());
    EXPECT_EQ(window->parts->inputPad->transform()->parent(), window->transform());
    for (eng::GameObject* frame :
         {window->parts->backFrame.get(), window->parts->cFrame.get(), window->parts->dFrame.get()})
        EXPECT_EQ(frame->transform()->parent(), window->parts->transform());
    game::ServiceHub::Instance().GetSideHook<game::EntryIconRule>().SetProvider(nullptr);
}

TEST_F(BattleCommandWindowTest, BackFromTheDirectionEntryReturnsToTheCommandsWithoutSubmitting) {
    Begin();
    Technique().toChoose = {records.Target(3, 0, 602)};
    Choose(records.Command(402, 2, 0, 1, 0));
    Step(3);
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kInputSequence);
    // No icon provider is set in this test, and the direction entry opens all the same. The input
    // comes before Back so that leaving is checked with an entry already begun.
    window->OnSequenceInput(7);
    // Cleared after the input, so that the list compared below holds just what Back plays: one
    // sound, 902, and neither the decision nor the refusal sound.
    sounds.clear();
    Back();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kCommandList);
    EXPECT_EQ(sounds, (std::vector<std::int32_t>{902}));
    EXPECT_FALSE(window->parts->inputPad->activeSelf());
    EXPECT_TRUE(submitted.empty());
}

}  // namespace

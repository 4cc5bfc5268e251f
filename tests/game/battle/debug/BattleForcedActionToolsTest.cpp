/*
 * Runs the ability tool and the command tool from the first button press to the action the roster
 * receives. Both tools are wired to the same member picker, enemy picker and whole-side bar, and
 * the roster's action handler stores each request in heard instead of carrying it out. The ability
 * route goes from an actor to a list of ability rows and then to a side; the command route goes
 * from an actor to a number and then to a target. Other tests look at the ability list itself:
 * which abilities it offers and how many rows a frame adds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/debug/BattleAbilityTool.h"
#include "game/battle/debug/BattleCommandTool.h"
#include "game/battle/debug/DebugEnemySelector.h"
#include "game/battle/debug/DebugMemberSelector.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/ui/debug/ButtonListView.h"
#include "game/ui/debug/DebugAbilityList.h"
#include "game/ui/debug/DebugNumberPanel.h"

namespace {

// Not set up: the ability tool sets up the pickers it shares with the command tool.
template <class Selector>
Selector* MakeSelector(const char* name) {
    auto* selector = eng::GameObject::CreateUI(name)->AddComponent<Selector>();
    // Buttons are placed under the selector and labels are left loose; the two arrays are filled
    // by the same index, so labels must have at least as many places as buttons.
    for (std::size_t i = 0; i < selector->buttons.size(); ++i) {
        eng::GameObject* button = eng::GameObject::CreateUI("Button");
        button->transform()->SetParent(selector->transform());
        selector->buttons[i] = button->AddComponent<eng::Button>();
        selector->labels[i] = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
    }
    return selector;
}

// The sample's tables (command 1 uses ability 1), two party members and a foe in slot 3, the two tools over
// shared pickers and one bar, and the roster's requests recorded.
class BattleForcedActionToolsTest : public PartyDataTest {
protected:
    void SetUp() override {
        Load();
        for (int i = 0; i < 2; ++i) {
            characters.push_back(std::make_unique<game::OwnedCharacter>());
            // The unit is given a raw pointer to its character. The characters are held by
            // unique_ptr, so their addresses stay the same when the vector grows.
            members.push_back(std::make_unique<game::PartyBattleUnit>(characters.back().get()));
            // Slots count from 1 while picker buttons count from 0: members[0] has slot 1 and is
            // behind buttons[0], and the foe in slot 3 is behind buttons[2].
            members.back()->SetSlotIndex(i + 1);
            Roster().AddPartyUnit(members.back().get());
        }
        foe = std::make_unique<game::EnemyBattleUnit>(nullptr, std::make_unique<game::BattleUnitStatus>());
        foe->SetSlotIndex(3);
        Roster().AddEnemyUnit(foe.get());
        // The handler captures the fixture. Keeping the shared_ptr in heard lets a test inspect an
        // action after the tool has finished with it.
        Roster().SetActionHandler(
            [this](std::shared_ptr<game::BattleAction> action) { heard.push_back(action); });

        memberSelector = MakeSelector<game::DebugMemberSelector>("Members");
        enemySelector = MakeSelector<game::DebugEnemySelector>("Enemies");
        bar = eng::GameObject::CreateUI("Bar");
        // Iterates over pointers to the two fields so that the buttons made in the loop are stored
        // in the fixture itself.
        for (eng::Ref<eng::Button>* button : {&allParty, &allEnemies}) {
            eng::GameObject* object = eng::GameObject::CreateUI("Side");
            object->transform()->SetParent(bar->transform());
            *button = object->AddComponent<eng::Button>();
        }
        list = eng::GameObject::CreateUI("Abilities")->AddComponent<game::DebugAbilityList>();
        // The row view sits on the list's own object, which is why ListedIds() and ClickRow() find
        // the rows as children of list.
        list->rows = list->gameObject()->AddComponent<game::ButtonListView>();

        abilityTool = eng::GameObject::CreateUI("AbilityTool")->AddComponent<game::BattleAbilityTool>();
        // Each tool is wired before its Setup(), which needs the pickers and buttons in place. The
        // ability tool goes first because it sets up the pickers that the command tool then
        // shares.
        Wire(*abilityTool);
        abilityTool->abilityList = list;
        abilityTool->Setup();
        commandTool = eng::GameObject::CreateUI("CommandTool")->AddComponent<game::BattleCommandTool>();
        Wire(*commandTool);
        number = eng::GameObject::CreateUI("Number")->AddComponent<game::DebugNumberPanel>();
        number->numberText = eng::GameObject::CreateUI("Text")->AddComponent<eng::Text>();
        commandTool->numberPanel = number;
        commandTool->Setup();
    }
    void TearDown() override { Roster().Clear(); }

    static game::BattleUnitRoster& Roster() { return game::BattleManager::Instance().GetRoster(); }
    void Wire(game::BattleTargetToolBase& tool) {
        tool.memberSelector = memberSelector;
        tool.enemySelector = enemySelector;
        tool.twoButtonBar = bar;
        tool.allPartyButton = allParty;
        tool.allEnemiesButton = allEnemies;
    }
    // The ability ids of the rows the list built, once every row is in.
    std::vector<std::int32_t> ListedIds() {
        // One row a frame: more frames than the ability table has records.
        Frames(static_cast<int>(game::MasterData::Instance()->GetAll<game::AbilityRecord>()->size()) + 5);
        std::vector<std::int32_t> ids;
        for (int i = 0; i < list->transform()->childCount(); ++i) {
            const std::string& text =
                list->transform()->GetChild(i)->gameObject()->GetComponent<eng::Text>()->text();
            // std::stoi reads the leading digits and ignores what follows, so a row text has to
            // begin with the ability id; a text that does not would throw.
            ids.push_back(std::stoi(text));
        }
        return ids;
    }
    // The index counts rows from 0 in list order, not ability ids. The row must already have been
    // built, so callers let frames pass first.
    void ClickRow(int index) {
        ASSERT_TRUE(list->transform()->GetChild(index)->gameObject()->GetComponent<eng::Button>()->Click());
    }

    std::vector<std::unique_ptr<game::OwnedCharacter>> characters;
    std::vector<std::unique_ptr<game::PartyBattleUnit>> members;
    std::unique_ptr<game::EnemyBattleUnit> foe;
    // Owns the foes a single test adds, because the roster takes raw pointers and does not keep
    // them alive.
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> extraFoes;
    std::vector<std::shared_ptr<game::BattleAction>> heard;
    game::DebugMemberSelector* memberSelector = nullptr;
    game::DebugEnemySelector* enemySelector = nullptr;
    eng::GameObject* bar = nullptr;
    eng::Ref<eng::Button> allParty;
    eng::Ref<eng::Button> allEnemies;
    game::DebugAbilityList* list = nullptr;
    game::DebugNumberPanel* number = nullptr;
    game::BattleAbilityTool* abilityTool = nullptr;
    game::BattleCommandTool* commandTool = nullptr;
};

TEST_F(BattleForcedActionToolsTest,
       TheFlagLimitsTheListToTheFixedAbilityOnBothRoutesAndWithoutItListsEveryAbility) {
    const std::size_t abilityCount = game::MasterData::Instance()->GetAll<game::AbilityRecord>()->size();
    // The foe was made with a null enemy record, so with the flag on the fixed ability 3 is the
    // one entry expected for it, as for the party member.
    abilityTool->fixedAbilityId = 3;
    abilityTool->StartTool(true);
    ASSERT_TRUE(memberSelector->buttons[1]->Click());
    EXPECT_EQ(ListedIds(), std::vector<std::int32_t>{3}) << "a party actor";
    abilityTool->StartTool(true);
    ASSERT_TRUE(enemySelector->buttons[2]->Click());
    EXPECT_EQ(ListedIds(), std::vector<std::int32_t>{3}) << "a foe";
    // The flag alone switches the limit off: fixedAbilityId is still 3, yet the list grows to the
    // whole ability table.
    abilityTool->StartTool(false);
    ASSERT_TRUE(enemySelector->buttons[2]->Click());
    EXPECT_EQ(ListedIds().size(), abilityCount);
}

TEST_F(BattleForcedActionToolsTest, WithTheFlagAFoeIsOfferedTheAbilitiesItsMonstersBattleDataLists) {
    // The Thornling (monster 2) lists Venom Thorn (17) and Thorn Sting (11); the Ash Wisp (monster 3) has no
    // battle data file.
    master_test::WriteFile(copy.root() / "battle" / "data" / "monster_2.json",
                           R"({"entries": [{"name": "other", "values": [1]},
                                           {"name": "abilities", "values": [17, 11]}]})");
    const auto addFoe = [this](int monster, int slot) {
        extraFoes.push_back(std::make_unique<game::EnemyBattleUnit>(
            game::MasterData::Instance()->Get<game::EnemyRecord>(monster),
            std::make_unique<game::BattleUnitStatus>()));
        extraFoes.back()->SetSlotIndex(slot);
        Roster().AddEnemyUnit(extraFoes.back().get());
    };
    // Monster 2 goes to slot 4 and monster 3 to slot 5, which puts them behind buttons[3] and
    // buttons[4].
    addFoe(2, 4);
    addFoe(3, 5);
    abilityTool->StartTool(true);
    ASSERT_TRUE(enemySelector->buttons[3]->Click());
    // The file gives 17 before 11, so the expected order shows that the list walks the ability
    // table and uses the file as a filter.
    EXPECT_EQ(ListedIds(), (std::vector<std::int32_t>{11, 17})) << "in the ability table's order";

    abilityTool->StartTool(true);
    ASSERT_TRUE(enemySelector->buttons[4]->Click());
    EXPECT_TRUE(ListedIds().empty());
    // The missing data file leads to an empty list and exactly one warning, not an exception.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "battle/data/monster_3"), 1u);
}

TEST_F(BattleForcedActionToolsTest, TheAbilityListAddsOneRowAFrameAndPassesOverFilteredRecordsAtOnce) {
    const auto rowCount = [this] { return list->rows->GetButtonCount(); };
    // Ids 2 and 5: records 3 and 4 between them cost no frame, so the second row follows the first at once.
    list->Show({}, {2, 5}, true);
    // Show() may already have built the first row, so the count is sampled as 0 or 1 and the next
    // check is relative to it.
    const int first = rowCount();
    ASSERT_LE(first, 1);
    Frames(1);
    EXPECT_EQ(rowCount(), first + 1);
    // Five more frames are ample for the second row and also show that nothing is added beyond the
    // two matching records.
    Frames(5);
    EXPECT_EQ(rowCount(), 2);

    // Unfiltered, every frame brings exactly one more row.
    list->Show({}, {}, false);
    const int start = rowCount();
    // The list held two rows a moment ago, so a count of at most 1 shows that Show() dropped the
    // old rows.
    ASSERT_LE(start, 1);
    for (int frame = 1; frame <= 3; ++frame) {
        Frames(1);
        EXPECT_EQ(rowCount(), start + frame) << "after frame " << frame;
    }
}

TEST_F(BattleForcedActionToolsTest, AForcedAbilityReachesTheRosterAsAnActionOfTheActorOnTheChosenSide) {
    abilityTool->StartTool(false);
    ASSERT_TRUE(memberSelector->buttons[0]->Click());
    // Gives the list time to build the second row; clicking child 1 before it exists would fail.
    Frames(20);
    ClickRow(1);
    EXPECT_FALSE(list->gameObject()->activeSelf());
    EXPECT_TRUE(bar->activeSelf());
    ASSERT_TRUE(allEnemies->Click());
    ASSERT_EQ(heard.size(), 1u);
    const game::BattleAction& action = *heard[0];
    EXPECT_EQ(action.actor, members[0].get());
    // Pressing the whole-enemy button yields the foes as targets, here a single one, although the
    // actor is a party member.
    EXPECT_EQ(action.targets, std::vector<game::BattleUnit*>{foe.get()});
    ASSERT_EQ((*action.commands).size(), 1u);
    EXPECT_EQ((*action.commands)[0]->GetId(), 2) << "the second row is ability 2";
    EXPECT_EQ(action.kind, game::BattleTargetToolBase::kForcedActionKind);
    EXPECT_FALSE(bar->activeSelf());
    // The tool drops its targets once the action is sent, so a later use does not start with old
    // ones.
    EXPECT_TRUE(abilityTool->targets.empty());
}

// The two tools share the bar: its whole-party press is the waiting tool's alone, as the foes' press is.
TEST_F(BattleForcedActionToolsTest, TheSharedBarsWholePartyPressActsForTheWaitingToolOnly) {
    abilityTool->StartTool(false);
    ASSERT_TRUE(memberSelector->buttons[0]->Click());
    Frames(20);
    ClickRow(1);
    ASSERT_TRUE(allParty->Click());
    // Both tools were wired to this button, so a single recorded action shows that the command
    // tool, which was not started, ignored the press.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->actor, members[0].get());
    EXPECT_EQ(heard[0]->targets.size(), members.size());
}

TEST_F(BattleForcedActionToolsTest, TheCommandToolUsesTheAbilityCommandOneNamesOnTheChosenTarget) {
    commandTool->StartTool();
    // The same pickers serve two steps. This first pick sets the foe as the actor; the pick after
    // the number is confirmed sets the target.
    ASSERT_TRUE(enemySelector->buttons[2]->Click());
    EXPECT_TRUE(number->gameObject()->activeSelf());
    number->numberText->set_text("12");
    // Confirming closes the number panel and moves the tool on to choosing a target, so the member
    // button below must not be pressed earlier.
    number->Confirm();
    EXPECT_FALSE(number->gameObject()->activeSelf());
    ASSERT_TRUE(memberSelector->buttons[1]->Click());
    ASSERT_EQ(heard.size(), 1u);
    const game::BattleAction& action = *heard[0];
    EXPECT_EQ(action.actor, foe.get());
    EXPECT_EQ(action.targets, std::vector<game::BattleUnit*>{members[1].get()});
    ASSERT_EQ((*action.commands).size(), 1u);
    // The ability is the one command 1 refers to in the loaded tables, not an id chosen in this
    // test.
    EXPECT_EQ((*action.commands)[0]->GetId(), 1);
    EXPECT_EQ(commandTool->targetType, game::BattleAction::kOnePartyUnit);
}

}  // namespace

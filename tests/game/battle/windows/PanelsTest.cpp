/*
 * Drives three battle panels against real units: the party status rows, the enemy group rows and
 * the command help. The two row panels get a row factory and build their rows in a coroutine,
 * which must finish before Refresh can assign units to them. Refresh fills the rows, and
 * highlights and gauges then find their row through the unit shown there. When there are more
 * members or groups than rows, Refresh logs an error and leaves the rows as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/windows/CommandHelpPanel.h"
#include "game/battle/windows/EnemyGroupPanel.h"
#include "game/battle/windows/PartyStatusPanel.h"
#include "game/battle/windows/WindowTestSupport.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/Variant6IdGroups.h"
#include "game/ui/widgets/GaugeView.h"

namespace {

using game::UiColorTable;

eng::Color EntryColour(std::int32_t entry) {
    return UiColorTable::GetColor(entry);
}

// --- the party status panel
// ---------------------------------------------------------------------------------

class PartyStatusPanelTest : public window_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        panel = eng::GameObject::CreateUI("Panel")->AddComponent<game::PartyStatusPanel>();
        panel->root = eng::GameObject::CreateUI("Rows");
        // The factory makes a complete row under the given parent, so the panel can create as many
        // as a test asks for.
        panel->rowFactory = [](eng::GameObject* parent) {
            eng::GameObject* root = eng::GameObject::CreateUI("Row");
            root->transform()->SetParent(parent->transform(), false);
            game::PartyStatusRow::Build(root);
            return root->GetComponent<game::PartyStatusRow>();
        };
    }
    void BuildRows(int count) {
        // The rows are built by a coroutine, so the test has to let the host run until it is
        // finished. The limit grows with the count and makes a stuck build fail instead of
        // hanging.
        const eng::Coroutine build = panel->StartCoroutine(panel->BuildRowsRoutine(count));
        ASSERT_TRUE(host.RunUntil([&] { return build.IsFinished(); }, count + 2));
        for (const auto& row : panel->rows)  // the rows' owner shows them
            row->gameObject()->SetActive(true);
    }
    game::PartyStatusRowView& View(int row) { return *panel->rows[static_cast<std::size_t>(row)]->view; }

    game::PartyStatusPanel* panel = nullptr;
};

TEST_F(PartyStatusPanelTest, EachRowShowsTheMemberOfItsSlotAndRowsWithoutOneAreCleared) {
    // Five rows for four members leave row 4 without one, which the last checks need.
    BuildRows(5);
    // Swapping slots 2 and 0 makes the row order differ from the party order, so a panel that
    // filled its rows by list position would fail.
    party[0]->SetSlotIndex(2);
    party[2]->SetSlotIndex(0);
    panel->Refresh(Party());
    EXPECT_EQ(panel->rows[0]->member, party[2].get());
    EXPECT_EQ(panel->rows[2]->member, party[0].get());
    EXPECT_EQ(panel->rows[4]->member, nullptr);
    EXPECT_EQ(View(2).nameLabel->text(), party[0]->GetCharacter()->GetName());
    const game::CharacterParameter& status = StatusOf(party[0].get());
    EXPECT_EQ(View(2).hpLabel->text(), std::to_string(status.GetCurrentHp()));
    EXPECT_EQ(View(2).maxHpLabel->text(), std::to_string(status.GetMaxHp()));
    EXPECT_EQ(View(2).mpLabel->text(), std::to_string(status.GetCurrentMp()));
    EXPECT_EQ(View(2).separatorLabel->text(), "/");
    EXPECT_FALSE(View(4).nameLabel->gameObject()->activeSelf());
}

TEST_F(PartyStatusPanelTest, MoreMembersThanRowsIsAnErrorAndLeavesTheRows) {
    BuildRows(3);
    // Drops earlier output, so the message found below must come from this Refresh.
    console().Clear();
    panel->Refresh(Party());
    // The whole party is refused; the three members that would fit are not shown either.
    EXPECT_TRUE(panel->members.empty());
    for (const auto& row : panel->rows)
        EXPECT_EQ(row->member, nullptr);
    EXPECT_TRUE(console().Contains("4 members do not fit 3 rows"));
}

TEST_F(PartyStatusPanelTest, ConditionsColourTheValuesGreyFirstThenARedHp) {
    struct Case {
        std::vector<int> conditions;
        std::int32_t hp;
        std::int32_t others;
    };
    // Condition 4 colours only the HP value, while condition 5 greys all the values. With both,
    // grey wins for the HP as well, so the order of the two checks matters.
    const std::vector<Case> cases{{{}, UiColorTable::kNormalText, UiColorTable::kNormalText},
                                  {{4}, UiColorTable::kWarning, UiColorTable::kNormalText},
                                  {{5}, UiColorTable::kDimmed, UiColorTable::kDimmed},
                                  {{4, 5}, UiColorTable::kDimmed, UiColorTable::kDimmed}};
    BuildRows(4);
    for (const Case& c : cases) {
        // The same unit is used for each case, so conditions from the previous one have to go
        // first.
        StatusOf(party[1].get()).Conditions().clear();
        AddConditions(party[1].get(), c.conditions);
        panel->Refresh(Party());
        EXPECT_EQ(View(1).hpLabel->color(), EntryColour(c.hp)) << c.conditions.size();
        EXPECT_EQ(View(1).maxHpLabel->color(), EntryColour(c.others));
        EXPECT_EQ(View(1).mpLabel->color(), EntryColour(c.others));
        EXPECT_EQ(View(1).separatorLabel->color(), EntryColour(c.others));
    }
}

TEST_F(PartyStatusPanelTest, AFullGaugeShowsItsMarkerFromOneHundredOn) {
    BuildRows(4);
    panel->Refresh(Party());
    struct Case {
        float percent;
        float value;
        bool full;
    };
    // Past 100 the fill image stays full.
    for (const Case& c : std::vector<Case>{
             {100.0f, 1.0f, true}, {99.9f, 0.999f, false}, {0.0f, 0.0f, false}, {250.0f, 1.0f, true}}) {
        // The fill is the percentage divided by 100 and capped at 1: 99.9 gives 0.999 without the
        // marker, and 250 gives 1 with it. The cases run on one row, so the marker also has to
        // switch off again after 100.
        panel->SetGauge(party[3].get(), c.percent);
        EXPECT_FLOAT_EQ(View(3).gaugeA->value(), c.value) << c.percent;
        EXPECT_EQ(View(3).gaugeAFull->activeSelf(), c.full) << c.percent;
    }
    EXPECT_FLOAT_EQ(View(2).gaugeA->value(), 0.0f) << "only the unit's own row";
}

TEST_F(PartyStatusPanelTest, AHighlightOffKeepsTheActingMembersYellow) {
    BuildRows(4);
    panel->Refresh(Party());
    // Marks member 0 as the acting one before the highlights, so it has two reasons to be yellow
    // and member 1 only one.
    panel->SetSelectedFor(party[0].get(), true);
    panel->HighlightTargets({party[1].get(), party[0].get()}, true);
    EXPECT_EQ(View(1).nameLabel->color(), EntryColour(UiColorTable::kHighlight));
    // Turning the highlight off for both removes only the target's reason; the acting member's row
    // has to fall back to its selected colour, not to the normal one.
    panel->HighlightTargets({party[1].get(), party[0].get()}, false);
    EXPECT_EQ(View(1).nameLabel->color(), EntryColour(UiColorTable::kNormalText));
    EXPECT_EQ(View(0).nameLabel->color(), EntryColour(UiColorTable::kHighlight));
    EXPECT_EQ(View(2).nameLabel->color(), EntryColour(UiColorTable::kNormalText));
}

// --- the enemy group panel
// ----------------------------------------------------------------------------------

class EnemyGroupPanelTest : public window_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        panel = eng::GameObject::CreateUI("Panel")->AddComponent<game::EnemyGroupPanel>();
        panel->rowsParent = eng::GameObject::CreateUI("Rows");
        panel->rowFactory = [](eng::GameObject* parent) {
            eng::GameObject* root = eng::GameObject::CreateUI("Row");
            root->transform()->SetParent(parent->transform(), false);
            game::EnemyGroupRow::Build(root);
            return root->GetComponent<game::EnemyGroupRow>();
        };
        // Three rows are enough for the grouping tests and few enough for a test to overflow them
        // with four kinds of foe.
        const eng::Coroutine build = panel->StartCoroutine(panel->BuildRowsRoutine(3));
        ASSERT_TRUE(host.RunUntil([&] { return build.IsFinished(); }, 5));
    }
    game::GroupRowTexts& Texts(int row) { return *panel->rows[static_cast<std::size_t>(row)]->texts; }

    game::EnemyGroupPanel* panel = nullptr;
};

TEST_F(EnemyGroupPanelTest, ThreeLikeFoesShareARowWithTheirCountAndALoneFoeShowsNone) {
    // The thornling is added first but appears in the second row, so rows do not follow the order
    // in which foes were added.
    AddFoe(2, 4);
    AddFoe(1, 1);
    AddFoe(1, 2);
    AddFoe(1, 3);
    panel->Refresh(Foes(), Foes());
    EXPECT_EQ(Texts(0).nameLabel->text(), Text("enemy.mire_rat"));
    EXPECT_EQ(Texts(0).countLabel->text(), "3");
    EXPECT_TRUE(Texts(0).countLabel->gameObject()->activeSelf());
    EXPECT_EQ(Texts(1).nameLabel->text(), Text("enemy.thornling"));
    EXPECT_FALSE(Texts(1).countLabel->gameObject()->activeSelf());
    EXPECT_EQ(Texts(2).nameLabel->text(), "") << "a row past the groups is cleared";
    // The key of an ordinary row is the enemy record's id, here 1 for the mire rats.
    EXPECT_EQ(panel->rows[0]->groupKey, 1);
}

TEST_F(EnemyGroupPanelTest, DefeatedFoesAreLeftOutAndMoreGroupsThanRowsChangeNothing) {
    game::BattleUnit* fallen = AddFoe(3, 1);
    // Condition 5 takes the foe out of the fight, so its group gets no row even though the foe is
    // still in the list passed in.
    AddConditions(fallen, {5});
    AddFoe(1, 2);
    panel->Refresh(Foes(), Foes());
    EXPECT_EQ(Texts(0).nameLabel->text(), Text("enemy.mire_rat"));
    EXPECT_EQ(Texts(1).nameLabel->text(), "");

    // With these four the living foes cover records 1 to 4, one group more than there are rows.
    // The foe of record 1 added earlier joins an existing group and does not raise the number.
    for (int id = 1; id <= 4; ++id)
        AddFoe(id, 4 + id);
    console().Clear();
    panel->Refresh(Foes(), Foes());
    EXPECT_TRUE(console().Contains("groups do not fit 3 rows"));
    // Row 1 was blank after the first Refresh and stays blank, so the refused one did not fill the
    // rows partway.
    EXPECT_EQ(Texts(1).nameLabel->text(), "");
}

TEST_F(EnemyGroupPanelTest, AFoeCarryingCondition437FormsItsOwnRowUnderTheNegatedKey) {
    // Condition 437 as the data would hold it: the sample's condition 51 (not disabling) under id 99, as 437.
    const std::string table =
        master_test::ReadFile(testing_support::SampleDataRoot() / "master" / "condition.csv");
    const std::size_t header = table.find('\n') + 1;
    const std::size_t line = table.find("\n2,") + 1;
    const std::string two = table.substr(line, table.find('\n', line) - line);
    // The inner find gives the first comma and the outer one the second, so both the id and the
    // kind are cut off: "2,51,x" leaves ",x", and the new line reads "99,437,x".
    const std::string rest = two.substr(two.find(',', two.find(',') + 1));
    const auto records =
        game::MasterRecord::Parse<game::ConditionRecord>(table.substr(0, header) + "99,437" + rest + "\n");
    AddFoe(1, 1);
    game::BattleUnit* apart = AddFoe(1, 2);
    StatusOf(apart).Conditions().push_back(records->Find(99));
    panel->Refresh(Foes(), Foes());
    EXPECT_EQ(panel->rows[0]->groupKey, 1);
    // Both foes share record 1, so the plain key would merge them; the negated key -1 keeps the
    // marked one apart while still naming its record.
    EXPECT_EQ(panel->rows[1]->groupKey, -1);
    // The marked foe is not counted with its like, so the first row stands for one foe and shows
    // no count.
    EXPECT_FALSE(Texts(0).countLabel->gameObject()->activeSelf());
    // Highlighting has to use the same negated key as grouping, or the row of the other mire rat
    // would light up instead.
    panel->HighlightTargets({apart}, true);
    EXPECT_EQ(Texts(0).nameLabel->color(), EntryColour(UiColorTable::kNormalText));
    EXPECT_EQ(Texts(1).nameLabel->color(), EntryColour(UiColorTable::kHighlight));
}

// The sample's line of a table with the given id under other ids, its own id column replaced.
std::string SampleLinesAs(const std::string& table, const std::string& id,
                          const std::vector<std::string>& ids) {
    const std::string text =
        master_test::ReadFile(testing_support::SampleDataRoot() / "master" / (table + ".csv"));
    const std::size_t header = text.find('\n') + 1;
    // Searching with the line break in front matches the id only at the start of a line, so "1"
    // finds neither "11," nor a 1 in another column; adding 1 then steps over the break.
    const std::size_t at = text.find("\n" + id + ",") + 1;
    const std::string line = text.substr(at, text.find('\n', at) - at);
    std::string lines = text.substr(0, header);
    for (const std::string& other : ids)
        lines += other + line.substr(line.find(',')) + "\n";
    return lines;
}

TEST_F(EnemyGroupPanelTest, InVariantSixTheRecordsOfOneDisplayGroupShareARowAndTheGuardianTakesTheFixedName) {
    // Mire rats under records 258 and 310 (one display group), and one under 315 (a guardian's record).
    const auto enemies =
        game::MasterRecord::Parse<game::EnemyRecord>(SampleLinesAs("enemy", "1", {"258", "310", "315"}));
    // A condition of kind 668 (the sample's condition 51, which does not take a foe out, under id 99).
    std::string conditions = SampleLinesAs("condition", "2", {"99"});
    // The searched text is four characters long, so adding 4 lands on the first character of the
    // kind column. The replacement then runs up to the next comma, whatever the old kind's length.
    const std::size_t kind = conditions.find("\n99,") + 4;
    conditions.replace(kind, conditions.find(',', kind) - kind, "668");
    const auto marks = game::MasterRecord::Parse<game::ConditionRecord>(conditions);
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> units;
    for (const std::int32_t id : {258, 310, 315}) {
        const game::MasterRecord* record = enemies->Find(id);
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->InitFromMaster(*static_cast<const game::EnemyRecord*>(record));
        units.push_back(std::make_unique<game::EnemyBattleUnit>(record, std::move(status)));
        // Runs after the push, so the size gives slots 1, 2 and 3.
        units.back()->SetSlotIndex(static_cast<std::int32_t>(units.size()));
    }
    // Plain pointers to units owned by the vector above, which must outlive their use in the panel
    // calls below.
    const std::vector<game::BattleUnit*> foes{units[0].get(), units[1].get(), units[2].get()};
    // Only the unit under record 315 gets the mark, which takes effect once the variant's groups
    // are installed.
    StatusOf(foes[2]).Conditions().push_back(marks->Find(99));

    panel->Refresh(foes, foes);
    EXPECT_EQ(panel->rows[0]->groupKey, 258) << "without the variant's groups each record is its own";
    EXPECT_EQ(panel->rows[1]->groupKey, 310);
    // The mark alone does not change the name: without the provider the row still shows the
    // record's own.
    EXPECT_EQ(Texts(2).nameLabel->text(), Text("enemy.mire_rat"));

    game::ServiceHub::Instance().InstallProvider(std::make_shared<game::Variant6IdGroups>());
    panel->Refresh(foes, foes);
    // Records 258 and 310 now share the key 258, so the row that 310 had is free and the guardian
    // moves up from row 2 to row 1.
    EXPECT_EQ(panel->rows[0]->groupKey, 258);
    EXPECT_EQ(Texts(0).countLabel->text(), "2");
    EXPECT_FALSE(Texts(0).countLabel->gameObject()->activeSelf()) << "a counted group shows no count";
    EXPECT_EQ(panel->rows[1]->groupKey, 315);
    EXPECT_EQ(Texts(1).nameLabel->text(), Text(game::EnemyGroupRow::kFixedNameKey)) << "the marked guardian";
    // The fixed name needs both the guardian's record and the condition. With the condition gone,
    // and the provider still installed, the next Refresh brings back the record's name.
    StatusOf(foes[2]).Conditions().clear();
    panel->Refresh(foes, foes);
    EXPECT_EQ(Texts(1).nameLabel->text(), Text("enemy.mire_rat"));
}

TEST_F(EnemyGroupPanelTest, ATargetHighlightsTheRowOfItsOwnRecordId) {
    AddFoe(1, 1);
    game::BattleUnit* thornling = AddFoe(2, 2);
    panel->Refresh(Foes(), Foes());
    panel->HighlightTargets({thornling}, true);
    EXPECT_EQ(Texts(0).nameLabel->color(), EntryColour(UiColorTable::kNormalText));
    EXPECT_EQ(Texts(1).nameLabel->color(), EntryColour(UiColorTable::kHighlight));
}

// --- the command help panel
// ---------------------------------------------------------------------------------

// An entry as the help panel reads it: name and description keys and int 2, the cost kind.
class EntryRecord final : public game::MasterRecordOf<EntryRecord> {
public:
    // The columns follow the layout's order, so in the line "1,a,0,1,ability.slash.detail" the 1
    // after the 0 is int 2, the cost kind, and the last field is text 1, the description key.
    static constexpr game::RecordLayout kLayout{
        "EntryRecord",   static_cast<game::TableId>(901), 3, 2, "int 0, text 0, int 1-2, text 1",
        "int 2 costKind"};
};

class CommandHelpPanelTest : public window_test::WindowTest {
protected:
    // The panel starts with only its captions shown, so what a test sees in the labels comes from
    // its own ShowCommand call. Entry 1 has cost kind 1; entries 2 and 3 have kind 3, which shows
    // no cost.
    void SetUp() override {
        WindowTest::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Help");
        game::CommandHelpPanelView::Build(root);
        panel = root->AddComponent<game::CommandHelpPanel>();
        panel->view = root->GetComponent<game::CommandHelpPanelView>();
        panel->ShowCaptionsOnly();
        entries = game::MasterRecord::Parse<EntryRecord>(
            "id,name,int01,costKind,description\n1,a,0,1,ability.slash.detail\n2,b,0,3,ability.guard\n"
            "3,c,0,3,test.help.marked\n");
    }
    const EntryRecord* Entry(int id) const { return entries->Find(id); }

    game::CommandHelpPanel* panel = nullptr;
    std::unique_ptr<game::RecordDictionary<EntryRecord>> entries;
};

TEST_F(CommandHelpPanelTest, ACostEntryShowsTheMembersMpAndAnotherKindHidesTheRowAgain) {
    game::CommandHelpPanelView& view = *panel->view;
    panel->ShowCommand(party[1].get(), Entry(1));
    EXPECT_EQ(view.nameLabel->text(), party[1]->GetCharacter()->GetName());
    EXPECT_EQ(view.descriptionLabel->text(), Text("ability.slash.detail"));
    EXPECT_TRUE(view.costRow->activeSelf());
    EXPECT_EQ(view.currentValueLabel->text(), std::to_string(StatusOf(party[1].get()).GetCurrentMp()));
    EXPECT_EQ(view.maximumValueLabel->text(), std::to_string(StatusOf(party[1].get()).GetMaxMp()));

    // The same panel is used again on purpose: the cost row is visible from the entry before, so
    // ShowCommand has to hide it and not merely leave it alone.
    panel->ShowCommand(party[1].get(), Entry(2));
    EXPECT_FALSE(view.costRow->activeSelf());
    EXPECT_EQ(view.descriptionLabel->text(), Text("ability.guard"));
}

TEST_F(CommandHelpPanelTest, TheDescriptionIsShownWithoutItsIconTag) {
    // The text has to be in place before ShowCommand, which looks up the description key of entry
    // 3. It mixes an icon tag with colour tags to show that only the first kind is removed.
    messages->AddIfAbsent("test.help.marked", ":blade:Strikes <color=#ff4040>hard</color>.");
    panel->ShowCommand(party[0].get(), Entry(3));
    EXPECT_EQ(panel->view->descriptionLabel->text(), "Strikes <color=#ff4040>hard</color>.")
        << "the icon tag goes; the label renders the rich text";
}

TEST_F(CommandHelpPanelTest, AUnitWithoutCharacterShowsNoName) {
    // Entry 2 has no cost to show, so the missing unit matters only for the name here.
    panel->ShowCommand(nullptr, Entry(2));
    EXPECT_EQ(panel->view->nameLabel->text(), "");
    // A missing unit is accepted, but a missing entry is an error and throws.
    EXPECT_THROW(panel->ShowCommand(party[0].get(), nullptr), eng::ArgumentNullException);
}

}  // namespace

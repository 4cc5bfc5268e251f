// The enemy detail panel over the sample's foes, with the hook's default tables and with a provider carrying
// the tables of build variant 6.

#include "game/ui/panels/EnemyDetailPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/StatusViewProvider.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/RecordGroups.h"
#include "game/data/rules/Variant6PanelOptions.h"
#include "game/system/messages/ItemTexts.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/panels/DetailListRowView.h"
#include "game/ui/panels/DetailSectionView.h"
#include "game/ui/panels/EnemyDetailEntry.h"
#include "game/ui/panels/ParameterRowView.h"
#include "game/ui/widgets/IconLabelView.h"

namespace {

using game::EnemyDetailEntry;
using game::EnemyDetailPanel;
using game::VisibilityTable;

// The variant-6 provider's tables, item limit and row 12 answer (int column 25), with a limit the cases that
// need another one can change; the sample foes' case installs the provider itself.
class Variant6Tables final : public game::StatusViewProvider {
public:
    std::int32_t VariantId() const override { return 6; }
    const VisibilityTable* GetVisibilityA() const override { return &a; }
    const VisibilityTable* GetVisibilityB() const override { return &b; }
    const VisibilityTable* GetVisibilityC() const override { return &cd; }
    // C and D answer with the same table, so a change to cd switches both.
    const VisibilityTable* GetVisibilityD() const override { return &cd; }
    const VisibilityTable* GetVisibilityE() const override { return &e; }
    // The argument is ignored: one limit holds for whichever section asks, and tests change it
    // through the public member.
    std::int32_t GetItemLimit(std::int32_t) const override { return limit; }
    // Row 12 alone is replaced by column 25 of the record; for the other rows the text comes back
    // as it was handed in.
    std::optional<std::string> AdjustValueB(std::int32_t row, const game::MasterRecord* record,
                                            const std::string& text) const override {
        if (row == 12)
            return std::to_string(game::MasterRecord::IntOrZero(record, 25));
        return text;
    }

    VisibilityTable a{{0, true}, {1, false}, {2, true}};
    // Rows 4 to 9 are off, which is the gap the parameter row checks look for.
    VisibilityTable b{{0, true},  {1, true},  {2, true},  {3, true},  {4, false}, {5, false}, {6, false},
                      {7, false}, {8, false}, {9, false}, {10, true}, {11, true}, {12, true}, {13, true}};
    VisibilityTable cd{{0, true}, {1, true}};
    VisibilityTable e{{0, true}, {1, true}, {2, true}, {3, true}, {4, true}, {5, true}};
    std::int32_t limit = 2;

    // Both lists are inherited members, so they are filled in the constructor body. Condition
    // kinds found in them are left off the panel: 610 lies within 602 to 680, while 407 is in
    // neither.
    Variant6Tables() {
        idList = {4, 14, 15, 19, 25, 409, 412, 413, 501, 515};
        idRanges = {{602, 680}};
    }
};

class EnemyDetailPanelTest : public MasterDataTestBase {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the bodies can use messages
    // and panel without a null check. The texts load in a coroutine, which needs frames: the host
    // gets at most 60 to finish it.
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        panel = EnemyDetailPanel::Build(eng::GameObject::CreateUI("Panel"));
        FillGroups();
    }
    // The set and owner dictionaries, as start-up fills them, after the tables changed.
    static void FillGroups() {
        // The dictionaries are derived from the tables and do not follow later changes. A test
        // that adds records must call this again before ShowEntry; the reset comes first so that
        // the refill starts from nothing.
        game::RecordGroups::ResetGroups();
        game::RecordGroups::FillMemberIds();
        game::RecordGroups::FillMemberKinds();
        game::RecordGroups::FillConditionValues();
    }
    template <class R>
    static void AddRecord(const std::map<int, std::int32_t>& ints) {
        // The lookup hands out a read-only dictionary, and the cast lets a test add to the very
        // table that the panel's code reads. The map gives values by column number.
        auto* table = const_cast<game::RecordDictionary<R>*>(game::RecordLookup::All<R>());
        ASSERT_NE(table, nullptr);
        table->Put(master_test::MakeRecord<R>(ints));
    }
    // Set members (id, kind) under the set, from row id `first` on.
    static void AddMembers(std::int32_t first, std::int32_t set,
                           const std::vector<std::pair<std::int32_t, std::int32_t>>& members) {
        // The row id goes up by one for each member, so six members from 900 take rows 900 to 905.
        // A caller must leave that many ids free.
        for (const auto& [member, kind] : members)
            AddRecord<game::Table39Record>({{0, first++}, {1, set}, {2, member}, {3, kind}});
    }
    // The shown rows' texts of a list section.
    std::vector<std::string> ListTexts(std::size_t section) const {
        // Hidden rows are skipped because a section keeps its row objects between entries, and a
        // row not in use may still hold an old text.
        std::vector<std::string> texts;
        for (const auto& row : panel->listSections[section]->rows)
            if (Shown(row.get()))
                texts.push_back(row->text->text());
        return texts;
    }
    std::string Key(const std::string& key) const { return messages->Get(key, true); }
    std::string Element(std::int32_t id) const {
        return Key(EnemyDetailPanel::ListKey(EnemyDetailPanel::kElementPrefix, id));
    }
    std::shared_ptr<Variant6Tables> InstallVariant6() {
        // The test and the hub share this one object, so a limit changed through the returned
        // pointer counts from the next ShowEntry on.
        auto provider = std::make_shared<Variant6Tables>();
        game::ServiceHub::Instance().SetProvider(game::HubSlot::PanelHookA, provider);
        return provider;
    }
    static bool Shown(const eng::Component* part) { return part->gameObject()->activeSelf(); }
    // The shown rows' texts of an item section.
    std::vector<std::string> ItemTexts(std::size_t section) const {
        std::vector<std::string> texts;
        for (const auto& row : panel->itemSections[section]->rows)
            if (Shown(row.get()))
                texts.push_back(row->itemView->label->text());
        return texts;
    }
    std::string ItemName(std::int32_t id) const {
        const std::string name = messages->Get(game::ItemTexts::GetKind1NameKeyById(id), true);
        // Guards the comparisons: two missing names would both be empty and would match each other
        // for the wrong reason.
        EXPECT_FALSE(name.empty()) << id;
        return name;
    }
    std::string Money(std::int32_t amount) const {
        // The amount travels through a variable of the message table, which the text lookup then
        // fills in. The variable keeps the last amount, so each text is fetched straight after
        // setting it and returned as a string of its own.
        messages->SetVariable(EnemyDetailPanel::kMoneyVariable, std::to_string(amount));
        return messages->Get(game::MessageKeys::At(543), true);
    }
    // A foe of the given columns (others 0).
    std::unique_ptr<game::EnemyRecord> Foe(const std::map<int, std::int32_t>& ints) const {
        // The caller owns the record and the entry gets a bare pointer to it, so the record has to
        // live until the panel has shown it.
        return master_test::MakeRecord<game::EnemyRecord>(ints);
    }

    game::MessageTable* messages = nullptr;
    EnemyDetailPanel* panel = nullptr;
};

TEST_F(EnemyDetailPanelTest, TheDefaultTablesShowOnlyTheMeetingCountCappedAndNeverHidden) {
    panel->ApplyLayout();
    // The four values are the meeting count, the foe's record, the texts for the last list
    // section, and whether the foe is revealed. 100000 is one above what the count row can show,
    // so it is cut to 99999.
    EnemyDetailEntry entry{100000, data->Get<game::EnemyRecord>(1), {}, false};
    panel->ShowEntry(entry);
    EXPECT_TRUE(Shown(panel->basicRows[0].get()));
    EXPECT_FALSE(Shown(panel->basicRows[1].get()));
    EXPECT_EQ(panel->basicRows[0]->valueText->text(), "99999");
    EXPECT_TRUE(Shown(panel->basicRows[0]->valueText.get())) << "the count is never the placeholder";
    for (const auto& row : panel->parameterRows) {
        EXPECT_FALSE(Shown(row.get()));
        EXPECT_EQ(row->valueText->text(), "") << "no provider writes no parameter value";
    }
    EXPECT_FALSE(Shown(panel->extraFrame.get()));

    // No progress object: the count is 0.
    panel->ShowEntry(EnemyDetailEntry{std::nullopt, data->Get<game::EnemyRecord>(1), {}, true});
    EXPECT_EQ(panel->basicRows[0]->valueText->text(), "0");
}

TEST_F(EnemyDetailPanelTest, TheVariantSixTablesFillTheSampleFoes) {
    // The real provider stands here in place of the test's own tables, so this case also checks
    // what Variant6PanelOptions answers.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PanelHookA,
                                             std::make_shared<game::Variant6PanelOptions>());
    panel->ApplyLayout();
    const game::EnemyRecord* rat = data->Get<game::EnemyRecord>(1);
    const game::EnemyRecord* warden = data->Get<game::EnemyRecord>(6);
    ASSERT_NE(rat, nullptr);
    ASSERT_NE(warden, nullptr);

    panel->ShowEntry(EnemyDetailEntry{3, rat, {}, true});
    EXPECT_EQ(panel->basicRows[0]->valueText->text(), "3");
    EXPECT_FALSE(Shown(panel->basicRows[1].get()));
    // Rows are not numbered like columns: basic row 2 reads column 9, parameter row 0 column 10
    // and row 13 column 32.
    EXPECT_EQ(panel->basicRows[2]->valueText->text(), std::to_string(rat->GetInt(9)));
    EXPECT_EQ(panel->parameterRows[0]->valueText->text(), std::to_string(rat->GetInt(10)));
    EXPECT_EQ(panel->parameterRows[12]->valueText->text(), std::to_string(rat->GetInt(25)))
        << "row 12 is what the provider makes of it";
    EXPECT_EQ(panel->parameterRows[13]->valueText->text(), std::to_string(rat->GetInt(32)));
    for (int row = 4; row <= 9; ++row) {
        EXPECT_FALSE(Shown(panel->parameterRows[row].get())) << row;
        EXPECT_EQ(panel->parameterRows[row]->label->text(), "") << "never filled: " << row;
    }
    // The two extra rows read their columns in reverse: row 0 shows column 13 and row 1 column 12.
    EXPECT_EQ(panel->extraRows[0]->valueText->text(), std::to_string(rat->GetInt(13)));
    EXPECT_EQ(panel->extraRows[1]->valueText->text(), std::to_string(rat->GetInt(12)));
    EXPECT_TRUE(Shown(panel->extraFrame.get()));
    // The rat's drops are money (1, 1) in every pair: one money row.
    EXPECT_EQ(ItemTexts(1), (std::vector<std::string>{Money(1)}));

    panel->ShowEntry(EnemyDetailEntry{1, warden, {}, true});
    EXPECT_EQ(panel->parameterRows[1]->valueText->text(), std::to_string(warden->GetInt(11)));
    // In a drop pair, id 1 in the first column means money and the second column is its amount.
    // Another id names an item, as the Warden's column 40 does.
    EXPECT_EQ(ItemTexts(1), (std::vector<std::string>{ItemName(warden->GetInt(40))}));
    EXPECT_EQ(ItemTexts(0), (std::vector<std::string>{messages->Get(game::MessageKeys::At(473), true)}))
        << "no item columns: the empty caption stays";
}

TEST_F(EnemyDetailPanelTest, ClearEmptiesTheValuesAndTheSectionsButKeepsTheLayout) {
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PanelHookA,
                                             std::make_shared<game::Variant6PanelOptions>());
    panel->ApplyLayout();
    const game::EnemyRecord* warden = data->Get<game::EnemyRecord>(6);
    ASSERT_NE(warden, nullptr);
    panel->ShowEntry(EnemyDetailEntry{1, warden, {}, true});
    // Checked before clearing, as a section that was empty from the start would prove nothing
    // about Clear.
    ASSERT_EQ(ItemTexts(1), (std::vector<std::string>{ItemName(warden->GetInt(40))}));

    panel->Clear();
    for (const auto* rows : {&panel->basicRows, &panel->parameterRows, &panel->extraRows})
        for (const auto& row : *rows)
            EXPECT_EQ(row->valueText->text(), "");
    // Clear leaves the visibility set by ApplyLayout alone, so the next ShowEntry needs no new
    // layout.
    EXPECT_TRUE(Shown(panel->parameterRows[0].get())) << "the layout's rows stay";
    const std::string empty = messages->Get(game::MessageKeys::At(473), true);
    EXPECT_EQ(ItemTexts(1), std::vector<std::string>{empty}) << "back to the empty caption";
}

TEST_F(EnemyDetailPanelTest, ItemSectionsStopAtTheLimitAndListMoneyOncePerAmount) {
    auto provider = InstallVariant6();
    panel->ApplyLayout();
    // Items 2 and 3 of the sample stand for the 5 and 7 of the rule (the sample has four items).
    auto foe =
        Foe({{56, 2}, {57, 2}, {58, 0}, {59, 3}, {40, 1}, {41, 100}, {42, 1}, {43, 50}, {44, 1}, {45, 100}});
    // High enough not to cut anything. Columns 56 to 59 hold 2, 2, 0 and 3: the repeated 2 and the
    // 0 are passed over, which leaves items 2 and 3. The pairs from column 40 on are money of 100,
    // 50 and 100 again.
    provider->limit = 8;
    ASSERT_NE(Money(100), Money(50)) << "the money text carries its amount";
    panel->ShowEntry(EnemyDetailEntry{1, foe.get(), {}, true});
    EXPECT_EQ(ItemTexts(0), (std::vector<std::string>{ItemName(2), ItemName(3)}));
    EXPECT_EQ(ItemTexts(1), (std::vector<std::string>{Money(100), Money(50)}))
        << "a second (1, 100) is dropped";

    // The limit counts positive ids as they are read, repeats included. Columns 56 and 57 both
    // hold 2, so the reading stops there and the 3 in column 59 is not reached.
    provider->limit = 2;
    panel->ShowEntry(EnemyDetailEntry{1, foe.get(), {}, true});
    EXPECT_EQ(ItemTexts(0), (std::vector<std::string>{ItemName(2)}))
        << "two positive ids seen after column 57";

    // The base's limit (0): only column 56 and the first pair are looked at.
    provider->limit = 0;
    // Item 3 in column 57 and the drop in columns 42 and 43 lie just past what a limit of 0 looks
    // at, so both sections keep their empty caption.
    auto late = Foe({{56, 0}, {57, 3}, {40, 0}, {41, 0}, {42, 4}, {43, 1}});
    panel->ShowEntry(EnemyDetailEntry{1, late.get(), {}, true});
    const std::string empty = messages->Get(game::MessageKeys::At(473), true);
    EXPECT_EQ(ItemTexts(0), (std::vector<std::string>{empty}));
    EXPECT_EQ(ItemTexts(1), (std::vector<std::string>{empty}));
}

TEST_F(EnemyDetailPanelTest, AnUnrevealedEntryShowsThePlaceholderAndAnUnknownItemTheEmptyText) {
    InstallVariant6();
    panel->ApplyLayout();
    const std::string placeholder = EnemyDetailPanel::PlaceholderText();
    // An empty placeholder would let the comparisons below pass on rows that were not filled.
    ASSERT_FALSE(placeholder.empty());
    // The meeting count ignores the revealed flag, while the rows after it show the placeholder
    // instead of the foe's numbers.
    panel->ShowEntry(EnemyDetailEntry{100000, data->Get<game::EnemyRecord>(6), {}, false});
    EXPECT_EQ(panel->basicRows[0]->valueText->text(), "99999");
    EXPECT_EQ(panel->basicRows[2]->placeholderText->text(), placeholder);
    // Value and placeholder are two text objects on the row, and the row switches between them.
    // Reading the value text alone would not tell which one is visible.
    EXPECT_FALSE(Shown(panel->basicRows[2]->valueText.get()));
    for (int row : {10, 11, 12, 13}) {
        EXPECT_EQ(panel->parameterRows[row]->placeholderText->text(), placeholder) << row;
        EXPECT_TRUE(Shown(panel->parameterRows[row]->placeholderText.get())) << row;
    }
    EXPECT_EQ(ItemTexts(0), (std::vector<std::string>{placeholder}));
    EXPECT_EQ(ItemTexts(1), (std::vector<std::string>{placeholder}));

    // Revealing the same rows brings the values back.
    panel->ShowEntry(EnemyDetailEntry{1, data->Get<game::EnemyRecord>(6), {}, true});
    EXPECT_TRUE(Shown(panel->parameterRows[12]->valueText.get()));
    EXPECT_FALSE(Shown(panel->parameterRows[12]->placeholderText.get()));

    auto unknown = Foe({{56, 9999}});
    panel->ShowEntry(EnemyDetailEntry{1, unknown.get(), {}, true});
    EXPECT_EQ(ItemTexts(0), (std::vector<std::string>{""}));
}

TEST_F(EnemyDetailPanelTest, TheListSectionsShowTheSampleFoesKindsAffinitiesAndTexts) {
    InstallVariant6();
    panel->ApplyLayout();
    const std::string empty = messages->Get(game::MessageKeys::At(473), true);
    // The list checks compare with plain English words, so this makes sure first that the sample's
    // texts are the ones loaded.
    ASSERT_EQ(Key("enemy_detail.kind.21"), "Beast");

    panel->ShowEntry(EnemyDetailEntry{1, data->Get<game::EnemyRecord>(1), {"Found in the reeds."}, true});
    EXPECT_EQ(panel->listSections[0]->header->text(), messages->Get(game::MessageKeys::At(468), true));
    EXPECT_EQ(ListTexts(0), (std::vector<std::string>{"Beast"}));
    EXPECT_EQ(ListTexts(1), (std::vector<std::string>{empty})) << "the rat has no affinities";
    EXPECT_EQ(ListTexts(2), (std::vector<std::string>{"Stone"})) << "it is immune to stone";
    EXPECT_EQ(ListTexts(5), (std::vector<std::string>{"Found in the reeds."}));

    // The Warden: weak to Spark, then its keyed weakness; immune to poison and blindness (low HP, kind 4, is
    // listed by the provider), then resisting Frost; absorbing Gloom, then light keyed; nullifying Stone.
    panel->ShowEntry(EnemyDetailEntry{1, data->Get<game::EnemyRecord>(6), {}, true});
    EXPECT_EQ(ListTexts(0), (std::vector<std::string>{"Spirit"}));
    EXPECT_EQ(ListTexts(1), (std::vector<std::string>{"Spark", "Light, while the lanterns burn"}));
    EXPECT_EQ(ListTexts(2), (std::vector<std::string>{"Poison", "Blindness", "Frost"}));
    EXPECT_EQ(ListTexts(3), (std::vector<std::string>{"Gloom", "Light, while the lanterns are dark"}));
    EXPECT_EQ(ListTexts(4), (std::vector<std::string>{"Stone"}));
    EXPECT_EQ(ListTexts(5), (std::vector<std::string>{empty})) << "no texts: the empty caption stays";

    // Not yet revealed: the placeholder in row 0 of every section, whatever the lists hold.
    panel->ShowEntry(EnemyDetailEntry{1, data->Get<game::EnemyRecord>(6), {"a", "b"}, false});
    for (std::size_t section = 0; section < 6; ++section)
        EXPECT_EQ(ListTexts(section), (std::vector<std::string>{EnemyDetailPanel::PlaceholderText()}))
            << section;

    // Without a provider no list section is on.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PanelHookA, nullptr);
    // A new panel is needed, as the old one has had its sections switched on by the provider's
    // layout.
    auto fresh = EnemyDetailPanel::Build(eng::GameObject::CreateUI("Plain"));
    fresh->ApplyLayout();
    for (const auto& section : fresh->listSections)
        EXPECT_FALSE(Shown(section.get()));
}

TEST_F(EnemyDetailPanelTest, ListSectionsKeepTheirKindOrderAndDropWhatFallsPastTheLastRow) {
    InstallVariant6();
    panel->ApplyLayout();
    // Weak: ids 3 to 5 of kind 1, id 2 of kind 401 and id 1 of kind 403; absorbed: id 6, then id 1 keyed.
    AddMembers(900, 950, {{1, 403}, {2, 401}, {3, 1}, {4, 1}, {5, 1}, {6, 4}});
    // Two conditions of the poison kind, one of a kind the provider lists, one only guarded (value 0).
    AddRecord<game::ConditionRecord>({{0, 90}, {1, 407}});
    // Kind 610 falls in the provider's range 602 to 680, so condition 91 must not appear although
    // its value is 1. Condition 90, of kind 407, does count.
    AddRecord<game::ConditionRecord>({{0, 91}, {1, 610}});
    for (const auto& [row, condition, value] :
         std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>{
             {900, 2, 1}, {901, 91, 1}, {902, 90, 1}, {903, 3, 0}})
        AddRecord<game::Table46Record>({{0, row}, {1, 951}, {2, condition}, {3, value}});
    // Five kinds for a section of four rows, so the last one has no place.
    AddMembers(910, 952, {{21, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}});
    // The records added above reach the panel only through the refilled dictionaries.
    FillGroups();
    // Each column names a set: 5 the foe's kinds, 6 its affinities and 7 its conditions.
    auto foe = Foe({{5, 952}, {6, 950}, {7, 951}});

    panel->ShowEntry(EnemyDetailEntry{1, foe.get(), {"1", "2", "3", "4", "5"}, true});
    // Ids 3, 4 and 5 come first, then id 2, which fills the four rows. Id 1 was added first but is
    // sorted last by its kind, so it is the one dropped.
    EXPECT_EQ(ListTexts(1), (std::vector<std::string>{Element(3), Element(4), Element(5), Element(2)}))
        << "kind 1 in id order, then kind 401; the kind-403 entry falls past the last row";
    EXPECT_EQ(ListTexts(3), (std::vector<std::string>{Element(6), Key(EnemyDetailPanel::ListKey403(
                                                                      1, EnemyDetailPanel::kAbsorbSuffix))}));
    // Conditions 2 and 90 share the poison kind and merge into one row; 91 is left out by its kind
    // and 3 by its value of 0.
    EXPECT_EQ(ListTexts(2), (std::vector<std::string>{"Poison"})) << "one row a kind; a listed kind never";
    EXPECT_EQ(ListTexts(0).size(), 4u);
    EXPECT_EQ(ListTexts(0)[0], "Beast");
    // The texts keep the order given and are cut after the fourth, without an error.
    EXPECT_EQ(ListTexts(5), (std::vector<std::string>{"1", "2", "3", "4"}));
}

}  // namespace

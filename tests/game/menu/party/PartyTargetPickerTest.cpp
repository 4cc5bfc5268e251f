/*
 * Drives the target picker with simulated keys and clicks and checks row numbering, single and
 * whole-party choice and refused uses. SetUp builds four rows and hooks up the callbacks, and Open
 * hands in a list of Ada, an empty place and Dorn, so one row is empty and one lies past the list.
 * Keys take effect through Tick, which Tap and Hold reach by way of Update.
 */
#include "game/menu/party/PartyTargetPicker.h"

#include <gtest/gtest.h>

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/party/MemberMenuFixture.h"
#include "game/menu/party/PartyMemberRow.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;
using game::PartyTargetPicker;
using testing_support::Child;
using Picker = member_menu_test::Recording<PartyTargetPicker>;

class PartyTargetPickerTest : public MemberMenuFixture {
protected:
    void SetUp() override {
        MemberMenuFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Picker");
        picker = root->AddComponent<Picker>();
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* rowObject = Child(root, "Row");
            auto* row = rowObject->AddComponent<game::PartyMemberRow>();
            row->panel = rowObject->AddComponent<game::owned::MemberPanel>();
            row->anchor = Child(rowObject, "Anchor");
            // Four rows can only be numbered 0 to 3, so a row that still holds 9 was never given a
            // number.
            row->clickIndex = 9;
            picker->rows.emplace_back(row);
        }
        picker->Initialize();
        // The callbacks are set before the first Open, because opening already reports a guide.
        picker->onDecide = [this] { ++decided; };
        picker->onGuide = [this](std::vector<game::MessageRequest> guide) { guides.push_back(guide.size()); };
    }
    // An entry of an ability with the target scope.
    std::shared_ptr<game::IdPairRecord> ScopeEntry(std::int32_t scope) {
        // The entry receives a bare pointer, so the fixture keeps the record alive. Another call
        // replaces the record, and entries made earlier should not be used after that.
        ability = master_test::MakeRecord<game::AbilityRecord>({{0, 50}, {18, scope}});
        return std::make_shared<game::IdPairRecord>(ability.get(), nullptr, 0);
    }
    void Open(std::int32_t scope) {
        picker->Open(Character(panel_test::kAda), ScopeEntry(scope),
                     {Character(panel_test::kAda), nullptr, Character(panel_test::kDorn)});
        picker->Tick();
    }
    void Update() { picker->Tick(); }

    Picker* picker = nullptr;
    std::shared_ptr<game::AbilityRecord> ability;
    int decided = 0;
    std::vector<std::size_t> guides;
};

TEST_F(PartyTargetPickerTest, RowsWithoutACharacterTakeNoClickNumberAndTheCursorSkipsThem) {
    Open(3);
    ASSERT_EQ(picker->state(), PartyTargetPicker::kSingle);
    EXPECT_EQ(picker->GetVisibleRows().size(), 2u);
    EXPECT_EQ(picker->rows[0]->clickIndex, 0);
    EXPECT_EQ(picker->rows[1]->clickIndex, 9) << "no character: the old number stays";
    EXPECT_EQ(picker->rows[2]->clickIndex, 1);
    // One press goes from Ada in row 0 straight to Dorn in row 2, which the decided target below
    // confirms.
    Tap([this] { Update(); }, KeyCode::S);
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(picker->targets.size(), 1u);
    EXPECT_EQ(picker->targets[0]->GetCharacterId(), panel_test::kDorn);
    EXPECT_EQ(decided, 1);
    Hold([this] { Update(); }, KeyCode::S, 40);
    // The cursor counts visible rows, so its limit is 2 although there are four row objects.
    EXPECT_LT(picker->CursorIndex(), 2) << "the two visible rows wrap also while the key repeats";
}

TEST_F(PartyTargetPickerTest, OnlyAGroupEntrySwitchesToTheWholePartyWhichPicksEveryoneOnce) {
    Open(3);
    Tap([this] { Update(); }, KeyCode::D);
    EXPECT_EQ(picker->state(), PartyTargetPicker::kSingle) << "scope 3: left and right do nothing";
    EXPECT_TRUE(picker->played.empty()) << "and play nothing";
    EXPECT_EQ(guides, (std::vector<std::size_t>{4})) << "no switch entry in its guide";
    picker->Close();

    Open(20);
    EXPECT_EQ(guides.back(), 5u) << "a group entry's guide names the switch";
    // Deciding on a single target first leaves one entry in targets. The whole-party decision must
    // replace it: appending would give four instead of three.
    Tap([this] { Update(); }, KeyCode::Return);
    Tap([this] { Update(); }, KeyCode::D);
    EXPECT_EQ(picker->state(), PartyTargetPicker::kWholeParty);
    EXPECT_EQ(picker->played.back(), 2);
    EXPECT_TRUE(picker->rowCursors()[0]->IsGraphicShown());
    EXPECT_FALSE(picker->rowCursors()[1]->IsGraphicShown()) << "no cursor on the empty row";
    Tap([this] { Update(); }, KeyCode::Return);
    EXPECT_EQ(picker->targets.size(), 3u) << "every character of the list, once, the empty place too";
    // Row 2 alone is clicked, yet in this state the click stands for the whole list. Appending
    // would give six.
    picker->rows[2]->Click();
    EXPECT_EQ(picker->targets.size(), 3u) << "a click gives the same targets";
    Tap([this] { Update(); }, KeyCode::A);
    EXPECT_EQ(picker->state(), PartyTargetPicker::kSingle);
}

TEST_F(PartyTargetPickerTest, AUseNobodyAcceptsIsRefusedAndChangesNothing) {
    Open(3);
    auto ada = Character(panel_test::kAda);
    // Read before the refused uses and compared with a fresh lookup afterwards, to show that no MP
    // was spent.
    const std::int32_t mp = ada->GetParameters()->GetCurrentMp();
    picker->ApplyToTargets(ada, ScopeEntry(3), {});
    EXPECT_EQ(picker->played.back(), 4);
    picker->ApplyToTargets(ada, ScopeEntry(3), {12345});
    EXPECT_EQ(picker->played.back(), 4) << "an unknown target";
    EXPECT_EQ(Character(panel_test::kAda)->GetParameters()->GetCurrentMp(), mp);
}

}  // namespace

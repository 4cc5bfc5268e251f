/*
 * Opens the target panel over a four-member party and checks who can be picked, when a pick is
 * confirmed, and what using an entry does to HP, MP and the rows. Picking and using are separate
 * steps: the panel fills its targets and calls onConfirm, and the test then plays the host by
 * calling UseOnTargets with the chosen ids. Uses change the characters in the shared user data
 * store, so the tests set up damage there and read results back from there. The fixture counts
 * confirmations, and the recording wrapper keeps what was played.
 */
#include "game/menu/party/UseTargetPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/anim/PositionConstraint.h"
#include "engine/core/Console.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/battle/apply/SavedCharacterEffect.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/items/ChangeEffect.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/PartyMemberRow.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/menu/party/MemberMenuFixture.h"
#include "game/menu/party/UseTargetPanelView.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CommandEffectRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::UseTargetPanel;
using testing_support::Child;
using RecordingTargets = member_menu_test::Recording<UseTargetPanel>;

// The sample's healer and her single-target heal: Mend (ability 5) restores HP through effect set 9.
constexpr int kCela = 3;
constexpr int kMend = 5;

// The panel with its view over the sample party (Ada, Brann, Cela, Dorn), rows made by the item page's row
// builder and plain cursors.
class UseTargetPanelTest : public MemberMenuFixture {
protected:
    // The base fixture's set-up runs first. The row builder, view, labels, cursor factory and
    // confirm callback are all in place before Init, which comes last.
    void SetUp() override {
        MemberMenuFixture::SetUp();
        // The effects are real, as start-up installs them.
        game::SavedCharacterEffect::Install();
        // The whole sample party stands in the formation, in its order.
        game::UserDataManager& store = game::UserDataManager::Instance();
        // Clearing first leaves exactly four entries in a known order, so row 0 is Ada and row 2
        // is Cela in the tests below.
        store.Formation().clear();
        for (int id : {panel_test::kAda, 2, kCela, panel_test::kDorn})
            store.Formation().push_back(std::make_shared<game::FormationEntry>(
                std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, InstanceId(id)})));
        game::items::MenuPartMaker::Instance().Register(UseTargetPanel::kRowKey,
                                                        game::items::MenuFramePrefabs::BuildPartyMemberRow);
        eng::GameObject* root = eng::GameObject::CreateUI("Targets");
        panel = root->AddComponent<RecordingTargets>();
        auto* view = Child(root, "View")->AddComponent<game::UseTargetPanelView>();
        view->allButton = Child(view->gameObject(), "All")->AddComponent<eng::Button>();
        view->allCaption = Child(view->allButton->gameObject(), "Caption")->AddComponent<eng::Text>();
        view->rowParent = Child(view->gameObject(), "Rows");
        // The loop goes over the addresses of the three view fields, so each assignment lands in
        // the view itself and not in a copy.
        for (auto* text : {&view->guideText, &view->costCaption, &view->costText})
            *text = Child(view->gameObject(), "Text")->AddComponent<eng::Text>();
        panel->view = view;
        panel->nameLabel = Child(root, "Name")->AddComponent<eng::Text>();
        panel->descriptionText = Child(root, "Description")->AddComponent<eng::Text>();
        // The panel asks this factory for its cursors and passes the parent they belong under.
        // Each cursor gets its own constraint component on the same object.
        panel->cursorFactory = [](eng::GameObject* parent) {
            eng::GameObject* object = Child(parent, "Cursor");
            auto* cursor = object->AddComponent<game::MenuCursor>();
            cursor->constraint = object->AddComponent<eng::PositionConstraint>();
            return cursor;
        };
        panel->onConfirm = [this] { ++confirmed; };
        panel->Init();
    }
    std::shared_ptr<game::IdPairRecord> Entry(int abilityId) const {
        return std::make_shared<game::IdPairRecord>(data->Get<game::AbilityRecord>(abilityId), nullptr, 0);
    }
    // Makes an entry whose ability has just columns 0 and 18 filled; the tests vary column 18 to
    // change who may be targeted. The entry receives a bare pointer, so the fixture's member owns
    // the record and keeps it alive after this returns. A second call replaces that record, so use
    // one such entry at a time.
    std::shared_ptr<game::IdPairRecord> TargetKindEntry(std::int32_t kind) {
        ability = master_test::MakeRecord<game::AbilityRecord>({{0, 50}, {18, kind}});
        return std::make_shared<game::IdPairRecord>(ability.get(), nullptr, 0);
    }
    // The gap replaces Ada with null but keeps her place, so the other members stay at indexes 1
    // to 3.
    std::vector<std::shared_ptr<game::OwnedCharacter>> Party(bool withGap = false) const {
        if (withGap)
            return {nullptr, Character(2), Character(kCela), Character(panel_test::kDorn)};
        return {Character(panel_test::kAda), Character(2), Character(kCela), Character(panel_test::kDorn)};
    }
    // Cela is the acting member in each test that opens the panel this way. The single frame lets
    // the panel update once before its state is checked.
    void OpenWith(const std::shared_ptr<game::IdPairRecord>& entry, bool withGap = false) {
        panel->Open(Character(kCela), entry, Party(withGap));
        Frames(1);
    }
    // The store's own character (GetCharacters hands out copies).
    static game::OwnedCharacter& Stored(int characterId) {
        for (const auto& character : game::UserDataManager::Instance().Characters())
            if (character->GetCharacterId() == characterId)
                return *character;
        throw std::runtime_error("no stored character");
    }
    // Hp and Mp fetch the character anew on each call, so they show the store as it is at that
    // moment.
    static std::int32_t Hp(int characterId) {
        return Character(characterId)->GetParameters()->GetCurrentHp();
    }
    static std::int32_t Mp(int characterId) {
        return Character(characterId)->GetParameters()->GetCurrentMp();
    }

    RecordingTargets* panel = nullptr;
    std::shared_ptr<game::AbilityRecord> ability;
    int confirmed = 0;
};

TEST_F(UseTargetPanelTest, CelasMendHealsAHurtAdaForItsCostAndAFullAdaIsRefused) {
    // The rows are there after Init, before the panel has been opened.
    ASSERT_EQ(panel->rows().size(), 4u);
    auto cela = Character(kCela);
    const std::int32_t fullHp = Character(panel_test::kAda)->GetParameters()->GetMaxHp();
    // The damage goes through Stored because changing the copy that Character returns would not
    // reach the store. Being 50 short of full gives the heal something to change.
    Stored(panel_test::kAda).GetParameters()->SetCurrentHp(fullHp - 50);
    const std::int32_t mpBefore = Mp(kCela);
    // The cost is asked from the rules, not written as a number, and must be above zero or the MP
    // checks below would prove nothing.
    const std::int32_t cost = game::CommandEffectRules::CostOf(*cela, kMend);
    ASSERT_GT(cost, 0);
    OpenWith(Entry(kMend));
    ASSERT_EQ(panel->state(), UseTargetPanel::kSingle);

    // A click on Ada's row picks her and confirms; the host then uses the entry on her.
    panel->rows()[0]->OnClick();
    ASSERT_EQ(confirmed, 1);
    ASSERT_EQ(panel->targets.size(), 1u);
    panel->UseOnTargets(cela, Entry(kMend), {panel->targets[0]->GetId()});
    EXPECT_EQ(Mp(kCela), mpBefore - cost);
    EXPECT_GT(Hp(panel_test::kAda), fullHp - 50);
    EXPECT_EQ(panel->played.back(),
              data->Get<game::AbilityRecord>(kMend)->GetInt(UseTargetPanel::kSoundColumn));
    // Row 2 is Cela, who was not the target, so this shows that a use refreshes the acting
    // member's row as well as the healed one.
    EXPECT_EQ(panel->rows()[2]->character()->GetParameters()->GetCurrentMp(), mpBefore - cost)
        << "the acting member's row shows what the use cost";

    // Healed to full (a few more uses), the same use changes nothing and is refused.
    for (int i = 0; i < 5 && Hp(panel_test::kAda) < fullHp; ++i)
        panel->UseOnTargets(cela, Entry(kMend), {Character(panel_test::kAda)->GetId()});
    // The loop above gives up after five uses, so this stops the test if Ada is still short of
    // full; the refusal below depends on her being full.
    ASSERT_EQ(Hp(panel_test::kAda), fullHp);
    const std::int32_t mpAtFull = Mp(kCela);
    panel->UseOnTargets(cela, Entry(kMend), {Character(panel_test::kAda)->GetId()});
    // A refusal shows in two ways: 4 is the last thing played, and the MP stays as it was.
    EXPECT_EQ(panel->played.back(), 4);
    EXPECT_EQ(Mp(kCela), mpAtFull);
}

TEST_F(UseTargetPanelTest, AnEntryForOneMemberKeepsTheAllButtonOffAndTheCursorStartsOnAMember) {
    // Column 18 set to 4 gives an entry that cannot take the whole party, while the next test uses
    // 2 for one that can.
    OpenWith(TargetKindEntry(4), /*withGap=*/true);
    EXPECT_FALSE(panel->CanTargetAll());
    EXPECT_FALSE(panel->view->allButton->interactable());
    EXPECT_EQ(panel_test::Packed(panel->view->allCaption->color()),
              game::UiColorTable::Get(game::UiColorTable::kDimmed));
    EXPECT_EQ(panel->CursorIndex(), 1) << "the first row holds nobody: the cursor takes the first member's";
    EXPECT_TRUE(panel->cursor()->gameObject()->activeSelf());

    panel->view->allButton->onClick.Invoke();  // a disabled button's action still asks for nothing it allows
    // Closing has to reset the state and also hide the view object.
    panel->Close();
    EXPECT_EQ(panel->state(), UseTargetPanel::kClosed);
    EXPECT_FALSE(panel->view->gameObject()->activeSelf());
}

TEST_F(UseTargetPanelTest, TheAllButtonPicksEveryMemberAndConfirmsAsItLeavesThatMode) {
    OpenWith(TargetKindEntry(2));
    EXPECT_TRUE(panel->view->allButton->interactable());
    panel->view->allButton->Click();
    // The click alone is not enough: the panel needs one frame to enter the all-targets mode. In
    // that frame the four targets and the row cursors appear, but nothing is confirmed yet. The
    // next frame leaves the mode, and that step raises confirmed from 0 to 1 and hides the row
    // cursors again.
    Frames(1);
    EXPECT_EQ(panel->state(), UseTargetPanel::kAll);
    EXPECT_EQ(panel->targets.size(), 4u);
    EXPECT_TRUE(panel->rowCursors()[3]->gameObject()->activeSelf());
    EXPECT_EQ(confirmed, 0);
    Frames(1);
    EXPECT_EQ(confirmed, 1) << "leaving the all-targets mode confirms";
    EXPECT_EQ(panel->state(), UseTargetPanel::kSingle);
    EXPECT_FALSE(panel->rowCursors()[3]->gameObject()->activeSelf());
}

TEST_F(UseTargetPanelTest, AnEntryNamingNoEffectRecordOrNobodyAcceptingIsRefusedAndChangesNothing) {
    OpenWith(Entry(kMend));
    auto cela = Character(kCela);
    const std::int32_t mp = Mp(kCela);
    // Three refusals follow, each for a different reason: an ability that names no effect record,
    // which also logs one warning, then a target id that belongs to nobody, then no entry at all.
    // MP is compared once at the end, so it covers all three.
    panel->UseOnTargets(cela, TargetKindEntry(1), {Character(panel_test::kAda)->GetId()});
    EXPECT_EQ(panel->played.back(), 4);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "names no effect record"), 1u);
    panel->UseOnTargets(cela, Entry(kMend), {12345});
    EXPECT_EQ(panel->played.back(), 4) << "an unknown target";
    panel->UseOnTargets(cela, nullptr, {Character(panel_test::kAda)->GetId()});
    EXPECT_EQ(panel->played.back(), 4);
    EXPECT_EQ(Mp(kCela), mp);
}

TEST_F(UseTargetPanelTest, AChangedRowFlashesInItsColourAndAQuickSecondUseStopsTheFirstFlash) {
    const std::int32_t fullHp = Character(panel_test::kAda)->GetParameters()->GetMaxHp();
    Stored(panel_test::kAda).GetParameters()->SetCurrentHp(fullHp - 80);
    OpenWith(Entry(kMend));
    auto cela = Character(kCela);
    // The row pointer is taken once and used across both uses, so the same row object has to
    // survive them.
    game::items::PartyMemberRow* adaRow = panel->rows()[0].get();
    panel->UseOnTargets(cela, Entry(kMend), {Character(panel_test::kAda)->GetId()});
    // The change effect and its graphic are checked for null before they are read, so a missing
    // one ends the test with a clear failure.
    ASSERT_NE(adaRow->changeEffect.get(), nullptr);
    EXPECT_TRUE(adaRow->changeEffect->gameObject()->activeSelf());
    ASSERT_NE(adaRow->changeEffect->graphicA.get(), nullptr);
    EXPECT_EQ(panel_test::Packed(adaRow->changeEffect->graphicA->color()),
              game::UiColorTable::Get(game::UiColorTable::kIncrease))
        << "a member who was not downed flashes in colour 6";
    panel->UseOnTargets(cela, Entry(kMend), {Character(panel_test::kAda)->GetId()});
    // The second use comes with no frame run in between, while the first flash is still showing.
    // The effect must then switch itself off within 240 frames; if it stayed on, this assertion
    // would fail.
    ASSERT_TRUE(host.RunUntil([adaRow] { return !adaRow->changeEffect->gameObject()->activeSelf(); }, 240));
    EXPECT_EQ(adaRow->character()->GetParameters()->GetCurrentHp(), Hp(panel_test::kAda))
        << "the row shows the member as the uses left her";
}

}  // namespace

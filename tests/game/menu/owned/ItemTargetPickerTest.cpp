/*
 * Tests the item target picker from opening to closing: choosing a member by key or click, using
 * the item, refreshing panel and header, and waiting for the effect after the final copy. The
 * fixture builds a picker by hand with four member panels, while one test lets Setup make them
 * from a prefab. Time moves only when a test asks: a step advances one frame and then ticks the
 * picker. Sounds go to a list and closings to a counter, so the tests can check both what happened
 * and when.
 */
#include "game/menu/owned/ItemTargetPicker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterData.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/owned/MemberStatusBlock.h"
#include "game/menu/owned/OwnedPrefabCopies.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/menu/owned/RestoringItemHandler.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/ItemUseSeams.h"
#include "game/state/party/PartyRules.h"
#include "game/ui/managers/ItemRowView.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"

namespace {

using eng::KeyCode;
using game::owned::ItemTargetPicker;

// Sound ids are kept in call order, so played.back() is the latest one.
class ItemTargetPickerRecordingPicker : public ItemTargetPicker {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class ItemTargetPickerTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        item_use_test::InstallRestoringHandler();
        eng::GameObject* root = eng::GameObject::CreateUI("Picker");
        picker = root->AddComponent<ItemTargetPickerRecordingPicker>();
        picker->header = popup_test::Child(root, "Header")->AddComponent<eng::Text>();
        eng::GameObject* headerObject = popup_test::Child(root, "HeaderRow");
        auto* rowParts = headerObject->AddComponent<game::rows::ItemRowView>();
        rowParts->nameView = popup_test::Child(headerObject, "Name")->AddComponent<game::IconLabelView>();
        rowParts->nameView->label = popup_test::Child(headerObject, "NameText")->AddComponent<eng::Text>();
        rowParts->countLabel = popup_test::Child(headerObject, "Count")->AddComponent<eng::Text>();
        auto* recordRow = headerObject->AddComponent<game::owned::RecordRowView>();
        recordRow->rowView = rowParts;
        picker->headerRow = headerObject->AddComponent<game::owned::ItemHeaderRow>();
        picker->headerRow->rowView = recordRow;
        // Four panels stand for four party places, but only Ada is in the party at first, so three
        // of them stay without a member.
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* member = popup_test::Child(root, "Member");
            auto* block = member->AddComponent<game::owned::MemberStatusBlock>();
            block->nameLabel = popup_test::Child(member, "Name")->AddComponent<eng::Text>();
            block->firstA = popup_test::Child(member, "Hp")->AddComponent<eng::Text>();
            auto* panel = member->AddComponent<game::owned::MemberPanel>();
            panel->statusBlock = block;
            // The loop runs over the addresses of the two pointers, so the assignment at its end
            // fills the panel's own fields.
            for (auto* effect : {&panel->firstEffect, &panel->secondEffect}) {
                auto* made = popup_test::Child(member, "Effect")->AddComponent<game::owned::AnimatedEffect>();
                made->first = popup_test::Child(made->gameObject(), "A")->AddComponent<eng::Animator>();
                made->second = popup_test::Child(made->gameObject(), "B")->AddComponent<eng::Animator>();
                // Starts hidden, so that finding it active later proves the picker started the
                // effect.
                made->first->gameObject()->SetActive(false);
                *effect = made;
            }
            picker->memberPanels.emplace_back(panel);
        }
        picker->closeAction = [this] { ++closed; };
    }
    game::OwnedCharacter& Ada() { return *game::UserDataManager::Instance().Characters().front(); }
    std::int32_t Hp() { return Ada().GetParameters()->GetCurrentHp(); }
    // Counts item 1, the tonic. The result is 0 once no entry with that id is left.
    static std::int32_t Tonics() {
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item->GetId() == 1)
                return item->GetCount();
        return 0;
    }
    void Step() {
        Frames(1);
        picker->Tick();
    }
    // The leading step lets earlier changes settle. The key is then set for the frame the trailing
    // step enters, so the picker sees it exactly once.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }

    // Ends the first effect over a member's panel, as its animation reaching its end would.
    void FinishEffect(std::size_t panel) {
        eng::AnimatorStateInfo ended;
        // Normalized time is measured in clip lengths, so 1.0 means one full run has been played.
        ended.normalizedTime = 1.0f;
        picker->memberPanels[panel]->firstEffect->first->SetCurrentStateInfo(0, ended);
    }

    ItemTargetPickerRecordingPicker* picker = nullptr;
    int closed = 0;
};

TEST_F(ItemTargetPickerTest, AHerbTonicUsedOnAHurtMemberRestoresHerAndTheFinalCopyClosesThePicker) {
    game::PartyRules::AddItemById(1, 2);
    picker->Open(1);
    Step();
    ASSERT_EQ(picker->state(), ItemTargetPicker::kChooseOne);
    EXPECT_EQ(picker->selectableCount(), 1) << "only the panels holding a character count";
    // Either an inactive object or a disabled panel is accepted; what matters is that the place
    // without a member is not shown as a choice.
    EXPECT_FALSE(picker->memberPanels[1]->gameObject()->activeSelf() && picker->memberPanels[1]->enabled());
    EXPECT_EQ(picker->memberPanels[0]->statusBlock->nameLabel->text(), "Ada");

    // Ada is still at full hit points, so the use is turned down: sound 4 is played and both
    // tonics remain.
    Tap(KeyCode::Return);
    EXPECT_EQ(picker->played.back(), 4) << "full hit points: refused";
    EXPECT_EQ(Tonics(), 2);

    // The gap of 70 covers two cases with two tonics. The first restores a full 50 and leaves 20
    // missing; the second can restore only those 20, so the value stops at the maximum.
    Ada().GetParameters()->SetCurrentHp(Ada().GetParameters()->GetMaxHp() - 70);
    const std::int32_t before = Hp();
    Tap(KeyCode::Return);
    EXPECT_EQ(Hp(), before + 50);
    EXPECT_EQ(picker->memberPanels[0]->statusBlock->firstA->text(), std::to_string(before + 50))
        << "the panel shows the member after the use";
    EXPECT_TRUE(picker->memberPanels[0]->firstEffect->first->gameObject()->activeSelf())
        << "the use effect plays over her panel";
    EXPECT_FALSE(picker->memberPanels[0]->secondEffect->first->gameObject()->activeSelf())
        << "no condition was lifted";
    EXPECT_EQ(Tonics(), 1);
    EXPECT_EQ(picker->headerRow->rowView->rowView->countLabel->text(), "1")
        << "the header shows the new count";
    EXPECT_EQ(closed, 0) << "a copy is left: the picker stays";
    // This uses up the last tonic. The state changes at once, but closing is held back until the
    // effect over the panel has ended.
    Tap(KeyCode::Return);
    EXPECT_EQ(Hp(), Ada().GetParameters()->GetMaxHp());
    EXPECT_EQ(Tonics(), 0);
    EXPECT_EQ(closed, 0) << "the final copy's effect still plays";
    EXPECT_EQ(picker->memberPanels[0]->statusBlock->firstA->text(),
              std::to_string(Ada().GetParameters()->GetMaxHp()))
        << "after the final copy too, the panel shows the member after the use";
    FinishEffect(0);
    // FinishEffect only sets the animator's state; the picker has to tick to notice it, and these
    // steps give it the frames to do so.
    Step();
    Step();
    Step();
    EXPECT_EQ(closed, 1) << "the final copy closes it once its effect has ended";

    // Cancelling runs closeAction again even after the automatic close, so the count goes from 1
    // to 2.
    Tap(KeyCode::Backspace);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(picker->played.back(), 902);
}

TEST_F(ItemTargetPickerTest, TheCursorSitsOnTheChosenMembersPanelAndAClickMovesItThenUsesTheItem) {
    // Loaded before Setup, which makes the picker's cursor and the member cursors.
    cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
    game::UserDataManager& user = game::UserDataManager::Instance();
    game::CharacterCreation::CreateFromMaster(game::MasterData::Instance()->Get<game::CharacterRecord>(2),
                                              "Brann");
    // Creating Brann is not enough to make him a target: the picker offers two members once a
    // formation entry holds his id. He is the newest character, so back() finds him.
    auto second = std::make_shared<game::FormationEntry>();
    second->SetCharacterId(user.Characters().back()->GetId());
    user.Formation().push_back(second);
    picker->Setup();
    ASSERT_TRUE(picker->cursor);
    ASSERT_EQ(picker->memberCursors.size(), 4u) << "one for each member panel";
    EXPECT_FALSE(picker->cursor->gameObject()->activeSelf()) << "hidden until a member is chosen";

    game::PartyRules::AddItemById(1, 2);
    // A low start value keeps the tonic clear of the maximum: 40 plus 50 gives the 90 checked at
    // the end.
    Ada().GetParameters()->SetCurrentHp(40);
    picker->Open(1);
    Step();
    ASSERT_EQ(picker->state(), ItemTargetPicker::kChooseOne);
    ASSERT_EQ(picker->selectableCount(), 2);
    EXPECT_TRUE(picker->cursor->gameObject()->activeSelf());
    // The cursor is moved by giving it a new parent, so its parent tells which member is chosen.
    EXPECT_EQ(picker->cursor->transform()->parent(), picker->memberPanels[0]->transform());
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(picker->cursor->transform()->parent(), picker->memberPanels[1]->transform());
    // An empty handler must not be called, which is why the handler of panel 0 is asserted before
    // it is used below.
    EXPECT_FALSE(picker->memberPanels[2]->click.onClick) << "a place without a member takes no clicks";

    // Drops the sounds of the key moves, so the comparison below sees only what the first click
    // played.
    picker->played.clear();
    ASSERT_TRUE(picker->memberPanels[0]->click.onClick);
    // Down has left the cursor on panel 1, so this click lands on a different panel: it moves the
    // cursor and uses nothing.
    picker->memberPanels[0]->click.onClick();  // a first click chooses Ada
    EXPECT_EQ(picker->cursorIndex(), 0);
    EXPECT_EQ(picker->cursor->transform()->parent(), picker->memberPanels[0]->transform());
    EXPECT_EQ(Tonics(), 2);
    EXPECT_EQ(picker->played, std::vector<std::int32_t>{2});
    picker->memberPanels[0]->click.onClick();  // a second click uses the tonic on her
    EXPECT_EQ(Tonics(), 1);
    EXPECT_EQ(Hp(), 90);
}

TEST_F(ItemTargetPickerTest, SetupMakesAMemberPanelForEachPartyPlaceFromItsPrefabUnderTheHeadersFrame) {
    cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
    // The copiers have to be registered before Setup makes panels from the prefab, whose parts are
    // this menu's own types.
    game::owned::RegisterOwnedPrefabCopiers();
    auto* made = eng::GameObject::CreateUI("MadePicker")->AddComponent<ItemTargetPickerRecordingPicker>();
    eng::GameObject* prefab = eng::GameObject::CreateUI("MemberPrefab");
    auto* block = prefab->AddComponent<game::owned::MemberStatusBlock>();
    block->root = popup_test::Child(prefab, "Root");
    prefab->AddComponent<game::owned::MemberPanel>()->statusBlock = block;
    made->memberPanelPrefab = prefab;
    // The new picker borrows the fixture's header row, because the made panels are hung under that
    // row's memberFrameParent.
    made->headerRow = picker->headerRow;
    made->headerRow->memberFrameParent = popup_test::Child(made->headerRow->gameObject(), "Members");
    made->Setup();
    ASSERT_EQ(made->memberPanels.size(), 4u) << "a panel for each of the party's four places";
    for (const auto& panel : made->memberPanels) {
        // The prefab itself must stay out of the list; each panel is a separate copy.
        EXPECT_NE(panel->gameObject(), prefab);
        EXPECT_EQ(panel->transform()->parent(), made->headerRow->memberFrameParent->transform());
    }
    ASSERT_EQ(made->memberCursors.size(), 4u);
    EXPECT_EQ(made->memberCursors[2]->transform()->parent(),
              made->memberPanels[2]->statusBlock->root->transform())
        << "each member cursor on its panel's status block";
    // Running Setup again has to keep the panels already made, or the party places would appear
    // twice.
    made->Setup();
    EXPECT_EQ(made->memberPanels.size(), 4u) << "a second set-up adds none";
}

TEST_F(ItemTargetPickerTest, TargetKindsThatAffectEveryMemberOpenTheAllMembersState) {
    for (std::int32_t kind : {2, 6, 8, 20})
        EXPECT_TRUE(ItemTargetPicker::AffectsAll(kind)) << kind;
    // Neighbours of the accepted kinds are checked too: 7 lies between 6 and 8, and 21 follows 20,
    // so a plain range test would fail here.
    for (std::int32_t kind : {0, 1, 3, 7, 21})
        EXPECT_FALSE(ItemTargetPicker::AffectsAll(kind)) << kind;
}

// An effect whose animation never moves must not hold the picker open: after the wait it closes with one
// warning naming the member.
TEST_F(ItemTargetPickerTest, TheFinalCopysEffectThatNeverEndsClosesThePickerAfterTheWait) {
    game::PartyRules::AddItemById(1, 1);
    // Ada has to be hurt, or the tonic would be refused and no effect would start.
    Ada().GetParameters()->SetCurrentHp(10);
    picker->Open(1);
    Step();
    Tap(KeyCode::Return);
    ASSERT_EQ(Tonics(), 0);
    // The two loops enclose the limit: still open 5 frames short of it, closed within the next 10.
    // The margin absorbs the few frames spent in Tap and in noticing the end.
    for (int frame = 0; frame < ItemTargetPicker::kEffectWaitFrames - 5; ++frame)
        Step();
    EXPECT_EQ(closed, 0);
    for (int frame = 0; frame < 10; ++frame)
        Step();
    EXPECT_EQ(closed, 1);
    // Exactly one warning, although the picker goes on ticking after it has closed.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "did not end within"), 1u);
}

}  // namespace

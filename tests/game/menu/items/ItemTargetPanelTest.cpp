/*
 * Drives the item use panel from opening to close over a party of four slots with one member,
 * clicking rows through their buttons and checking stock, hit points, sounds, markers and the
 * close callback. The fixture registers a row maker, wires a panel by hand and initializes it; the
 * tests that use items then open it with a stack of item 1. Stock and party live in the
 * UserDataManager singleton, which is read back after a click. Using the final copy closes the
 * panel only once the row's change effect has ended, so that test runs the host forward.
 */
#include "game/menu/items/ItemTargetPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/PositionConstraint.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/menu/items/ChangeEffect.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/PartyMemberRow.h"
#include "game/menu/owned/RestoringItemHandler.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyRules.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::items::ItemTargetPanel;
using game::items::PartyMemberRow;
using testing_support::Child;

class ItemTargetPanelRecordingPanel : public ItemTargetPanel {
public:
    // Sound ids in call order. Comparing the whole list proves that nothing else sounded: one
    // refused use gives exactly {kRefusedSe}, and an ignored click leaves it empty.
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The use panel over the sample's party (Ada alone in four slots) with Herb Tonics (item 1) that restore hit
// points through the restoring handler; rows made in code.
class ItemTargetPanelTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        item_use_test::InstallRestoringHandler();
        // The rows exist as soon as Initialize returns, so their maker has to be registered before
        // that call. The lambda captures nothing and so holds no pointer into a fixture that has
        // ended.
        game::items::MenuPartMaker::Instance().Register(ItemTargetPanel::kRowKey, [](eng::GameObject* root) {
            auto* view = root->AddComponent<game::items::MemberStatusView>();
            view->name = Child(root, "Name")->AddComponent<eng::Text>();
            view->healthCurrent = Child(root, "Hp")->AddComponent<eng::Text>();
            view->button = root->AddComponent<eng::Button>();
            auto* row = root->AddComponent<PartyMemberRow>();
            row->statusView = view;
            eng::GameObject* effectObject = Child(root, "Effect");
            auto* effect = effectObject->AddComponent<game::items::ChangeEffect>();
            effect->graphicA = Child(effectObject, "Rise")->AddComponent<eng::Text>();
            effect->canvasGroup = effectObject->AddComponent<eng::CanvasGroup>();
            // Must stay above zero: the tests expect the effect to be still running right after a
            // click, and the delayed close depends on that.
            effect->duration = 0.25f;
            row->changeEffect = effect;
        });
        eng::GameObject* root = eng::GameObject::CreateUI("UsePanel");
        panel = root->AddComponent<ItemTargetPanelRecordingPanel>();
        panel->header = Child(root, "Header")->AddComponent<game::items::ItemUseHeader>();
        panel->header->rowParent = Child(root, "Rows");
        panel->rowLayout = panel->header->rowParent->AddComponent<eng::VerticalLayoutGroup>();
        // Counts calls instead of setting a flag, so a second close would show up as 2.
        panel->onClose = [this] { ++closed; };
        // Also set before Initialize, which leaves the cursor already built. The constraint is
        // filled in because the tests read from it which row the cursor follows.
        panel->cursorFactory = [](eng::GameObject* parent) {
            eng::GameObject* object = Child(parent, "Cursor");
            auto* cursor = object->AddComponent<game::MenuCursor>();
            cursor->constraint = object->AddComponent<eng::PositionConstraint>();
            return cursor;
        };
        panel->Initialize();
    }
    game::OwnedCharacter& Ada() { return *game::UserDataManager::Instance().Characters().front(); }
    // Reads the stock afresh on each call. A stack that is gone and a stack with count 0 both give
    // 0.
    static std::int32_t Tonics() {
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item->GetId() == 1)
                return item->GetCount();
        return 0;
    }
    // The ASSERT here ends only this helper, not the test that called it, so callers that depend
    // on the opened panel assert its state themselves.
    void OpenWithTonics(int count) {
        game::PartyRules::AddItemById(1, count);
        std::shared_ptr<game::OwnedItem> tonic;
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item->GetId() == 1)
                tonic = item;
        ASSERT_NE(tonic, nullptr);
        panel->Open(game::ItemRowRecord::FromItem(tonic.get(), tonic->GetCount()),
                    game::UserDataManager::Instance().GetPartyCharacters());
        // One update by hand, so that the panel has reached kSingleTarget by the time the helper
        // returns.
        panel->Update();
    }
    // Goes through the button's own event, as a real click would, so the panel's wiring is tested
    // too. The index is not checked and must be below the row count, here 4.
    void ClickRow(std::size_t index) { panel->rows()[index]->statusView->button->onClick.Invoke(); }

    ItemTargetPanelRecordingPanel* panel = nullptr;
    int closed = 0;
};

TEST_F(ItemTargetPanelTest, MakesARowPerPartySlotSpacedForFourSlots) {
    EXPECT_EQ(panel->rows().size(), 4u);
    EXPECT_FLOAT_EQ(panel->rowLayout->spacing(), ItemTargetPanel::kWideSpacing);
}

TEST_F(ItemTargetPanelTest, TheSingleTargetCursorAndTheAllTargetsMarkersTakeTurns) {
    // Built hidden: one cursor over the panel and a marker over every row's status block.
    ASSERT_NE(panel->cursor(), nullptr);
    ASSERT_EQ(panel->allMarkers().size(), panel->rows().size());
    EXPECT_FALSE(panel->cursor()->gameObject()->activeSelf());
    for (std::size_t i = 0; i < panel->rows().size(); ++i) {
        EXPECT_FALSE(panel->allMarkers()[i]->gameObject()->activeSelf());
        EXPECT_EQ(panel->allMarkers()[i]->transform()->parent(), panel->rows()[i]->statusView->transform());
    }
    // Gives null while the constraint has no source, so a cursor that follows nothing fails the
    // comparison instead of reading a missing element.
    const auto followed = [this] {
        return panel->cursor()->constraint->sourceCount() > 0
                   ? panel->cursor()->constraint->GetSource(0).sourceTransform.get()
                   : nullptr;
    };
    OpenWithTonics(1);
    ASSERT_EQ(panel->state(), ItemTargetPanel::kSingleTarget);
    EXPECT_TRUE(panel->cursor()->gameObject()->activeSelf());
    EXPECT_EQ(followed(), panel->rows()[0]->statusView->transform()) << "the first row holding a member";
    for (const auto& marker : panel->allMarkers())
        EXPECT_FALSE(marker->gameObject()->activeSelf());

    // A tonic opens in the single-target state, so the other state is requested by hand; the
    // request is followed by an update before its result is checked.
    panel->RequestState(ItemTargetPanel::kAllTargets);
    panel->Update();
    EXPECT_FALSE(panel->cursor()->gameObject()->activeSelf());
    for (const auto& marker : panel->allMarkers())
        EXPECT_TRUE(marker->gameObject()->activeSelf());
    panel->Close();
    EXPECT_FALSE(panel->cursor()->gameObject()->activeSelf());
}

TEST_F(ItemTargetPanelTest, AUsedTonicRestoresTheMemberAndTheFinalCopyClosesOnce) {
    OpenWithTonics(2);
    ASSERT_EQ(panel->state(), ItemTargetPanel::kSingleTarget);
    // The gap of 70 must be wider than one tonic restores: were the member full after the first
    // click, the second would be refused and the stock would stay at 1.
    Ada().GetParameters()->SetCurrentHp(Ada().GetParameters()->GetMaxHp() - 70);
    ClickRow(0);
    EXPECT_EQ(Tonics(), 1);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(panel->rows()[0]->selected());
    ClickRow(0);
    EXPECT_EQ(Tonics(), 0);
    // The close waits for the row's change effect.
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(panel->rows()[0]->changeEffect->running());
    ASSERT_TRUE(host.RunUntil([&] { return closed > 0; }, 60));
    EXPECT_FALSE(panel->rows()[0]->changeEffect->gameObject()->activeSelf());
    // Keeps running after the close, so that a repeated callback would still be counted.
    Frames(30);
    EXPECT_EQ(closed, 1);
}

TEST_F(ItemTargetPanelTest, TheFeedbackShowsTheMemberAsTheUseLeftItAndEndsAfterTheEffect) {
    OpenWithTonics(2);
    const std::int32_t maxHp = Ada().GetParameters()->GetMaxHp();
    Ada().GetParameters()->SetCurrentHp(maxHp - 70);
    ClickRow(0);
    ASSERT_EQ(Tonics(), 1);
    // Compares the row's character with the stored one, because a row still holding the values
    // from before the use would show 70 points too few.
    EXPECT_EQ(panel->rows()[0]->character()->GetParameters()->GetCurrentHp(),
              Ada().GetParameters()->GetCurrentHp())
        << "the row shows the member after the use";
    EXPECT_TRUE(panel->rows()[0]->changeEffect->running());
    ASSERT_TRUE(host.RunUntil([&] { return !panel->rows()[0]->changeEffect->running(); }, 60));
    Frames(1);
    EXPECT_EQ(closed, 0) << "a copy is left";

    // Rows and characters: an empty row matches nobody; the first row with a member is the first index.
    EXPECT_TRUE(ItemTargetPanel::IsSameCharacterAsRow(panel->rows()[0].get(), &Ada()));
    EXPECT_FALSE(ItemTargetPanel::IsSameCharacterAsRow(panel->rows()[1].get(), &Ada()));
    EXPECT_FALSE(ItemTargetPanel::IsSameCharacterAsRow(panel->rows()[0].get(), nullptr));
    EXPECT_EQ(panel->FirstCharacterRowIndex(), 0u);
    // Two null members leave every row empty. Index 0 is therefore the answer both for a member in
    // row 0 and for no member at all, and a caller has to check the row itself.
    panel->Open(game::ItemRowRecord{}, {nullptr, nullptr});
    EXPECT_EQ(panel->FirstCharacterRowIndex(), 0u) << "no member in any row";
}

TEST_F(ItemTargetPanelTest, ARefusedUseBuzzesAndChangesNothing) {
    OpenWithTonics(1);
    const std::int32_t hp = Ada().GetParameters()->GetCurrentHp();
    // Full hit points are what make the use pointless here, so the test stops if the sample member
    // does not start full.
    ASSERT_EQ(hp, Ada().GetParameters()->GetMaxHp());
    ClickRow(0);
    EXPECT_EQ(panel->played, std::vector<std::int32_t>{ItemTargetPanel::kRefusedSe});
    EXPECT_EQ(Tonics(), 1);
    EXPECT_EQ(Ada().GetParameters()->GetCurrentHp(), hp);
    EXPECT_EQ(closed, 0);
}

TEST_F(ItemTargetPanelTest, AnEmptySlotIsNotClickableAndCloseReturnsToIdle) {
    OpenWithTonics(1);
    // Row 1 holds no member. The click is not even refused aloud, unlike a use on a full member.
    ClickRow(1);
    EXPECT_TRUE(panel->played.empty());
    EXPECT_FALSE(panel->rows()[1]->statusView->button->enabled());
    panel->Close();
    EXPECT_EQ(panel->state(), ItemTargetPanel::kIdle);
    ClickRow(0);
    EXPECT_EQ(Tonics(), 1);
}

}  // namespace

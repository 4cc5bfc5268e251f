// The item storage screen over the booted sample, opened through its host on the UI scene's managers after
// the title's New Game and the opening: the command menu comes up with the deposit list already filled
// behind it; deposit lists the party's items, where the sample's storage rule refuses every one of them
// (drawn disabled, nothing moves: it lets only the carter's Sealed Parcel, item 135, move); withdraw over an
// empty storage shows its note and stays on the command menu; close ends the visit; Emberford's storage event
// opens it the same way and waits until it closes. Under a rule that lets the sample's items be stored, the
// count popup moves a Herb Tonic into storage and back.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/StorableEntries.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/event/manager/EventManager.h"
#include "game/field/view/FieldEventHost.h"
#include "game/menu/owned/ItemStorageHost.h"
#include "game/menu/owned/ItemStorageScreen.h"
#include "game/menu/owned/TransferCountPopup.h"
#include "game/menu/owned/TransferCountPopupView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/StorageMemberRow.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/EngineTest.h"

namespace {

using eng::KeyCode;
using game::ItemStorageHost;

class ItemStoragePlayTest : public EngineTest {
protected:
    // Boots the sample and plays the title's New Game and the opening, then puts two Herb Tonics in the bag.
    void StartGame() {
        boot_test::Boot(host);
        ASSERT_TRUE(
            host.RunUntil([] { return ItemStorageHost::HasInstance() && boot_test::DataReady(); }, 900));
        eng::InputScript& input = eng::InputScript::Current();
        const std::int64_t start = eng::Time::frameCount();
        input.Tap(KeyCode::Space, start + 300);
        input.Hold(KeyCode::UpArrow, start + 330, start + 400);
        input.Tap(KeyCode::DownArrow, start + 420);
        input.Tap(KeyCode::Return, start + 440);
        ASSERT_TRUE(host.RunUntil(
            [this] { return Lines().find("Event 'opening' ended") != std::string::npos; }, 1500))
            << Lines();
        Frames(30);
        game::PartyRules::AddItemById(1, 2);  // Herb Tonic
    }
    // The list cursor moved onto the Herb Tonic's row.
    void MoveToTonic() {
        const auto& rows = Screen()->rowsA();
        const auto tonic = std::find_if(rows.begin(), rows.end(),
                                        [](const game::ItemRowRecord& row) { return row.masterId == 1; });
        ASSERT_NE(tonic, rows.end());
        const auto at = static_cast<std::int32_t>(tonic - rows.begin());
        for (std::int32_t i = 0; i < at; ++i)
            Tap(KeyCode::RightArrow);
        ASSERT_EQ(Screen()->cursor()->Index(), at);
    }
    static std::int32_t Stored(std::int32_t id) {
        std::int32_t count = 0;
        for (const auto& item : game::UserDataManager::Instance().GetItemsC())
            if (item != nullptr && item->GetId() == id)
                count += item->GetCount();
        return count;
    }
    game::ItemStorageScreen* Screen() const {
        return ItemStorageHost::HasInstance() ? ItemStorageHost::Instance()->screen() : nullptr;
    }
    void Tap(KeyCode key) {
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        Frames(3);
    }
    // Tap, counting the sound effect's playbacks that start meanwhile.
    int TapCounting(KeyCode key, std::int32_t soundId) {
        MarkEffects(soundId);
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        int started = 0;
        for (int i = 0; i < 3; ++i) {
            Frames(1);
            started += MarkEffects(soundId);
        }
        return started;
    }
    // The playbacks of the effect not seen before, now marked seen.
    int MarkEffects(std::int32_t soundId) {
        int fresh = 0;
        game::SoundManager::Instance()->playbacks.ForEach([&](game::ISoundPlayback& playback) {
            if (playback.Entry() && playback.Entry()->Id() == soundId &&
                seenEffects_.insert(playback.Handle()).second)
                ++fresh;
            return true;
        });
        return fresh;
    }
    std::set<std::int32_t> seenEffects_;
    std::string Lines() {
        std::string text;
        for (const eng::LogEntry& entry : console().entries())
            text += entry.text + "\n";
        return text;
    }
    bool InState(std::int32_t state, int frames) {
        return host.RunUntil(
            [this, state] { return Screen() != nullptr && Screen()->CurrentState() == state; }, frames);
    }
    static std::int32_t Owned(std::int32_t id) {
        std::int32_t count = 0;
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item != nullptr && item->GetId() == id)
                count += item->GetCount();
        return count;
    }
};

TEST_F(ItemStoragePlayTest, TheCommandMenuListsTheSidesAndCloses) {
    StartGame();

    ItemStorageHost::Instance()->Open(false);
    ASSERT_TRUE(InState(2, 300)) << "the command menu\n" << Lines();
    game::ItemStorageScreen& screen = *Screen();
    EXPECT_TRUE(ItemStorageHost::Instance()->IsOpen());
    EXPECT_EQ(screen.view->titleLabel->text(), "Storage");
    EXPECT_EQ(screen.view->headerLabel->text(), "What will you do?");
    const auto tonic = std::find_if(screen.rowsA().begin(), screen.rowsA().end(),
                                    [](const game::ItemRowRecord& row) { return row.masterId == 1; });
    ASSERT_NE(tonic, screen.rowsA().end()) << "the deposit list is filled behind the command menu";
    // Kept by value: every list set-up binds the rows afresh.
    const game::ItemRowRecord tonicRow = *tonic;
    EXPECT_EQ(screen.commandCursor()->Index(), game::ItemStorageScreen::kDeposit);

    // Deposit: the party's items; the sample's rule lets none of them move.
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(4, 30)) << Lines();
    EXPECT_EQ(screen.view->headerLabel->text(), "Which item will you store?");
    EXPECT_FALSE(game::ItemStorageScreen::CanMove(tonicRow, screen.rowsB()));
    const std::int32_t owned = Owned(1);
    MoveToTonic();
    EXPECT_EQ(screen.view->descriptionLabel->text(), tonicRow.description);
    // A row per member of the party of four, each naming its member; a tonic is nothing to compare.
    const std::vector<game::StorageMemberRow*> members = screen.view->MemberRows();
    ASSERT_EQ(members.size(), 4u);
    for (game::StorageMemberRow* row : members) {
        ASSERT_NE(row->member(), nullptr);
        EXPECT_TRUE(row->gameObject()->activeSelf());
        EXPECT_EQ(row->nameLabel->text(), row->member()->GetName());
        EXPECT_FALSE(row->IsFitShown());
        EXPECT_FALSE(row->IsEquippedShown());
    }
    Tap(KeyCode::Return);
    EXPECT_EQ(screen.CurrentState(), 4) << "a refused item opens no count";
    EXPECT_EQ(Owned(1), owned);

    // Back to the commands; withdraw over the empty storage shows its note and stays there.
    Tap(KeyCode::Backspace);
    ASSERT_TRUE(InState(2, 30)) << Lines();
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(screen.commandCursor()->Index(), game::ItemStorageScreen::kWithdraw);
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(2, 30)) << Lines();
    EXPECT_TRUE(screen.view->emptyNote->gameObject()->activeSelf());
    EXPECT_EQ(screen.view->emptyNote->text(), "Nothing is stored.");

    // Close: the visit ends and the screen goes.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    ASSERT_TRUE(host.RunUntil([] { return !ItemStorageHost::Instance()->IsOpen(); }, 30));
    EXPECT_EQ(screen.CurrentState(), 0);
    EXPECT_FALSE(screen.view->root->activeSelf());
    EXPECT_EQ(console().Count(eng::LogType::Error, "ItemStorageHost: "), 0u) << Lines();
}

TEST_F(ItemStoragePlayTest, TheCountPopupMovesAHerbTonicIntoStorageAndBack) {
    StartGame();
    game::ServiceHub::Instance().InstallProvider(std::make_shared<boot_test::StorableEntries>());
    const std::int32_t owned = Owned(1);
    ASSERT_GE(owned, 2);

    ItemStorageHost::Instance()->Open(false);
    ASSERT_TRUE(InState(2, 300)) << Lines();
    game::ItemStorageScreen& screen = *Screen();
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(4, 30)) << Lines();
    MoveToTonic();
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(8, 30)) << Lines();
    game::TransferCountPopup& popup = *screen.view->countPopup;
    ASSERT_TRUE(popup.IsOpen());
    const game::TransferCountPopupView& parts = *popup.view;
    // The count starts at the most that may move: every copy not held by a list.
    EXPECT_EQ(popup.count, popup.maximum);
    ASSERT_GE(popup.maximum, 2);
    EXPECT_EQ(parts.nameLabel->label->text(), "Herb Tonic");
    EXPECT_EQ(parts.captionA->text(), "Store how many?");
    EXPECT_EQ(parts.countLabel->text(), std::to_string(popup.maximum));
    EXPECT_FALSE(parts.plusArrow->activeSelf()) << "at the maximum";
    // The fixed captions, from their places in the message key table.
    const auto fixed = [](std::int32_t place) {
        return game::MessageTable::Instance()->Get(game::MessageKeys::At(place), true);
    };
    EXPECT_FALSE(parts.fixedLabelA->text().empty());
    EXPECT_EQ(parts.fixedLabelA->text(), fixed(game::TransferCountPopupView::kFixedKeyA));
    EXPECT_EQ(parts.fixedLabelB->text(), fixed(game::TransferCountPopupView::kFixedKeyB));
    EXPECT_EQ(parts.fixedLabelC->text(), fixed(game::TransferCountPopupView::kFixedKeyC));
    // Each step sounds 2, also one that the maximum stops; up changes nothing and plays nothing.
    EXPECT_EQ(TapCounting(KeyCode::RightArrow, 2), 1);
    EXPECT_EQ(popup.count, popup.maximum);
    EXPECT_EQ(TapCounting(KeyCode::UpArrow, 2), 0);
    EXPECT_EQ(TapCounting(KeyCode::LeftArrow, 2), 1);
    const std::int32_t moved = popup.count;
    ASSERT_EQ(moved, popup.maximum - 1);
    EXPECT_TRUE(parts.plusArrow->activeSelf());
    // The plus and minus buttons step as the keys do.
    ASSERT_TRUE(popup.plusButton->Click());
    EXPECT_EQ(popup.count, moved + 1);
    ASSERT_TRUE(popup.minusButton->Click());
    EXPECT_EQ(parts.countLabel->text(), std::to_string(moved));
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(4, 30)) << "the deposit list again, with the new counts\n" << Lines();
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(Stored(1), moved);
    EXPECT_EQ(Owned(1), owned - moved);
    EXPECT_EQ(screen.cursor()->Index(), 0);

    // Withdraw it all again.
    Tap(KeyCode::Backspace);
    ASSERT_TRUE(InState(2, 30));
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(6, 30)) << Lines();
    MoveToTonic();
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(10, 30)) << Lines();
    EXPECT_EQ(popup.maximum, moved);
    Tap(KeyCode::Return);
    ASSERT_TRUE(
        host.RunUntil([&screen] { return screen.CurrentState() == 2 || screen.CurrentState() == 6; }, 30));
    EXPECT_EQ(Stored(1), 0);
    EXPECT_EQ(Owned(1), owned);
    EXPECT_EQ(console().Count(eng::LogType::Error, "ItemStorageHost: "), 0u) << Lines();
}

// The count chosen, the rules refuse the move (the bag lost its tonics meanwhile): sound 4, not 2, and the
// screen goes back to the deposit list with its rows and counts as they were, nothing moved.
TEST_F(ItemStoragePlayTest, AMoveTheRulesRefuseSoundsFourAndLeavesBothListsAsTheyWere) {
    StartGame();
    game::ServiceHub::Instance().InstallProvider(std::make_shared<boot_test::StorableEntries>());
    ItemStorageHost::Instance()->Open(false);
    ASSERT_TRUE(InState(2, 300)) << Lines();
    game::ItemStorageScreen& screen = *Screen();
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(4, 30)) << Lines();
    MoveToTonic();
    const std::int32_t at = screen.cursor()->Index();
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(8, 30)) << Lines();
    ASSERT_GE(screen.view->countPopup->count, 2);

    game::PartyRules::RemoveItemById(1, Owned(1) - 1);
    const std::int32_t owned = Owned(1);
    const std::vector<game::ItemRowRecord> shown = screen.rowsA();
    MarkEffects(2);
    EXPECT_EQ(TapCounting(KeyCode::Return, 4), 1);
    EXPECT_EQ(MarkEffects(2), 0) << "no move sound";
    ASSERT_TRUE(InState(4, 30)) << Lines();
    EXPECT_FALSE(screen.view->countPopup->IsOpen());
    EXPECT_EQ(Owned(1), owned);
    EXPECT_EQ(Stored(1), 0);
    ASSERT_EQ(screen.rowsA().size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(screen.rowsA()[i].masterId, shown[i].masterId);
        EXPECT_EQ(screen.rowsA()[i].ownedCount, shown[i].ownedCount);
    }
    EXPECT_EQ(screen.cursor()->Index(), at) << "the list was not built again";
    for (const auto& backdrop : screen.view->backdrops)
        EXPECT_FALSE(backdrop->activeSelf());
}

// Emberford's storage event (off the walk) opens the screen through the host's seam and waits; closing the
// storage from its command menu ends the visit and the event.
TEST_F(ItemStoragePlayTest, EmberfordsStorageEventOpensTheScreenAndEndsWhenItCloses) {
    StartGame();
    game::MainSceneRoot* root = eng::FindObjectOfType<game::MainSceneRoot>();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetFieldHost(), nullptr);
    ASSERT_TRUE(root->GetFieldHost()->FireEvent("emberford_storage")) << Lines();
    ASSERT_TRUE(InState(2, 300)) << "the command menu\n" << Lines();
    EXPECT_TRUE(ItemStorageHost::Instance()->IsOpen());
    Frames(10);
    ASSERT_TRUE(game::EventManager::HasInstance());
    EXPECT_TRUE(game::EventManager::Instance()->IsRunning()) << "the event waits while the storage is open";
    EXPECT_EQ(game::EventManager::Instance()->GetCurrentEventName(), "emberford_storage");

    Tap(KeyCode::Backspace);
    ASSERT_TRUE(host.RunUntil(
        [this] { return Lines().find("Event 'emberford_storage' ended") != std::string::npos; }, 60))
        << Lines();
    EXPECT_FALSE(ItemStorageHost::Instance()->IsOpen());
    EXPECT_EQ(Screen()->CurrentState(), 0);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Lines();
}

}  // namespace

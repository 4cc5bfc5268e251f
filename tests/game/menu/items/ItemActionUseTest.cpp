/*
 * Drives items whose use runs an action, from the item page and from the target panel, and checks
 * the results: sounds, overlay notices, description text and the count left. SetUp adds linked
 * rows to the copied data, loads it, makes a party of one and builds both components as subclasses
 * that record their calls. A test gives the party an item, hands its record to OnItemDecided or to
 * Open and Use, and then reads the recordings and the user data.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/ItemMenuController.h"
#include "game/menu/items/ItemTargetPanel.h"
#include "game/menu/items/MenuFrameFixture.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace {

using game::items::ItemMenuController;
using game::items::ItemTargetPanel;
using testing_support::Child;

using Notice = std::pair<std::int32_t, std::int32_t>;

// Answers with the id it was given, so one test can run through several variants.
class VariantOnly : public game::BuildVariantSource {
public:
    explicit VariantOnly(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// The overrides do not call the base class, so nothing is played or shown, and the calls are kept
// in the order they came.
class ItemActionUseRecordingController : public ItemMenuController {
public:
    std::vector<std::int32_t> played;
    std::vector<Notice> notices;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    void NotifyOverlay(std::int32_t value, std::int32_t extra) override {
        notices.emplace_back(value, extra);
    }
};

// The target panel has hooks of its own, so it needs its own recorder. Separate lists also show
// which of the two components reacted.
class RecordingPanel : public ItemTargetPanel {
public:
    std::vector<std::int32_t> played;
    std::vector<Notice> notices;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    void NotifyOverlay(std::int32_t value, std::int32_t extra) override {
        notices.emplace_back(value, extra);
    }
};

// Items used through the party rules' action use, over a copy of the sample: 94 tells the overlay the value
// 7 (effect kind 28), 95 teaches ability 9 to the party and names the text of content 96 (kind 47), 93 does
// the same with a text carrying message markup (content 92), 97 is used with an action and tells 11 with its
// target (kind 76); 98 has an item record whose effect set is missing. Ada is the party.
class ItemActionUseTest : public CopiedDataTest {
protected:
    void SetUp() override {
        Append("content",
               "94,item.signal,,,0,1,94\n95,item.primer,,,0,1,95\n96,item.note,item.primer.taught,,0,0,0\n"
               "97,item.beacon,,,0,1,97\n98,item.husk,,,0,1,98\n"
               "93,item.chart,,,0,1,93\n92,item.chart.note,item.chart.taught,,0,0,0\n");
        // The ids chain the tables together: item 94 names effect set 60, whose row holds kind 28
        // and the 7 that the overlay is told. Item 98 names set 99, which is not among the sets
        // added below.
        Append("item",
               "94,1,1,0,0,0,0,100,0,0,0,0,0,0,0,0,0,0,0,0,0,60,0,10,0,0\n"
               "95,1,1,0,0,0,0,100,0,0,0,0,0,0,0,0,0,0,0,0,0,61,0,10,0,0\n"
               "97,1,1,0,0,0,0,100,0,0,0,0,0,0,0,0,0,0,0,0,0,62,0,10,0,0\n"
               "98,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,99,0,10,0,0\n"
               "93,1,1,0,0,0,0,100,0,0,0,0,0,0,0,0,0,0,0,0,0,63,0,10,0,0\n");
        Append("effect_kind", "28,0,0\n47,0,0\n76,0,0\n");
        // In the two rows of kind 47 the 9 is the ability taught, and the number after it is the
        // content whose text is shown: 96 in set 61 and 92 in set 63.
        Append("effect_set",
               "60,28,7,0,0,0,0,0,0,0,0,0,0\n61,47,0,9,96,0,0,0,0,0,0,0,0\n62,76,11,0,0,0,0,0,0,0,0,0,0\n"
               "63,47,0,9,92,0,0,0,0,0,0,0,0\n");
        // A fixed frame length lets the tests count seconds in frames.
        host.SetFrameDuration(0.1);
        // The rows have to be in the copied tables before this call, or the items would be unknown
        // to the tests.
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent("item.primer.taught", "The party learned it.");
        // Without its markup this text reads exactly like the one above, so both teaching tests
        // expect the same sentence.
        messages->AddIfAbsent("item.chart.taught", "The party[wait] learned [em=gold|]it.[key]");
        MakeParty();
        // The teaching test expects the first row's description to come back, so no remembered
        // cursor may pick another row.
        game::ConfigManager::Instance().SetCursorMemoryOn(false);

        eng::GameObject* root = eng::GameObject::CreateUI("ItemPage");
        page = root->AddComponent<ItemActionUseRecordingController>();
        page->itemList = Child(root, "Items")->AddComponent<game::items::ItemListPanel>();
        page->itemList->description = Child(root, "Description")->AddComponent<eng::Text>();
        page->Setup([](bool) {});

        panel = Child(root, "UsePanel")->AddComponent<RecordingPanel>();
        panel->Initialize();
    }
    // Empties the user data and sets up Ada alone. The formation refers to a character by id, so
    // she has to be created before her entry can be filled. The teaching test calls this again
    // after each case, so that the next one starts with an Ada who has not learned the ability.
    void MakeParty() {
        game::UserDataManager& user = game::UserDataManager::Instance();
        user.Clear();
        game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(1), "Ada");
        auto entry = std::make_shared<game::FormationEntry>();
        entry->SetCharacterId(user.Characters().front()->GetId());
        user.Formation().push_back(entry);
    }
    // Sets the id and the kind and leaves the other fields at their defaults.
    static game::ItemRowRecord Record(std::int32_t id) {
        game::ItemRowRecord record;
        record.masterId = id;
        record.kind = 1;
        return record;
    }
    // Gives 0 both for an item with no entry and for an entry whose count is 0, so the tests do
    // not depend on how a used-up item is kept.
    static std::int32_t Count(std::int32_t id) {
        for (const auto& item : game::UserDataManager::Instance().GetAllItems())
            if (item->GetId() == id)
                return item->GetCount();
        return 0;
    }
    game::OwnedCharacter& Ada() { return *game::UserDataManager::Instance().Characters().front(); }
    std::string Description() const { return page->itemList->description->text(); }

    game::MessageTable* messages = nullptr;
    ItemActionUseRecordingController* page = nullptr;
    RecordingPanel* panel = nullptr;
};

TEST_F(ItemActionUseTest, ANotifyingItemTellsTheOverlayItsValueAndIsUsedUp) {
    game::PartyRules::AddItemById(94, 1);
    page->OnItemDecided(Record(94));
    EXPECT_EQ(page->played, std::vector<std::int32_t>{ItemMenuController::kDecideSe});
    // The 7 comes from effect set 60. This use has no target, and the second number is 0, whereas
    // the target panel's notice carries a member's id there.
    EXPECT_EQ(page->notices, (std::vector<Notice>{{7, 0}}));
    EXPECT_EQ(Count(94), 0);
    EXPECT_EQ(page->mode(), ItemMenuController::kUseList);
    // The lists decide nothing more until the page is shown again.
    EXPECT_FALSE(page->itemList->onDecided);
    // The use has emptied the list's decision handler, and showing the page sets it again.
    page->Show();
    EXPECT_TRUE(page->itemList->onDecided);
}

TEST_F(ItemActionUseTest, ATeachingItemShowsItsTextForThreeSecondsWithTheVariantsSound) {
    struct Case {
        std::int32_t variant;
        std::int32_t sound;
    };
    for (const Case& c :
         {Case{0, ItemMenuController::kDecideSe}, Case{5, ItemMenuController::kTeachingVariantSe}}) {
        SCOPED_TRACE(c.variant);
        game::BuildVariantHolder::Instance().Install(std::make_unique<VariantOnly>(c.variant));
        // The same page serves both cases, so the first case's sound has to go before the second
        // is compared.
        page->played.clear();
        // Item 1 stays owned after 95 is used up, which leaves the list a first row whose
        // description can return.
        game::PartyRules::AddItemById(1, 1);
        game::PartyRules::AddItemById(95, 1);
        // The items were added just now, so the mode is entered again to give the list its rows.
        page->ChangeMode(ItemMenuController::kUseList);
        page->OnItemDecided(Record(95));
        EXPECT_EQ(page->played, std::vector<std::int32_t>{c.sound});
        EXPECT_EQ(Description(), "The party learned it.");
        EXPECT_TRUE(page->itemList->descriptionLocked());
        EXPECT_EQ(Count(95), 0);
        ASSERT_FALSE(page->itemList->rows().empty());
        // 25 frames of 0.1 seconds are 2.5 seconds, so the taught text still stands. The 10 frames
        // further down make it 3.5, past the three seconds, and then the lock is off and the row's
        // own description is back.
        Frames(25);
        EXPECT_EQ(Description(), "The party learned it.");
        Frames(10);
        EXPECT_EQ(Description(), page->itemList->rows().front().description);
        EXPECT_FALSE(page->itemList->descriptionLocked());
        MakeParty();
    }
    // The holder is shared by the whole process, so the last case's variant is taken out again.
    game::BuildVariantHolder::Instance().Install(nullptr);
}

TEST_F(ItemActionUseTest, ATeachingItemsTextIsShownWithoutItsMessageMarkup) {
    // A second item keeps the list, and with it the description, after the use.
    game::PartyRules::AddItemById(1, 1);
    game::PartyRules::AddItemById(93, 1);
    page->ChangeMode(ItemMenuController::kUseList);
    page->OnItemDecided(Record(93));
    // The wait, colour and key marks are gone, the coloured word itself stays, and no gap is left
    // where a mark stood.
    EXPECT_EQ(Description(), "The party learned it.");
}

TEST_F(ItemActionUseTest, RefusedActionUsesBuzzAndChangeNothing) {
    // Nobody to teach: the use answers false. A missing effect set is refused before any use.
    game::UserDataManager::Instance().Formation().clear();
    game::PartyRules::AddItemById(95, 1);
    game::PartyRules::AddItemById(98, 1);
    for (std::int32_t id : {95, 98}) {
        SCOPED_TRACE(id);
        page->played.clear();
        page->OnItemDecided(Record(id));
        EXPECT_EQ(page->played, std::vector<std::int32_t>{ItemMenuController::kRefusedSe});
        // A refused item is not taken from the party: one was added and one is still there.
        EXPECT_EQ(Count(id), 1);
        EXPECT_TRUE(page->notices.empty());
        // Nothing has filled the description before this point, so an empty text shows that the
        // refused use wrote no taught message.
        EXPECT_EQ(Description(), "");
    }
}

TEST_F(ItemActionUseTest, AnActionItemOnAMemberTellsTheOverlayAndReturnsToIdle) {
    // Two copies are given so that the count at the end can show that one use takes exactly one.
    game::PartyRules::AddItemById(97, 2);
    const auto ada = game::UserDataManager::Instance().Characters().front();
    panel->Open(Record(97), {ada});
    // The state is checked after an Update, which gives the panel the chance to act on the
    // opening.
    panel->Update();
    ASSERT_EQ(panel->state(), ItemTargetPanel::kSingleTarget);
    panel->Use({nullptr, ada});
    EXPECT_EQ(panel->played, std::vector<std::int32_t>{ItemTargetPanel::kActionDoneSe});
    // The 11 is the value of effect set 62 and the second number is Ada's id, although the first
    // entry passed to Use is null.
    EXPECT_EQ(panel->notices, (std::vector<Notice>{{11, ada->GetId()}}));
    EXPECT_EQ(panel->state(), ItemTargetPanel::kIdle);
    EXPECT_EQ(Count(97), 1);
}

}  // namespace

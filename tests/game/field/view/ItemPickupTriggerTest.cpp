/*
 * Checks what a field pickup gives the player, which messages it shows and when it counts as used
 * up. Some tests call the trigger directly, for the limit check and for building the message
 * sequence; the others open a chest through the field event host and look at the result. Item
 * counts, money and the map flag live in shared managers, so the fixture resets them before a test
 * and the tests read the outcome back from there. Message routines advance only while the fake
 * owner's queue is run, and the fixture plays the player by closing each window it finds open.
 */
#include "game/field/view/ItemPickupTrigger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "game/app/BootScenes.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace {

using game::FieldEventHost;
using game::ItemPickupTrigger;
using game::MapFlagUtil;
using game::UserDataManager;

// Catalogue ids of the sample: the Herb Tonic (kind 1), an ability (kind 4) and money (kind 5).
constexpr std::int32_t kTonic = 1;
constexpr std::int32_t kAbility = 21;
constexpr std::int32_t kMoney = 90;
// An id the tests use as having no record; the console checks look for its digits, so the text
// "4040" there has to change with it.
constexpr std::int32_t kMissing = 4040;
// SetUp loads both caps as MaxItemCount and MaxMoney. The amounts in the tests are chosen around
// them, so changing a cap shifts which cases count as an excess.
constexpr std::int32_t kItemCap = 10;
constexpr std::int32_t kMoneyCap = 1000;
constexpr std::int32_t kPickupFlag = 300;

// A message the pickup showed: its key and whether the routine closed the window at its end (1) or left it
// to the next message (0).
struct MessageRun {
    std::string key;
    std::int32_t flag;
    bool operator==(const MessageRun&) const = default;
};

// Keeps two hosts apart: the inherited host drives the message table's load, while fieldHost runs
// the pickups and hands their tasks to owner.
class ItemPickupTriggerTest : public PartyDataTest {
protected:
    void SetUp() override {
        // The message and UI folders have to be in the test's copy of the data before the message
        // table's load routine starts below.
        for (const char* folder : {"message", "ui"})
            std::filesystem::copy(testing_support::SampleDataRoot() / folder, copy.root() / folder,
                                  std::filesystem::copy_options::recursive);
        Load({{"MaxItemCount", kItemCap}, {"MaxMoney", kMoneyCap}});
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        // The load is a coroutine, so it is pumped to its end here; the tests compare against
        // texts such as item.herb_tonic and need the table filled.
        const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 20));
        UserDataManager::Instance().Clear();
        // A flag of 0 means the chest is still closed, so a test starts with an unopened one
        // whatever an earlier test did to the same flag.
        MapFlagUtil::SetFlag(ItemPickupTrigger::kFlagKind, kPickupFlag, 0);
        // The message window as the UI scene sets it up.
        eng::GameObject* root = eng::GameObject::CreateUI("UiRoots");
        // The root stays inactive until both layer parents are assigned, so the window never
        // becomes active with those fields still null. Initialize follows once it is active.
        root->SetActive(false);
        eng::GameObject* layerA = eng::GameObject::CreateUI("LayerA");
        eng::GameObject* layerB = eng::GameObject::CreateUI("LayerB");
        layerA->transform()->SetParent(root->transform(), false);
        layerB->transform()->SetParent(root->transform(), false);
        window = root->AddComponent<game::MessageWindow>();
        window->layerAParent = layerA->transform();
        window->layerBParent = layerB->transform();
        root->SetActive(true);
        window->Initialize();
        fieldHost.Init(&owner);
    }
    void TearDown() override { fieldHost.Dispose(); }

    // Every pickup built here shares the one map flag, so two chests made by the same test count
    // as the same opened or closed object. The script name carries the key of the message shown on
    // finding something.
    static game::FieldObjectData Pickup(std::int32_t record, std::int32_t amount) {
        game::FieldObjectData data;
        data.id = 7;
        data.pickupRecordId = record;
        data.pickupAmount = amount;
        data.mapFlagId = kPickupFlag;
        data.scriptName = "field.pickup.found";
        data.triggerKind = game::FieldConstants::kTriggerPickup;
        return data;
    }
    game::FieldActor* Chest(std::int32_t record, std::int32_t amount) {
        auto* actor = field_step_test::MakeActor({40, 40, 0});
        actor->SetEntityData(std::make_shared<game::FieldObjectData>(Pickup(record, amount)));
        return actor;
    }
    // Returns 0 for an item that is not in the list, so a missing entry and an empty one look
    // alike to the callers.
    static std::int32_t Owned(std::int32_t id) {
        for (const auto& item : UserDataManager::Instance().GetItemsA())
            if (item->GetId() == id)
                return item->GetCount();
        return 0;
    }
    // One update of the scene host's queue, the player closing a message the window shows: the message
    // is recorded an update later, when the routine has closed the window (its key gone) or left it.
    void Update() {
        // The queue has to run first: it lets the routine react to the Close of the previous
        // update, and only then does the presenter's key tell whether the window was closed (1) or
        // kept for a following message (0).
        owner.Run(1);
        if (!closing.empty()) {
            shown.push_back({closing, presenter.GetCurrentKey().empty() ? 1 : 0});
            closing.clear();
        }
        if (presenter.IsOpen()) {
            // The key is saved before Close, because by the next update the routine may have
            // emptied it.
            closing = presenter.GetCurrentKey();
            window->Close();
        }
    }
    // Runs the queue until every task handed to the scene host is done.
    void RunQueue() {
        // With no tasks in the list this is true at once, so RunQueue then returns without an
        // update.
        const auto allDone = [this] {
            return std::ranges::all_of(owner.tasks, [](const game::TaskPtr& task) { return task->IsDone(); });
        };
        // The bound of 40 updates turns a routine that never finishes into a failed assertion
        // instead of an endless loop.
        for (int i = 0; i < 40 && !allDone(); ++i)
            Update();
        ASSERT_TRUE(allDone());
    }
    // Starts the chest's pickup through the host and runs the scene host until the trigger is released.
    void Open(game::FieldActor* chest) {
        ASSERT_NE(fieldHost.StartObjectSequence(chest, game::FieldConstants::kTriggerPickup, nullptr),
                  nullptr);
        // Each pass first advances the queued tasks and then lets the host look at its trigger,
        // which is released once the sequence has ended. The same limit of 40 guards against a
        // trigger that stays current.
        for (int i = 0; i < 40 && fieldHost.HasCurrent(); ++i) {
            Update();
            fieldHost.UpdateCurrentTrigger();
        }
        ASSERT_FALSE(fieldHost.HasCurrent());
    }

    game::MessageTable* messages = nullptr;
    game::MessageWindow* window = nullptr;
    game::MessageWindowPresenter& presenter = game::MessageWindowPresenter::Instance();
    field_step_test::FakeOwner owner;
    FieldEventHost fieldHost;
    std::string closing;
    std::vector<MessageRun> shown;
};

// The cap itself is still allowed: 950 + 50 gives 1000 and passes, 951 + 50 gives 1001 and
// exceeds. For items 8 + 2 reaches 10, while 8 + 3 is one too many.
TEST_F(ItemPickupTriggerTest, TheGainIsComparedWithTheCapsAnUnownedItemCountingAsNone) {
    const struct {
        const char* what;
        std::int32_t money;
        std::int32_t owned;
        std::int32_t record;
        std::int32_t amount;
        bool exceeds;
    } cases[] = {
        {"money reaching the cap", 950, 0, kMoney, 50, false},
        {"money one past the cap", 951, 0, kMoney, 50, true},
        {"items reaching the cap", 0, 8, kTonic, 2, false},
        {"items one past the cap", 0, 8, kTonic, 3, true},
        {"an unowned item within the cap", 0, 0, kTonic, kItemCap, false},
        {"an unowned item above the cap", 0, 0, kTonic, kItemCap + 1, true},
    };
    for (const auto& c : cases) {
        UserDataManager::Instance().Clear();
        UserDataManager::Instance().SetMoney(c.money);
        // With a count of 0 nothing is added, so those cases really test an item absent from the
        // list rather than one held zero times.
        if (c.owned > 0)
            game::PartyRules::AddItemById(kTonic, c.owned);
        EXPECT_EQ(ItemPickupTrigger::WouldExceedLimit(Pickup(c.record, c.amount)), c.exceeds) << c.what;
    }
}

TEST_F(ItemPickupTriggerTest, APickupWhoseRecordIsMissingNeverExceedsAndNamesTheRecord) {
    // Money already at its cap and an amount of 99999 would exceed either limit, so a false result
    // can only come from the record not being found.
    UserDataManager::Instance().SetMoney(kMoneyCap);
    EXPECT_FALSE(ItemPickupTrigger::WouldExceedLimit(Pickup(kMissing, 99999)));
    EXPECT_TRUE(console().Contains("4040"));
}

TEST_F(ItemPickupTriggerTest, TheMessageVariablesFollowTheRecordsKindAndTheLimitMessageFollowsAnExcess) {
    ItemPickupTrigger trigger(&owner, &fieldHost, nullptr);
    EXPECT_EQ(trigger.GetOpenMessageKey(), "field.pickup.empty");
    EXPECT_EQ(trigger.GetLimitMessageKey(), "field.pickup.too_many");
    // Every variable holds a mark before each case: a variable the kind does not fill keeps it.
    const std::string kUnset = "-";
    const std::string tonic = messages->Get("item.herb_tonic");
    const std::string ability = messages->Get("ability.slash");
    // Reads a variable the way a message does, by substituting its name in braces, so the test
    // sees the text a player would.
    const auto variable = [this](const char* name) {
        return messages->Substitute(std::string("{") + name + "}");
    };
    // An ability fills both name variables with the same name, money fills just the amount, and
    // the excess flag adds the limit message as a second run. The first message then leaves the
    // window open for it, hence 0 followed by 1.
    const struct {
        std::int32_t record;
        bool exceeds;
        std::string item, second, amount;
        std::vector<MessageRun> runs;
    } cases[] = {
        {kTonic, false, tonic, kUnset, kUnset, {{"field.pickup.found", 1}}},
        {kAbility, false, ability, ability, kUnset, {{"field.pickup.found", 1}}},
        {kMoney, true, kUnset, kUnset, "50", {{"field.pickup.found", 0}, {"field.pickup.too_many", 1}}},
    };
    for (const auto& c : cases) {
        for (const char* name :
             {ItemPickupTrigger::kItemNameVariable, ItemPickupTrigger::kSecondItemNameVariable,
              ItemPickupTrigger::kAmountVariable})
            messages->SetVariable(name, kUnset);
        shown.clear();
        owner.states.clear();
        trigger.BuildMessageSequence(nullptr, Pickup(c.record, 50), false, c.exceeds);
        EXPECT_EQ(variable(ItemPickupTrigger::kItemNameVariable), c.item) << c.record;
        EXPECT_EQ(variable(ItemPickupTrigger::kSecondItemNameVariable), c.second) << c.record;
        EXPECT_EQ(variable(ItemPickupTrigger::kAmountVariable), c.amount) << c.record;
        // Building the sequence switches to the event state immediately, before any queued task
        // has run; the walking state comes only after the queue has played the messages.
        EXPECT_EQ(owner.states, (std::vector<int>{FieldEventHost::kStateEvent})) << c.record;
        RunQueue();
        EXPECT_EQ(shown, c.runs) << c.record;
        EXPECT_EQ(owner.states,
                  (std::vector<int>{FieldEventHost::kStateEvent, FieldEventHost::kStateWalking}))
            << c.record << ": walking again once the messages are closed";
    }
    owner.states.clear();
    trigger.BuildMessageSequence(nullptr, Pickup(kTonic, 1), true, false);
    EXPECT_TRUE(owner.states.empty()) << "a skipped state change leaves the scene host's state alone";
    // Plays out the sequence just queued, so its tasks are finished before the test ends.
    RunQueue();
}

TEST_F(ItemPickupTriggerTest, AChestGivesItsItemOnceAndThenOnlyShowsItIsOpen) {
    game::FieldActor* chest = Chest(kTonic, 2);
    Open(chest);
    EXPECT_EQ(Owned(kTonic), 2);
    EXPECT_TRUE(MapFlagUtil::IsFlagOn(ItemPickupTrigger::kFlagKind, kPickupFlag));
    EXPECT_EQ(shown, (std::vector<MessageRun>{{"field.pickup.found", 1}}));
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking);

    // The second opening uses the same actor and flag. Clearing the record first leaves just the
    // messages of that opening to compare.
    shown.clear();
    Open(chest);
    EXPECT_EQ(Owned(kTonic), 2) << "an opened chest gives nothing again";
    EXPECT_EQ(shown, (std::vector<MessageRun>{{"field.pickup.empty", 1}}));
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking);
}

// With the sound up, the opening plays the open effect; a chest already open plays nothing.
TEST_F(ItemPickupTriggerTest, AChestPlaysTheOpenSoundOnlyWhileItIsClosed) {
    game::BootScenes::AddSound(engine().assets().LoadText(game::BootScenes::kSoundConfiguration));
    game::SoundManager& sound = *game::SoundManager::Instance();
    sound.Initialize();
    const auto playedIds = [&sound] {
        std::vector<std::int32_t> ids;
        sound.playbacks.ForEach([&ids](game::ISoundPlayback& playback) {
            ids.push_back(game::SoundManager::GetSoundId(&playback));
            return true;
        });
        return ids;
    };
    game::FieldActor* chest = Chest(kTonic, 1);
    Open(chest);
    EXPECT_EQ(playedIds(), std::vector<std::int32_t>{ItemPickupTrigger::kOpenSoundId});
    EXPECT_EQ(Owned(kTonic), 1);
    Open(chest);
    // The list is not cleared between the openings, so a size still at 1 shows that the second one
    // added no playback.
    EXPECT_EQ(playedIds().size(), 1u);
}

TEST_F(ItemPickupTriggerTest, AGainPastTheCapIsNotGivenAndTheObjectStaysClosed) {
    UserDataManager::Instance().SetMoney(990);
    // 990 + 50 would be 1040, past the cap of 1000: the gain is dropped whole rather than cut to
    // the 10 that still fit, and the flag stays off so the object can be tried again.
    Open(Chest(kMoney, 50));
    EXPECT_EQ(UserDataManager::Instance().GetMoney(), 990);
    EXPECT_FALSE(MapFlagUtil::IsFlagOn(ItemPickupTrigger::kFlagKind, kPickupFlag));
    EXPECT_EQ(shown, (std::vector<MessageRun>{{"field.pickup.found", 0}, {"field.pickup.too_many", 1}}));

    UserDataManager::Instance().SetMoney(900);
    shown.clear();
    // A new chest on the same flag can be opened because the refused pickup left that flag off;
    // 900 + 50 stays below the cap.
    Open(Chest(kMoney, 50));
    EXPECT_EQ(UserDataManager::Instance().GetMoney(), 950);
    EXPECT_TRUE(MapFlagUtil::IsFlagOn(ItemPickupTrigger::kFlagKind, kPickupFlag));
}

TEST_F(ItemPickupTriggerTest, APickupWithoutItsRecordGivesNothingAndWalksOn) {
    // A missing record ends the sequence without a message, yet the state must return to walking,
    // or the player would be stuck in the event.
    Open(Chest(kMissing, 3));
    EXPECT_TRUE(UserDataManager::Instance().GetItemsA().empty());
    EXPECT_FALSE(MapFlagUtil::IsFlagOn(ItemPickupTrigger::kFlagKind, kPickupFlag));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking);
    EXPECT_GE(console().Count(eng::LogType::Error, "4040"), 1u);
}

}  // namespace

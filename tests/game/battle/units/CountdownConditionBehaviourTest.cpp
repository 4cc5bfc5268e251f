// The countdown digits over a unit and the four countdown conditions (404, 664, 609, 671) on the sample
// battle's units, with the countdown prefab of a registry group of the test's own.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/ConditionBehaviour404.h"
#include "game/battle/units/ConditionBehaviour609.h"
#include "game/battle/units/ConditionBehaviour664.h"
#include "game/battle/units/ConditionBehaviour671.h"
#include "game/battle/units/CountdownConditionBehaviour.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitCountdownDigits.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::CountdownConditionBehaviour;
using game::UnitCountdownDigits;

// The height is also the distance the tests expect between a party unit's digits and a foe's.
constexpr int kDigitWidth = 6;
constexpr int kDigitHeight = 8;

// Two digit slots and the sprites of the characters 0 to 9 and '-'.
void BuildDigits(eng::GameObject* root) {
    // The sprites are added in the order of the string, so digit n sits at index n and '-' at
    // index 10. Each name ends in its character, which is what Shown reads back.
    auto* digits = root->AddComponent<UnitCountdownDigits>();
    for (const char character : std::string("0123456789-"))
        digits->digitSprites.push_back(
            eng::Sprite::Create(std::string(UnitCountdownDigits::kDigitSpritePrefix) + character,
                                eng::Rect(0, 0, kDigitWidth, kDigitHeight)));
    // The child index is the slot number, with slot 0 for the ones. With two slots, a number of
    // three digits cannot be shown whole.
    for (int slot = 0; slot < 2; ++slot) {
        eng::GameObject* child = eng::GameObject::Create("digit " + std::to_string(slot));
        child->transform()->SetParent(root->transform(), false);
        child->AddComponent<eng::SpriteRenderer>();
    }
}

// The character the slot shows ('?' for none).
char Shown(const UnitCountdownDigits& digits, int slot) {
    // Works from the end of the sprite's name, so it holds only for sprites named as BuildDigits
    // names them. The slot must exist and carry a renderer, as neither is checked.
    const auto* renderer =
        digits.transform()->GetChild(slot)->gameObject()->GetComponent<eng::SpriteRenderer>();
    const eng::Sprite* sprite = renderer->sprite();
    return sprite == nullptr ? '?' : sprite->name().back();
}

// An enemy status whose items and revival test the test sets.
class GuardedStatus final : public game::BattleUnitStatus {
public:
    // Maps item id to count. The map is public and returned as it stands at each call, so a test
    // can still change it after a unit has taken over the status.
    std::map<std::int32_t, std::int32_t> GetItemCounts() const override { return items; }
    bool CanRevive() const override { return revives; }
    std::map<std::int32_t, std::int32_t> items;
    bool revives = false;
};

// The sample battle (formation 1) in build variant 6, with condition records 931 to 935 of the ids 671, 609,
// 404, 51 (a freezing condition here), 34 (671's knock-out), 664 and 5, and the countdown prefab loaded.
class CountdownTest : public time_test::TimeSystemTest {
protected:
    // The order matters: the variant is set before the base SetUp, the registry store is swapped
    // before the prefab is loaded by name, and the load is complete before any test creates a
    // countdown. The tests can then expect a display without waiting for frames.
    void SetUp() override {
        RunAsVariant6WithItsTasks();
        TimeSystemTest::SetUp();
        // No effect assets here: each condition effect's load ends at once, failed.
        game::ConditionEffectSeams::Current().load = [](game::BattleUnit&, std::int32_t effectId,
                                                        std::int32_t /*variation*/) {
            auto load = std::make_shared<game::ConditionEffectLoad>(effectId);
            load->finished = true;
            load->failed = true;
            return load;
        };
        // Every record gets 3 as int 8. The tests below see 404 and 664 start from it, while 671
        // starts at 19 and 609 between 60 and 70 with the same value in their records.
        for (const auto& [record, id] : std::vector<std::pair<int, int>>{
                 {931, 671}, {932, 609}, {933, 404}, {934, 51}, {935, 34}, {936, 664}, {937, 5}})
            Table()->Put(master_test::MakeRecord<game::ConditionRecord>(
                {{0, record}, {1, id}, {8, 3}}, {{0, "condition " + std::to_string(id)}}));
        eng::PrefabCatalog::Register("battle/countdown", BuildDigits);
        // The sample's registry with the countdown prefab at the test's own address.
        auto store = std::make_unique<game::RegistryStore>();
        const game::ObjectRegistry& registry = game::ObjectRegistry::Instance();
        // SetStore replaces the whole store, so each entry has to be carried over or its name
        // would no longer resolve. The countdown's own entry is left out here and added below,
        // which keeps its name in the group once, with the test's address.
        for (const std::string& group : registry.GetGroupNames())
            for (const auto& [name, address] : registry.GetGroup(group)->entries())
                if (group != CountdownConditionBehaviour::kDisplayGroup ||
                    name != CountdownConditionBehaviour::kDisplayName)
                    AddTo(*store, group, name, address);
        AddTo(*store, CountdownConditionBehaviour::kDisplayGroup, CountdownConditionBehaviour::kDisplayName,
              "battle/countdown");
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        game::AssetLoader* assets = game::AssetLoader::Instance().get();
        ASSERT_TRUE(assets->TryLoadByName<eng::GameObject>(CountdownConditionBehaviour::kDisplayGroup,
                                                           CountdownConditionBehaviour::kDisplayName, false));
        // Waits up to 30 frames and stops as soon as the prefab is there. The loop ends the same
        // way on success and on running out, so the check after it is what tells them apart.
        for (int frame = 0; frame < 30 && !assets->IsLoadedByName(CountdownConditionBehaviour::kDisplayGroup,
                                                                  CountdownConditionBehaviour::kDisplayName);
             ++frame)
            Frames(1);
        ASSERT_TRUE(assets->IsLoadedByName(CountdownConditionBehaviour::kDisplayGroup,
                                           CountdownConditionBehaviour::kDisplayName));
        // The fixture shares this context with the code under test, so ids a test writes into
        // run->battle are seen by the countdowns. A new one is made for each test, so no list
        // carries over.
        run = std::make_shared<game::RunContext>();
        game::SharedContext::Instance().SetCurrent(run);
    }

    static void AddTo(game::RegistryStore& store, const std::string& group, const std::string& name,
                      const std::string& address) {
        // A group is created on its first entry and found again for later ones, so entries of one
        // group end up together.
        game::RegistryGroup* found = const_cast<game::RegistryGroup*>(store.Find(group));
        (found != nullptr ? *found : store.AddGroup(group)).Add(name, address);
    }
    static game::RecordDictionary<game::ConditionRecord>* Table() {
        return const_cast<game::RecordDictionary<game::ConditionRecord>*>(
            game::RecordLookup::All<game::ConditionRecord>());
    }
    // Takes the record id: Record(933) is the record of condition 404.
    static const game::ConditionRecord* Record(int id) {
        return game::RecordLookup::Find<game::ConditionRecord>(id);
    }
    game::BattleConditionManager& Conditions() { return Battle().GetConditionManager(); }
    game::BattleUnit& Ada() { return *party.front(); }

    // A view with a body of a 10 x 20 sprite, standing at (x, 0).
    game::BattleUnitView& ViewOn(game::BattleUnit& unit, float x) {
        eng::GameObject* object = eng::GameObject::Create("unit view");
        auto* view = object->AddComponent<game::PartyUnitView>();
        eng::GameObject* bodyObject = eng::GameObject::Create("body");
        // The body hangs under the view object, so setting the view's position moves the body and
        // whatever stands under it along.
        bodyObject->transform()->SetParent(object->transform(), false);
        view->body = bodyObject->AddComponent<game::BattleSpriteRenderer>();
        // A body of known size makes the height of the digits comparable from one unit to another.
        view->body->SetSprite(eng::Sprite::Create("body", eng::Rect(0, 0, 10, 20)));
        object->transform()->set_localPosition({x, 0.0f, 0.0f});
        unit.SetView(eng::Ref<eng::Object>(object));
        return *view;
    }
    // Changes the list first and then syncs, since the sync is what gives the unit the behaviour
    // for the new record. Tests that push a record by hand without a sync change what countdowns
    // read but get no new behaviour.
    void Put(game::BattleUnit& unit, int record) {
        unit.GetParameters()->Conditions().push_back(Record(record));
        Conditions().SyncBehaviours(unit);
    }
    // Matches by dynamic_cast, so a base class works too: asking for CountdownConditionBehaviour
    // finds a 404 as well as a 671. Answers the first match, or null.
    template <class T>
    T* BehaviourOn(game::BattleUnit& unit) {
        for (const auto& behaviour : unit.GetConditionBehaviours())
            if (auto* typed = dynamic_cast<T*>(behaviour.get()))
                return typed;
        return nullptr;
    }
    // Updates until the test holds (at most the limit); answers the updates made.
    template <class Test>
    int UpdateUntil(game::IdBehaviourBase& behaviour, Test test, int limit = 20000) {
        // The test is asked before each update, so one that already holds costs none and gives 0.
        // Reaching the limit is not reported as a failure, so callers check the value they waited
        // for. A test that is always false runs exactly `limit` updates.
        int updates = 0;
        while (!test() && updates < limit) {
            behaviour.Update();
            ++updates;
        }
        return updates;
    }

    std::shared_ptr<game::RunContext> run;
};

// Digits are laid out from the reversed text: 19 becomes "91", so slot 0 gets '9' and slot 1 gets
// '1'. Showing 5 then writes slot 0 alone, which is why the '1' stays until Clear.
TEST_F(CountdownTest, DigitsStandOnesFirstAboveTheBodyAndKeepWhatAShorterNumberLeaves) {
    ViewOn(Ada(), 0.0f);
    eng::GameObject* object = eng::GameObject::Create("digits");
    BuildDigits(object);
    auto& digits = *object->GetComponent<UnitCountdownDigits>();

    digits.Show(Ada(), 19);
    EXPECT_EQ(Shown(digits, 0), '9');
    EXPECT_EQ(Shown(digits, 1), '1');
    // Kept as the reference height for the foe at the end of the test.
    const float partyY = digits.transform()->position().y;
    digits.Show(Ada(), 5);
    EXPECT_EQ(Shown(digits, 0), '5');
    EXPECT_EQ(Shown(digits, 1), '1') << "the slot above the shorter number keeps its digit";
    // The answer equals the number of slots, and both are empty afterwards.
    EXPECT_EQ(digits.Clear(), 2);
    EXPECT_EQ(Shown(digits, 0), '?');
    EXPECT_EQ(Shown(digits, 1), '?');

    // A number longer than the slots shows the digits that fit; the lowest value has all its digits.
    digits.Show(Ada(), 123);
    EXPECT_EQ(Shown(digits, 0), '3');
    EXPECT_EQ(Shown(digits, 1), '2');
    // INT_MIN has no positive counterpart in an int, so a conversion that negated the value first
    // would overflow here. -2147483648 read from the back ends in the minus sign.
    EXPECT_EQ(UnitCountdownDigits::ReversedText(INT_MIN), "8463847412-");
    EXPECT_EQ(UnitCountdownDigits::ReversedText(0), "0");

    // A foe's digits stand one digit height higher.
    game::BattleUnit& rat = *foes.back();
    ViewOn(rat, 0.0f);
    // The rat's view has the same position and body size as Ada's and the number is the same, so
    // the side is the only thing left to cause the difference of 8.
    digits.Show(rat, 19);
    EXPECT_FLOAT_EQ(digits.transform()->position().y - partyY, static_cast<float>(kDigitHeight));
}

// The parent's x scale of -1 makes the child's world scale negative, which would show the digits
// reversed. FixMirror makes it positive again and turns the local x from 3 to -3, so the digits
// also change sides under the parent.
TEST_F(CountdownTest, UnderAMirroredParentTheDigitsTurnBackOnce) {
    eng::GameObject* parent = eng::GameObject::Create("mirrored");
    parent->transform()->set_localScale({-1.0f, 1.0f, 1.0f});
    eng::GameObject* object = eng::GameObject::Create("digits");
    object->transform()->SetParent(parent->transform(), false);
    object->transform()->set_localPosition({3.0f, 1.0f, 0.0f});
    BuildDigits(object);
    auto& digits = *object->GetComponent<UnitCountdownDigits>();
    digits.FixMirror();
    EXPECT_GT(digits.transform()->lossyScale().x, 0.0f);
    EXPECT_FLOAT_EQ(digits.transform()->localPosition().x, -3.0f);
    // The world scale is positive by now. A call that flipped without looking at it would mirror
    // the digits again and put x back to 3.
    digits.FixMirror();
    EXPECT_GT(digits.transform()->lossyScale().x, 0.0f) << "the second call changes nothing";
    EXPECT_FLOAT_EQ(digits.transform()->localPosition().x, -3.0f);
}

// Needs no battle, as StepSeconds is a static function of its two flags. The plain step is 2
// seconds, the fast one two thirds of that and the slow one twice as long; with both flags set the
// result is the fast one, so the flags do not combine.
TEST(CountdownStepTest, FifteenWinsThenSixteenElseTwoSeconds) {
    struct Case {
        bool fast;
        bool slow;
        float seconds;
    };
    for (const Case& row : {Case{true, false, 1.3333334f}, Case{true, true, 1.3333334f},
                            Case{false, true, 4.0f}, Case{false, false, 2.0f}})
        EXPECT_FLOAT_EQ(CountdownConditionBehaviour::StepSeconds(row.fast, row.slow), row.seconds)
            << row.fast << row.slow;
}

TEST_F(CountdownTest, Condition671ShowsNineteenStepsDownAndResolvesTheUpdateAfterZero) {
    ViewOn(Ada(), 0.0f);
    Put(Ada(), 931);
    auto* countdown = BehaviourOn<game::ConditionBehaviour671>(Ada());
    ASSERT_NE(countdown, nullptr);
    // The display exists before the first Update: the sync inside Put is enough to create it.
    ASSERT_NE(countdown->GetDisplay(), nullptr) << "the display stands under the body";
    EXPECT_EQ(countdown->GetDisplay()->transform()->parent(),
              dynamic_cast<eng::GameObject*>(Ada().GetView().get())
                  ->GetComponent<game::BattleUnitView>()
                  ->body->transform());
    EXPECT_TRUE(Ada().HasTrait(game::ConditionBehaviour671::kTrait)) << "no guard: trait 34 at once";

    // The first update brings up the starting number and does not yet take a step from it, so 19
    // itself is shown.
    countdown->Update();
    EXPECT_EQ(countdown->countdownValue, 19);
    EXPECT_EQ(Shown(*countdown->GetDisplay(), 0), '9');
    EXPECT_EQ(Shown(*countdown->GetDisplay(), 1), '1');
    UpdateUntil(*countdown, [&] { return countdown->countdownValue == 0; });
    // Ends the test if the wait ran into its limit, since the checks below mean nothing before
    // zero.
    ASSERT_EQ(countdown->countdownValue, 0);
    EXPECT_EQ(Shown(*countdown->GetDisplay(), 0), '0');
    EXPECT_TRUE(game::BattleUtility::HasCondition(Ada().GetParameters()->Conditions(), 671))
        << "the update that shows 0 resolves nothing";
    // Reaching zero and resolving it take two updates, so the 0 is shown before the condition
    // goes. This second one swaps 671 for 34.
    countdown->Update();
    const auto& held = Ada().GetParameters()->Conditions();
    EXPECT_FALSE(game::BattleUtility::HasCondition(held, 671)) << "its record leaves";
    EXPECT_TRUE(game::BattleUtility::HasCondition(held, 34)) << "the knock-out of 671 is condition 34";
}

// Two different ways to hold a countdown: a condition from the frozen list stops the number
// itself, while a busy action queue lets it reach 0 and holds back only what follows.
TEST_F(CountdownTest, AFrozenUnitKeepsItsNumberAndABusyQueueHoldsTheZero) {
    // Record 934 carries condition 51, so putting it on Ada below freezes her countdown.
    run->battle.countdownFrozenIds = {51};
    ViewOn(Ada(), 0.0f);
    Put(Ada(), 933);
    auto* countdown = BehaviourOn<game::ConditionBehaviour404>(Ada());
    ASSERT_NE(countdown, nullptr);
    countdown->Update();
    ASSERT_EQ(countdown->countdownValue, 3) << "404 starts from the record's int 8";
    Put(Ada(), 934);
    // The test never holds, so this makes all 2000 updates; an unfrozen countdown gets to step
    // during such a run.
    UpdateUntil(
        *countdown, [] { return false; }, 2000);
    EXPECT_EQ(countdown->countdownValue, 3) << "frozen, whatever the time";
    // Takes off record 934, which was put on last. No sync follows, and the countdown still moves
    // on, so the freeze is read from the unit's condition list.
    Ada().GetParameters()->Conditions().pop_back();
    UpdateUntil(*countdown, [&] { return countdown->countdownValue == 0; });
    ASSERT_EQ(countdown->countdownValue, 0);

    // An action on the queue holds the zero until the queue is idle again.
    game::BattleActionQueue& queue = Battle().GetActionQueue();
    // The action belongs to another party member, so it is the queue as a whole that holds the
    // zero and not Ada's own turn.
    queue.Enqueue(Action(party[1].get(), Command(9001, 1)));
    // The action may need a few updates to start, so the queue gets up to five.
    for (int frame = 0; frame < 5 && !queue.IsBusy(); ++frame)
        queue.Update();
    ASSERT_TRUE(queue.IsBusy());
    // The queue is not updated during these 100 updates and therefore stays busy throughout.
    UpdateUntil(
        *countdown, [] { return false; }, 100);
    EXPECT_FALSE(countdown->countdownDone);
    EXPECT_FALSE(game::BattleUtility::HasCondition(Ada().GetParameters()->Conditions(), 5));
}

TEST_F(CountdownTest, Condition609StartsBetween60And70AndTheGuardItemGivesAPopupOfZero) {
    // The unit owns item 77 and no other, so one match in the list is enough to guard it.
    run->battle.countdownGuardItemIds = {0, 77};
    const game::EnemyRecord* monster = dynamic_cast<const game::EnemyRecord*>(foes.back()->GetUnitRecord());
    ASSERT_NE(monster, nullptr);
    auto status = std::make_unique<GuardedStatus>();
    // The reference is taken before the status moves into the foe, and stays good because the foe
    // keeps the object alive.
    GuardedStatus& guarded = *status;
    guarded.InitFromMaster(*monster);
    guarded.items[77] = 1;
    game::EnemyBattleUnit guardedFoe(monster, std::move(status));
    ViewOn(guardedFoe, 0.0f);
    guarded.Conditions().push_back(Record(932));
    // Declared after the foe, so it is destroyed before the unit it was initialised with. This foe
    // is not among the battle's own, so the test calls Init and Update itself where Put would
    // leave that to the condition manager.
    game::ConditionBehaviour609 countdown;
    countdown.Init(&guardedFoe, Record(932));
    countdown.Update();
    // The start varies, so only its bounds are checked; both 60 and 70 are allowed.
    EXPECT_GE(countdown.countdownValue, 60);
    EXPECT_LE(countdown.countdownValue, 70);
    // Skips the sixty or more steps down. The next update finds the 0 already in place and
    // resolves it.
    countdown.countdownValue = 0;
    countdown.Update();
    ASSERT_TRUE(countdown.lastPopup.has_value());
    EXPECT_EQ(countdown.lastPopup->shownValue, 0);
    EXPECT_TRUE(countdown.lastPopup->alternate);
    EXPECT_TRUE(countdown.countdownDone);
    EXPECT_FALSE(game::BattleUtility::HasCondition(guarded.Conditions(), 609)) << "the guard takes it away";
    EXPECT_FALSE(game::BattleUtility::HasCondition(guarded.Conditions(), 5)) << "instead of the knock-out";
}

// At zero with every foe out of action and the battle's script host idle, the event is over: each countdown
// takes condition 404 off its unit and its digits away, and nobody is knocked out or revived. 671 keeps its
// own record (the event end removes 404 alone) and stays silent. A step still pending on the host holds the
// event end back: the zero resolves as a knock-out.
TEST_F(CountdownTest, AtZeroAnEndedEventRemoves404AndTheDigitsInsteadOfTheKnockOut) {
    auto* events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
    // Links the event manager to the battle's script host, whose pending steps decide whether the
    // event counts as over.
    events->SetBattleScriptHost(&Battle().GetScriptBridge());
    // Every foe out of the battle (condition 3, an escape).
    Table()->Put(master_test::MakeRecord<game::ConditionRecord>({{0, 938}, {1, 3}}, {{0, "condition 3"}}));
    // Puts the whole enemy side out of action, the other half of what ends the event.
    for (auto& foe : foes)
        foe->GetParameters()->Conditions().push_back(Record(938));
    // `knockOut` is the condition the unit would get if the event were not over: 5 for 404 and 34
    // for 671.
    struct Case {
        int record;
        int ownId;
        int knockOut;
        bool pending;
    };
    // The pending case has to come last: its step answers false each time and so never completes,
    // which would hold the event end back in any case after it.
    for (const Case& c : {Case{933, 404, 5, false}, Case{931, 671, 34, false}, Case{933, 404, 5, true}}) {
        SCOPED_TRACE(testing::Message() << "condition " << c.ownId << (c.pending ? ", a step pending" : ""));
        game::BattleUnit& unit = *party[1];
        ViewOn(unit, 0.0f);
        // The cases share one unit. Clearing the list and syncing drops the behaviour of the case
        // before, so BehaviourOn below cannot find a stale one.
        unit.GetParameters()->Conditions().clear();
        Conditions().SyncBehaviours(unit);
        Put(unit, c.record);
        auto* countdown = BehaviourOn<CountdownConditionBehaviour>(unit);
        ASSERT_NE(countdown, nullptr);
        // Brings in the start value and the digits before the test writes 0 over the value.
        countdown->Update();
        ASSERT_NE(countdown->GetDisplay(), nullptr);
        if (c.pending)
            Battle().GetScriptBridge().AddDeferredStep([] { return false; });
        countdown->countdownValue = 0;
        // More updates than the zero needs, so a late knock-out would show as well.
        for (int update = 0; update < 3; ++update)
            countdown->Update();
        const auto& held = unit.GetParameters()->Conditions();
        // Both outcomes in one check: the knock-out is there exactly when a step was pending.
        EXPECT_EQ(game::BattleUtility::HasCondition(held, c.knockOut), c.pending);
        // What follows holds for an ended event alone.
        if (c.pending)
            continue;
        EXPECT_FALSE(game::BattleUtility::HasCondition(held, 404));
        // For the 404 case this checks that 671 is absent, for the 671 case that it is still held.
        EXPECT_EQ(game::BattleUtility::HasCondition(held, 671), c.ownId == 671) << "671 keeps its record";
        EXPECT_EQ(countdown->GetDisplay(), nullptr) << "the digits are gone";
    }
}

// At zero in build variant 6, 404 hands its effect set to the unit as the pending resource set; a unit
// whose revival test holds is revived to its maximum HP (with a popup of it) and loses 404 instead of going
// down, any other is knocked out, and its queued or waiting action goes with it (a fallen foe's turn that
// played on kept its battle from ending).
TEST_F(CountdownTest, Condition404HandsItsSetToTheUnitAndRevivesOrKnocksOut) {
    const game::EnemyRecord* monster = dynamic_cast<const game::EnemyRecord*>(foes.back()->GetUnitRecord());
    ASSERT_NE(monster, nullptr);
    game::BattleSeams& seams = game::BattleSeams::Current();
    // Both functions are put back at the end of the test. The replacement for cancelling refers to
    // the local `cancelled`, so it must not stay installed once the test returns.
    const auto keptCancel = seams.cancelUnitActions;
    const auto keptActing = seams.isUnitActingOrWaiting;
    std::vector<const game::BattleUnit*> cancelled;
    seams.cancelUnitActions = [&cancelled](game::BattleUnit& unit, std::int32_t) {
        cancelled.push_back(&unit);
    };
    // Every unit reports a turn under way or waiting, so there is always something to cancel, and
    // whether it happens depends on the revival alone.
    seams.isUnitActingOrWaiting = [](const game::BattleUnit&) { return true; };
    for (const bool revives : {true, false}) {
        cancelled.clear();
        auto status = std::make_unique<GuardedStatus>();
        GuardedStatus& guarded = *status;
        guarded.InitFromMaster(*monster);
        guarded.revives = revives;
        // With 1 HP left, a revival to the maximum cannot be mistaken for HP that nobody touched.
        guarded.SetCurrentHp(1);
        game::EnemyBattleUnit foe(monster, std::move(status));
        ViewOn(foe, 0.0f);
        guarded.Conditions().push_back(Record(933));
        game::ConditionBehaviour404 countdown;
        countdown.Init(&foe, Record(933));
        countdown.Update();
        // Written after the first update, so that the second one starts at zero and resolves.
        countdown.countdownValue = 0;
        countdown.Update();
        EXPECT_TRUE(countdown.countdownDone) << revives;
        EXPECT_NE(foe.GetPendingResourceSet(), nullptr) << "the set goes to the unit: " << revives;
        // The behaviour gives its set away and keeps no pointer to it, so the unit is the holder
        // from here on, in both cases.
        EXPECT_EQ(countdown.resourceSet, nullptr) << revives;
        EXPECT_FALSE(foe.GetPendingResourceSet()->HasExtraEffect()) << "handed over reset: " << revives;
        const auto& held = guarded.Conditions();
        // Condition 5 is there exactly when the unit could not revive.
        EXPECT_EQ(game::BattleUtility::HasCondition(held, 5), !revives) << revives;
        if (revives) {
            EXPECT_FALSE(game::BattleUtility::HasCondition(held, 404));
            EXPECT_EQ(guarded.GetCurrentHp(), guarded.GetMaxHp());
            ASSERT_TRUE(countdown.lastPopup.has_value());
            EXPECT_EQ(countdown.lastPopup->shownValue, guarded.GetMaxHp());
            EXPECT_TRUE(cancelled.empty()) << "a revived unit keeps its turn";
        } else {
            // Compares the whole list: one cancel, for this foe and no other unit.
            EXPECT_EQ(cancelled, std::vector<const game::BattleUnit*>{&foe})
                << "the fallen unit's actions go";
        }
    }
    seams.cancelUnitActions = keptCancel;
    seams.isUnitActingOrWaiting = keptActing;
}

// 664 marks item 14 on a unit that owns none, freezes under the rules' own list as well as the shared
// one, and once the unit is down stops for good with its digits cleared.
TEST_F(CountdownTest, Condition664MarksItsItemFreezesUnderTheRulesListAndStopsWhenDown) {
    // Only the rules' list is filled and the shared countdownFrozenIds is left alone, so a freeze
    // below can come from this list and nowhere else.
    run->battle.countdownRuleFrozenIds = {51};
    ViewOn(Ada(), 0.0f);
    game::BattleUnitStatus& status = *Ada().GetParameters();
    status.Conditions().push_back(Record(936));
    game::ConditionBehaviour664 countdown;
    // Marking the item is part of Init; no update has run when the next check looks.
    countdown.Init(&Ada(), Record(936));
    EXPECT_EQ(status.MarkedItemCounts().count(game::ConditionBehaviour664::kMarkedItem), 1U)
        << "an owner of no item 14 gets it marked";
    countdown.Update();
    ASSERT_EQ(countdown.countdownValue, 3);
    // Pushed straight into the list: the countdown reads it at its next update, and no behaviour
    // for condition 51 is wanted.
    status.Conditions().push_back(Record(934));
    UpdateUntil(
        countdown, [] { return false; }, 2000);
    EXPECT_EQ(countdown.countdownValue, 3) << "frozen by the rules' list";
    status.Conditions().pop_back();
    // Condition 5 is what puts the unit down. The value is still 3 at this point, so the stop
    // after the next update comes from the unit's state and not from reaching zero.
    status.Conditions().push_back(Record(937));
    countdown.Update();
    EXPECT_TRUE(countdown.countdownDone) << "down: the countdown stops for good";
    // The display object itself remains and only its sprites are gone, unlike at an event's end,
    // where GetDisplay gives null.
    EXPECT_EQ(Shown(*countdown.GetDisplay(), 0), '?') << "and its digits are cleared";
}

}  // namespace

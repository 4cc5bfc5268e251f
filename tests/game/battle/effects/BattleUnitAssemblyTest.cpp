/*
 * Tests how battle units are put together and how the weapon in each hand of a party view is
 * chosen and refreshed. The fixture loads the sample data, installs the look step and sets a run
 * context, and the tests then either call the assembly directly or let the battle manager's ticks
 * reach it through the roster. A refresh first asks for an override from the unit's look condition
 * or its display values, and without one it falls back on the equipped items. Creation is tested
 * for slot order, for the controller and for refused slots, for party members as well as foes. Run
 * context, loop hooks, build variant and user data are process-wide, so their set-up has to come
 * before the calls that read them.
 */
#include "game/battle/effects/BattleUnitAssembly.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/ai/PartyInputBehaviour.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleDamageTracker.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/effects/BattleUnitActor.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace {

using game::BattleUnitAssembly;

// The sample data; a party unit of a character without equipment on a party view with both weapon sprites, a
// manager over its own roster with the look step installed, and a run context whose look list gives look 3
// weapon 40.
class BattleUnitAssemblyTest : public CopiedDataTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        BattleUnitAssembly::Register();
        // Called here for the default variant; the variant-six test installs its own source later
        // and has to call this again.
        game::VariantSelectorD::InitD();
        auto run = std::make_shared<game::RunContext>();
        // Look 3 has two entries on purpose: a result of 40 proves that the first entry is taken,
        // where 41 would mean the last one was.
        run->battle.weaponLooks = {{3, 40}, {3, 41}};
        game::SharedContext::Instance().SetCurrent(run);
        view = MakePartyView("member");
        unit.SetView(eng::Ref<eng::Object>(static_cast<eng::Object*>(view->gameObject())));
    }
    // The context is held by a singleton that outlives the fixture, so it is taken out here and
    // cannot leak its looks into the next test.
    void TearDown() override { game::SharedContext::Instance().SetCurrent(nullptr); }

    // Builds a view with just the two hands, each on a game object of its own. It has no body or
    // shadow, which is enough for the look step but is not what a spawned member gets.
    static game::PartyUnitView* MakePartyView(const char* name) {
        eng::GameObject* object = eng::GameObject::Create(name);
        auto* made = object->AddComponent<game::PartyUnitView>();
        made->firstHand = eng::GameObject::Create("first")->AddComponent<game::BattleWeaponSprite>();
        made->secondHand = eng::GameObject::Create("second")->AddComponent<game::BattleWeaponSprite>();
        return made;
    }
    std::pair<std::int32_t, std::int32_t> Hands() const {
        return {view->firstHand->GetWeaponId(), view->secondHand->GetWeaponId()};
    }
    // Puts the look condition straight into the unit's behaviour list without starting it; the
    // override lookup needs no more than the condition id and the look id, which is stored as the
    // transform id.
    void ChangeLook(game::BattleUnit& target, std::int32_t lookId) {
        auto look = std::make_shared<game::ConditionBehaviour616>();
        look->SetConditionId(game::ConditionBehaviour616::kConditionId);
        look->SetTransformId(lookId);
        target.ConditionBehaviours().push_back(look);
    }

    game::OwnedCharacter character;
    // Holds a pointer to the character above, so the declaration order matters: members are
    // destroyed in reverse, and the unit goes before the character it points to.
    game::PartyBattleUnit unit{&character};
    game::PartyUnitView* view = nullptr;
    game::BattleUnitRoster roster;
};

// Fixes the precedence of the override: a look condition decides first, then display value A, then
// B when A is 0. With A 5 and B 7 the result is 5, with look 3 it is 40, and with look 9, which
// has no entry, it is 0 and not 5.
TEST_F(BattleUnitAssemblyTest, TheOverrideWinsInBothHandsAndALookConditionDecidesAlone) {
    struct Case {
        const char* name;
        std::int32_t a;
        std::int32_t b;
        std::int32_t look;  // -1: no look condition
        std::int32_t expected;
    };
    for (const Case& c : std::vector<Case>{{"no override", 0, 0, -1, 0},
                                           {"A first", 5, 7, -1, 5},
                                           {"B when A is 0", 0, 7, -1, 7},
                                           {"the first entry of the look", 5, 7, 3, 40},
                                           {"a look without entry ignores A and B", 5, 7, 9, 0}}) {
        // A new unit for each case, since look conditions are appended to the unit and would
        // otherwise carry over into the next case.
        game::PartyBattleUnit member(&character);
        member.displayValueA = c.a;
        member.displayValueB = c.b;
        if (c.look >= 0)
            ChangeLook(member, c.look);
        EXPECT_EQ(BattleUnitAssembly::GetWeaponOverrideId(&member), c.expected) << c.name;
    }
    EXPECT_EQ(BattleUnitAssembly::GetWeaponOverrideId(nullptr), 0);

    unit.displayValueB = 7;
    BattleUnitAssembly::RefreshPartyUnitLook(unit);
    EXPECT_EQ(Hands(), std::make_pair(7, 7)) << "an override goes to both hands outside creation";
    // The display value B is still 7 here. The look without an entry gives override 0, so the
    // refresh goes on to the equipment, and this character has none: both hands are set to 0,
    // clearing the 7 shown before.
    ChangeLook(unit, 9);
    BattleUnitAssembly::RefreshPartyUnitLook(unit);
    EXPECT_EQ(Hands(), std::make_pair(0, 0)) << "the look without entry falls back to the empty hands";
}

// The lookup finds the behaviour by its condition id and then requires the look-change type. A
// behaviour with the right id but another type is an error, not something passed over as if no
// look condition were there.
TEST_F(BattleUnitAssemblyTest, ABehaviourOf616ThatIsNoLookChangeIsAnInvalidCast) {
    auto other = std::make_shared<game::IdBehaviourBase>();
    other->SetConditionId(game::ConditionBehaviour616::kConditionId);
    unit.ConditionBehaviours().push_back(other);
    EXPECT_THROW(BattleUnitAssembly::GetWeaponOverrideId(&unit), eng::InvalidCastException);
}

TEST_F(BattleUnitAssemblyTest, TheLookStepOfAUnitWithoutPartyViewIsAnInvalidCastNamingTheUnit) {
    eng::GameObject* plain = eng::GameObject::Create("foe");
    auto* enemyView = plain->AddComponent<game::EnemyUnitView>();
    // Replaces the party view from the fixture's set-up by an object that carries just an enemy
    // view.
    unit.SetView(eng::Ref<eng::Object>(static_cast<eng::Object*>(enemyView->gameObject())));
    try {
        BattleUnitAssembly::RefreshPartyUnitLook(unit);
        // Reached if the refresh returns normally. FAIL records the failure and leaves the test;
        // it does not throw, so the handler below is not involved.
        FAIL() << "no error";
    } catch (const eng::InvalidCastException& error) {
        EXPECT_NE(std::string(error.what()).find("party unit of character"), std::string::npos)
            << error.what();
    }
}

TEST_F(BattleUnitAssemblyTest, ADisabledPartyTickRunsNoLookStepAndAnEnabledOneSetsTheLooks) {
    game::BattleUnitManager manager(1, roster);
    roster.PartyUnits().push_back(&unit);
    unit.displayValueA = 4;
    int looks = 0;
    // Swaps the installed look step for a counter, so the disabled tick can be checked for the
    // call itself as well as for its result. Registering again further down puts the real step
    // back.
    game::BattleLoopSeams::Current().tickPartyLook = [&looks](game::BattleUnit&) { ++looks; };
    game::BattleDamageTracker::Instance().Reset();
    manager.enabled = false;
    manager.TickParty();
    EXPECT_EQ(looks, 0);
    EXPECT_EQ(Hands(), std::make_pair(0, 0));

    manager.enabled = true;
    BattleUnitAssembly::Register();
    manager.TickParty();
    EXPECT_EQ(Hands(), std::make_pair(4, 4)) << "the enabled tick sets the looks";
    // The roster holds a plain pointer to the fixture's unit, so the list is emptied before the
    // manager and the fixture are torn down.
    roster.PartyUnits().clear();
}

// A party unit whose controller counts the menu notices; its behaviour takes the player's commands.
class CountingController : public game::BattleUnit::Controller {
public:
    bool IsMenuSensitive() const override { return sensitive; }
    void OnMenuStateChanged() override { ++notices; }
    // Switched off later in the test, to show that the manager still records a menu change when
    // the unit is not told of it.
    bool sensitive = true;
    int notices = 0;
};

TEST_F(BattleUnitAssemblyTest, TheMenuTickWaitsForTheHostAndNotifiesOncePerChange) {
    game::BattleUnitManager manager(1, roster);
    auto controller = std::make_unique<CountingController>();
    // The unit takes over the controller in the move below; this pointer stays usable for reading
    // the count as long as the unit keeps that controller.
    CountingController* counting = controller.get();
    unit.SetController(std::move(controller));
    roster.PartyUnits().push_back(&unit);

    manager.TickMenuState();
    EXPECT_FALSE(manager.GetMenuWasOpen()) << "no host yet";
    EXPECT_EQ(counting->notices, 0);

    auto* menuHost = eng::GameObject::Create("host")->AddComponent<game::MenuWindowHost>();
    // Together these two settings make the next tick read the menu state as open. The first tick
    // notifies and stores the state; the second finds it unchanged and stays silent, so the count
    // is 1.
    menuHost->SetHideButtonMode(true);
    menuHost->SetHidden(true);
    manager.TickMenuState();
    manager.TickMenuState();
    EXPECT_TRUE(manager.GetMenuWasOpen());
    EXPECT_EQ(counting->notices, 1) << "two frames of one state notify once";
    counting->sensitive = false;
    menuHost->SetHidden(false);
    manager.TickMenuState();
    EXPECT_FALSE(manager.GetMenuWasOpen());
    EXPECT_EQ(counting->notices, 1) << "a behaviour that takes no commands is not told";
    roster.PartyUnits().clear();
}

TEST_F(BattleUnitAssemblyTest, PartyUnitsComeOutInSlotOrderAndASlotOutsideTheSavedEntriesIsRefused) {
    game::UserDataManager::Instance().Clear();
    game::PartyInputBehaviour::Register();
    // After the clear there are four party entries, which makes 0 to 3 the valid slots for the
    // rest of the test.
    const auto entries = game::UserDataManager::Instance().GetPartyEntries();
    ASSERT_EQ(entries.size(), 4u);
    game::BattleUnitManager manager(1, roster);
    game::OwnedCharacter members[3];
    // Created out of order, so that the expected 0, 1, 2 shows that a unit is inserted by its slot
    // and not appended. Every call passes the same saved entry, so the slot index comes from the
    // argument.
    for (int slot : {2, 0, 1}) {
        game::PartyBattleUnit& made = BattleUnitAssembly::CreatePartyUnit(manager, *MakePartyView("member"),
                                                                          members[slot], *entries[0], slot);
        EXPECT_EQ(made.GetSlotIndex(), slot);
        EXPECT_NE(made.GetController(), nullptr);
    }
    std::vector<std::int32_t> slots;
    for (game::BattleUnit* member : roster.PartyUnits())
        slots.push_back(member->GetSlotIndex());
    EXPECT_EQ(slots, (std::vector<std::int32_t>{0, 1, 2}));

    game::PartyUnitView* shown = MakePartyView("shown");
    // A weapon no equipment accounts for. A refresh would set both hands to 0 for a character
    // without items, whereas creation leaves the 9 in place.
    shown->firstHand->SetWeapon(9);
    shown->secondHand->SetWeapon(9);
    game::OwnedCharacter emptyHanded;
    BattleUnitAssembly::CreatePartyUnit(manager, *shown, emptyHanded, *entries[0], 3);
    EXPECT_EQ(shown->firstHand->GetWeaponId(), 9) << "creation leaves a hand without weapon as it is";
    EXPECT_EQ(shown->secondHand->GetWeaponId(), 9);
    // The unit in slot 3 sorts last, so this removes exactly that one and leaves the three counted
    // at the end.
    roster.PartyUnits().pop_back();

    // One past the last slot and one below the first. Both have to throw before the roster is
    // touched, and the message has to name the refused slot.
    for (int slot : {4, -1}) {
        try {
            BattleUnitAssembly::CreatePartyUnit(manager, *view, character, *entries[0], slot);
            ADD_FAILURE() << "slot " << slot << " was accepted";
        } catch (const eng::IndexOutOfRangeException& error) {
            EXPECT_NE(std::string(error.what()).find("slot " + std::to_string(slot)), std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(roster.PartyUnits().size(), 3u) << "a refused unit is not registered";
}

// A member brought into a running battle gets a whole view, as the battle's first members do: its body and
// shadow renderers and both hands (a bare view had no body, and its frame update threw every frame).
TEST_F(BattleUnitAssemblyTest, AMemberSpawnedIntoTheBattleGetsAViewWithBodyShadowAndHandsThatUpdates) {
    game::UserDataManager::Instance().Clear();
    game::PartyInputBehaviour::Register();
    eng::GameObject* root = eng::GameObject::Create("party root");
    game::BattleUnit* made = BattleUnitAssembly::SpawnPartyMember(
        character, 2, eng::Ref<eng::Object>(static_cast<eng::Object*>(root)));
    ASSERT_NE(made, nullptr);
    // The unit keeps its view as a general engine object, so the game object has to be recovered
    // by a cast before its components can be read.
    auto* object = dynamic_cast<eng::GameObject*>(made->GetView().get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), "party 2");
    EXPECT_EQ(object->transform()->parent(), root->transform());
    auto* spawned = object->GetComponent<game::PartyUnitView>();
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->body);
    EXPECT_TRUE(spawned->shadow);
    EXPECT_TRUE(spawned->firstHand);
    EXPECT_TRUE(spawned->secondHand);
    EXPECT_NO_THROW(spawned->Update());
    EXPECT_EQ(made->GetSlotIndex(), 2);
}

// A hand shows the weapon of its item's equipment record (here the content id + 100), not the content id.
TEST_F(BattleUnitAssemblyTest, AnItemOfColumnThreeThirteenInTheFirstHandHidesOnlyThatHandsWeapon) {
    struct Hand {
        std::int32_t id;
        std::int32_t column3;
    };
    // The items take plain pointers to their records, so these lists own them while the hands are
    // refreshed. Holding each record by unique_ptr keeps its address fixed when a list grows.
    std::vector<std::unique_ptr<game::ContentRecord>> records;
    std::vector<std::unique_ptr<game::EquipmentRecord>> weapons;
    const auto item = [&](Hand hand) {
        records.push_back(
            master_test::MakeRecord<game::ContentRecord>({{0, hand.id}, {2, 2}, {3, hand.column3}}));
        weapons.push_back(master_test::MakeRecord<game::EquipmentRecord>({{0, hand.id + 100}}));
        return std::make_shared<game::OwnedItem>(records.back().get(), weapons.back().get(), 1, nullptr);
    };
    // Item 21 has 13 in column 3, so the first hand shows 0 although its equipment record is 121;
    // item 22 has 0 there and shows 122. The second half swaps the roles: 23 shows 123 and 24 is
    // hidden.
    character.SetEquipment(game::OwnedCharacter::kFirstHandSlot, item({21, 13}));
    character.SetEquipment(game::OwnedCharacter::kSecondHandSlot, item({22, 0}));
    BattleUnitAssembly::RefreshPartyUnitLook(unit);
    EXPECT_EQ(Hands(), std::make_pair(0, 122));
    character.SetEquipment(game::OwnedCharacter::kFirstHandSlot, item({23, 0}));
    character.SetEquipment(game::OwnedCharacter::kSecondHandSlot, item({24, 13}));
    BattleUnitAssembly::RefreshPartyUnitLook(unit);
    EXPECT_EQ(Hands(), std::make_pair(123, 0)) << "the second hand follows its own slot";
}

// Build variant 6, where a foe may show a party member's look.
class AssemblyFixedVariant final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return 6; }
};

TEST_F(BattleUnitAssemblyTest, InVariantSixAFoeOnAPartyViewShowsItsEnemyLookOrWeaponOne) {
    game::BuildVariantHolder::Instance().Install(std::make_unique<AssemblyFixedVariant>());
    // The fixture's set-up ran this before the variant was installed, so it is repeated for
    // variant 6 to take effect.
    game::VariantSelectorD::InitD();
    game::SharedContext::GetCurrent()->battle.enemyWeaponLooks = {{8, 30}};
    game::BattleUnitManager manager(1, roster);
    struct Case {
        std::int32_t monster;
        std::int32_t expected;
    };
    // Monster 8 has an entry in the enemy looks and shows weapon 30; monster 9 has none and falls
    // back to weapon 1, not to empty hands.
    for (const Case& c : std::vector<Case>{{8, 30}, {9, 1}}) {
        const auto monster = master_test::MakeRecord<game::EnemyRecord>({{0, c.monster}});
        game::PartyUnitView* foeView = MakePartyView("foe");
        game::EnemyBattleUnit& foe =
            BattleUnitAssembly::CreateEnemyUnit(manager, *foeView, {c.monster, monster.get(), 1.5f, 2.0f, 0});
        ASSERT_EQ(foeView->motion, foe.GetMotionControl()) << "the foe's own controller moves its view";
        auto* actor = dynamic_cast<game::BattleUnitActor*>(foeView->GetAnimator());
        ASSERT_NE(actor, nullptr) << "a party look is moved by the party's actor";
        EXPECT_EQ(actor->GetCharacterLookRecord(), monster.get()) << "the actor shows the foe";
        EXPECT_TRUE(actor->HasRecord());
        EXPECT_TRUE(foeView->bodyAnimator->mirrored) << "a foe's body faces the party";
        EXPECT_EQ(foeView->firstHand->GetWeaponId(), c.expected) << "monster " << c.monster;
        EXPECT_EQ(foeView->secondHand->GetWeaponId(), c.expected) << "monster " << c.monster;
        EXPECT_EQ(foe.GetUnitRecord(), monster.get());
        EXPECT_EQ(foeView->transform()->localPosition().x, 1.5f);
        // The foe points at the monster record, which is destroyed at the end of this pass, so the
        // foe leaves the roster first.
        roster.EnemyUnits().clear();
    }
    // The holder is shared by the whole process; without this, later tests would go on running
    // under variant 6.
    game::BuildVariantHolder::Instance().Install(nullptr);
}

}  // namespace

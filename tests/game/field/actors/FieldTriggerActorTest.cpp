/*
 * Checks which colliders each kind of trigger accepts and when it latches. Contacts come either
 * from StepTriggerContacts after the player has been moved between tiles, or from direct
 * OnTriggerEnter calls that need no overlap. The result of OnTriggerEnter, the stored latch
 * (GetTriggered) and the latch as seen while armed (IsTriggered) are separate things, and the
 * tests compare them on purpose. Settings reach a trigger as a typed record through SetData, and a
 * trigger has to be armed with Enable before a contact can latch it.
 */
#include "game/field/actors/FieldTriggerActor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/actors/FieldTriggerData.h"
#include "support/EngineTest.h"

namespace {

// A field actor that is nothing more.
class TriggerPlainActor : public game::FieldActor {};

using field_test::MakeCharacter;
using field_test::Tile;
using game::actors::ChanceTrigger;
using game::actors::ContactTrigger;
using ActorTrigger = game::actors::FieldTrigger;
using game::actors::OffsetZone;

class FieldTriggerActorTest : public EngineTest {
protected:
    // Makes the base trigger unless another type is named. With this box, a player on the
    // trigger's own tile touches it and one two tiles away does not, which the walking test relies
    // on.
    template <class T = ActorTrigger>
    T* MakeTrigger(int tileX, int tileY) {
        eng::GameObject* go = eng::GameObject::Create("Trigger");
        go->set_layer(9);
        go->transform()->set_localPosition(Tile(tileX, tileY));
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->size = {14.0f, 14.0f};
        box->isTrigger = true;
        return go->AddComponent<T>();
    }
    // A collider on an object that carries no field actor.
    static eng::BoxCollider2D* Crate(const std::string& name = "Crate") {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->set_layer(9);
        return go->AddComponent<eng::BoxCollider2D>();
    }
    // A field actor that is not a character, on an object of the name.
    static eng::Collider2D* PlainActor(const std::string& name) {
        // Built on Crate so that the two differ only by the actor component; a different answer
        // from a trigger then comes from the actor or its name.
        eng::BoxCollider2D* box = Crate(name);
        box->gameObject()->AddComponent<TriggerPlainActor>();
        return box;
    }
    game::FieldPlayerActor* Player(int tileX = 0, int tileY = 0) {
        return MakeCharacter<game::FieldPlayerActor>("Player", tileX, tileY);
    }
    // Turns up to four numbers into a typed record by way of a map object's settings; values not
    // given stay 0. For example, RecordWith<ChanceTriggerData>(4, 1) means one hit in a range of
    // 4.
    template <class Record>
    static std::shared_ptr<Record> RecordWith(int a, int b = 0, int c = 0, int d = 0) {
        game::MapObjectDef settings(1);
        settings.valueA = a;
        settings.valueB = b;
        settings.valueC = c;
        settings.valueD = d;
        return game::FieldObjectData::Create<Record>(settings);
    }
};

TEST_F(FieldTriggerActorTest, ThePlayerWalkingInLatchesAnArmedTriggerOnlyAndFireNeedsItArmed) {
    auto* trigger = MakeTrigger(1, 0);
    game::FieldPlayerActor* player = Player(0, 0);
    // Disarmed: the engine's contact is heard but nothing latches, and Fire does nothing.
    player->transform()->set_localPosition(Tile(1, 0));
    // Moving the transform reports nothing by itself; this step finds the overlap and delivers the
    // contact.
    eng::Physics2D::StepTriggerContacts();
    trigger->Fire();
    EXPECT_FALSE(trigger->GetTriggered());
    // Armed: only the player latches it (a crate or another actor does not), through the engine's contacts.
    player->transform()->set_localPosition(Tile(3, 0));
    // Stepping while the player is away ends the earlier contact, so the return to tile 1 counts
    // as a new entry.
    eng::Physics2D::StepTriggerContacts();
    trigger->Enable(7, 9);
    EXPECT_FALSE(trigger->OnTriggerEnter(Crate()));
    EXPECT_FALSE(trigger->OnTriggerEnter(PlainActor("Villager")));
    EXPECT_FALSE(trigger->GetTriggered());
    player->transform()->set_localPosition(Tile(1, 0));
    eng::Physics2D::StepTriggerContacts();
    EXPECT_TRUE(trigger->IsTriggered());
    // Disarming hides the latch; the latch stays until it is cleared.
    trigger->Disable();
    EXPECT_FALSE(trigger->IsTriggered());
    EXPECT_TRUE(trigger->GetTriggered());
    // The latch is cleared first, so the one seen after Fire can only come from Fire.
    trigger->SetTriggered(false);
    trigger->Enable();
    trigger->Fire();
    EXPECT_TRUE(trigger->IsTriggered());
    EXPECT_THROW(trigger->OnTriggerEnter(nullptr), eng::NullReferenceException);
}

TEST_F(FieldTriggerActorTest, AChanceTriggerFiresWithItsChanceAndRollsNothingWhileDisarmed) {
    game::FieldPlayerActor* player = Player(5, 5);
    // A fixed seed makes the rolls, and so the counts below, the same on every run.
    eng::Random::InitState(1234);
    // A hit count at or above the range fires on every contact. For 1 in 4 the mean is 100 of 400
    // with a standard deviation of about 8.7, so the bounds of 60 and 140 leave more than four
    // deviations on either side.
    struct Case {
        int range;
        int hits;
        int least;
        int most;
    };
    // 400 contacts each: 1 in 1 always, 0 in 1 never, 1 in 4 about a hundred times, 5 in 4 always.
    for (const Case& c :
         {Case{1, 1, 400, 400}, Case{1, 0, 0, 0}, Case{4, 1, 60, 140}, Case{4, 5, 400, 400}}) {
        auto* trigger = MakeTrigger<ChanceTrigger>(0, 0);
        trigger->SetData(RecordWith<game::actors::ChanceTriggerData>(c.range, c.hits));
        trigger->Enable();
        int fired = 0;
        for (int i = 0; i < 400; ++i) {
            // The latch outlasts a contact, so without clearing it every round after the first hit
            // would count as fired.
            trigger->SetTriggered(false);
            trigger->OnTriggerEnter(player->collider.get());
            fired += trigger->IsTriggered() ? 1 : 0;
        }
        EXPECT_GE(fired, c.least) << c.hits << " in " << c.range;
        EXPECT_LE(fired, c.most) << c.hits << " in " << c.range;
    }
    // One in four is a chance that would need a roll if armed. Comparing the generator's state
    // also catches a roll that missed, which the latch alone would not show.
    auto* disarmed = MakeTrigger<ChanceTrigger>(0, 0);
    disarmed->SetData(RecordWith<game::actors::ChanceTriggerData>(4, 1));
    const eng::Random::State before = eng::Random::state();
    disarmed->OnTriggerEnter(player->collider.get());
    EXPECT_EQ(eng::Random::state(), before) << "no chance is rolled while disarmed";
    EXPECT_FALSE(disarmed->GetTriggered());
}

TEST_F(FieldTriggerActorTest, AContactTriggerTracksTouchingArmedOrNotAndValidateNeedsACount) {
    auto* trigger = MakeTrigger<ContactTrigger>(0, 0);
    // Armed before the record is set, so that the reset done by SetData can be seen.
    trigger->Enable();
    trigger->SetData(RecordWith<game::actors::ContactTriggerData>(2));
    EXPECT_EQ(trigger->GetCount(), 2);
    EXPECT_FALSE(trigger->GetEnabled()) << "a new record resets the trigger";
    game::FieldPlayerActor* player = Player();

    // Disarmed: the player's touch is remembered but never latches.
    EXPECT_TRUE(trigger->OnTriggerEnter(player->collider.get()));
    EXPECT_TRUE(trigger->IsTouching());
    EXPECT_FALSE(trigger->GetTriggered());
    // The secondary character touches it too (only under its fixed name); a crate does not.
    EXPECT_TRUE(trigger->OnTriggerEnter(PlainActor(ContactTrigger::kSecondaryCharacterName)));
    // Another actor's contact replaces the remembered one, so the touch is gone afterwards even
    // though nobody left the trigger.
    EXPECT_FALSE(trigger->OnTriggerEnter(PlainActor("Villager")));
    EXPECT_FALSE(trigger->IsTouching());
    EXPECT_FALSE(trigger->OnTriggerEnter(Crate()));

    // Confirm arms and takes the touch; Validate keeps it armed only while touching, confirmed and counted.
    trigger->OnTriggerEnter(player->collider.get());
    // Confirm succeeds because the line above renewed the touch that the villager had ended.
    EXPECT_TRUE(trigger->Confirm());
    EXPECT_TRUE(trigger->IsArmed());
    trigger->Validate();
    EXPECT_TRUE(trigger->GetEnabled());
    // Only the count changes here, which singles it out as the reason for disarming.
    trigger->SetCount(0);
    trigger->Validate();
    EXPECT_FALSE(trigger->GetEnabled()) << "count 0 disarms even while touching and confirmed";
    // With the count above zero and the trigger armed again, the count cannot be what disarms it
    // in the next check.
    trigger->SetCount(1);
    trigger->Enable();
    trigger->ClearContact();
    trigger->Validate();
    EXPECT_FALSE(trigger->GetEnabled());
    // Armed, the player latches it.
    trigger->Enable();
    trigger->OnTriggerEnter(player->collider.get());
    EXPECT_TRUE(trigger->IsTriggered());
}

TEST_F(FieldTriggerActorTest, AnOffsetZoneShiftsACharacterInsideAndLeavingRestoresZero) {
    auto* zone = MakeTrigger<OffsetZone>(0, 0);
    zone->SetData(RecordWith<game::actors::OffsetZoneData>(1, 2, 3, 4));
    game::FieldPlayerActor* player = Player();
    eng::GameObject* root = eng::GameObject::Create("VisualRoot");
    root->transform()->SetParent(player->transform(), false);
    // A resting height other than zero shows that the zone adds to the root's own position and
    // that leaving returns to it, not to the origin.
    root->transform()->set_localPosition({0.0f, 5.0f, 0.0f});
    player->visualRoot = root;
    player->Place(Tile(0, 0), 9, 4);

    EXPECT_FALSE(zone->OnTriggerEnter(Crate())) << "a collider without a character is ignored";
    EXPECT_FALSE(zone->OnTriggerEnter(PlainActor("Villager")));
    EXPECT_TRUE(zone->OnTriggerEnter(player->collider.get()));
    // The first two values are the shift in x and y: 0 + 1 = 1 and 5 + 2 = 7. The third and fourth
    // do not show in this position.
    EXPECT_EQ(root->transform()->localPosition(), (eng::Vector3{1.0f, 7.0f, 0.0f}));
    zone->OnTriggerExit(player->collider.get());
    EXPECT_EQ(root->transform()->localPosition(), (eng::Vector3{0.0f, 5.0f, 0.0f}));

    // Its record must be an offset zone's: another one is a cast error naming the zone, and nothing changes.
    try {
        // The cast has to fail before any offset is written, since the four old values are
        // compared afterwards.
        zone->SetData(RecordWith<game::actors::ContactTriggerData>(1));
        FAIL() << "a contact trigger's record was taken";
    } catch (const eng::InvalidCastException& e) {
        EXPECT_NE(std::string(e.what()).find("OffsetZone 'Trigger'"), std::string::npos) << e.what();
    }
    EXPECT_EQ(zone->offsets, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
}

TEST_F(FieldTriggerActorTest, TheVariantsLatchForTheirOwnKindOfObject) {
    game::FieldPlayerActor* player = Player();
    game::FieldCharacter* villager = MakeCharacter("Villager", 2, 2);
    eng::Collider2D* secondary = PlainActor(ContactTrigger::kSecondaryCharacterName);
    struct Case {
        ActorTrigger* trigger;
        bool player;
        bool villager;
        bool secondary;
    };
    // The secondary character is a plain field actor known by its name, so the character-only
    // trigger refuses it, while the villager, a real character, is accepted there and nowhere
    // else.
    const Case cases[] = {
        {MakeTrigger<game::actors::PlainTrigger>(0, 0), true, false, false},
        {MakeTrigger<game::actors::CharacterOnlyTrigger>(0, 0), true, true, false},
        {MakeTrigger<game::actors::SecondaryContactTrigger>(0, 0), false, false, true},
    };
    for (const Case& c : cases) {
        c.trigger->Enable();
        // The result is checked per collider because the latch is not cleared between the three
        // calls and would stay set after the first match.
        EXPECT_EQ(c.trigger->OnTriggerEnter(player->collider.get()), c.player) << c.trigger->TypeName();
        EXPECT_EQ(c.trigger->OnTriggerEnter(villager->collider.get()), c.villager) << c.trigger->TypeName();
        EXPECT_EQ(c.trigger->OnTriggerEnter(secondary), c.secondary) << c.trigger->TypeName();
    }
}

}  // namespace

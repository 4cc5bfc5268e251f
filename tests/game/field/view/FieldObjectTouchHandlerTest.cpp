/*
 * Places actors and map objects on a small field and checks what the touch handler sets off,
 * remembers or hides for the player. An object needs an actor, a map-object component given the
 * same data and a member in the object group registry; the handler then compares places and kinds.
 * An event start goes through the sink to the runner, which notes the object's name, while the
 * touched callback notes names in a list of its own. CheckTouch is the regular step, and
 * RunObjectPass picks a touch or a hide pass by its mode.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/map/FieldMoveContext.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/render/MapObjectActor.h"
#include "game/field/render/MovingActorData.h"
#include "game/field/render/WalkerData.h"
#include "game/field/view/FieldEventRunner.h"
#include "game/field/view/FieldStepController.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "support/EngineTest.h"

namespace {

using game::FieldObjectTouchHandler;

class TouchTestActor : public game::FieldActor {
public:
    // Counted so that the hide pass can be seen to reach the object its hidden door links to.
    void ResetMotion() override { ++motionResets; }
    int motionResets = 0;
};

class TouchTestMember : public game::GroupMember {
public:
    std::int32_t GetCategoryMask() const override { return 1; }
};

// Notes the actors whose interaction a touch starts.
class TouchTestRunner final : public game::FieldEventRunner {
public:
    bool HasCurrent() const override { return false; }
    bool IsMoveBusy() const override { return false; }
    game::FieldTrigger* StartObjectInteraction(game::FieldActor* actor) override {
        started.push_back(actor->gameObject()->name());
        return nullptr;
    }
    std::vector<std::string> started;
};

class TouchTestSink final : public game::PartyEffectSink {
public:
    void ApplyMemberRecord(std::int32_t, std::int32_t) override {}
    void ApplyMemberLoss(std::int32_t, std::int32_t) override {}
    void ApplyMemberValue(std::int32_t, std::int32_t) override {}
    void PlaySound(std::int32_t) override {}
    // The handler gets its runner from the sink, so an event start passes through here.
    game::FieldEventRunner* GetEventRunner() const override { return runner; }
    const std::vector<std::shared_ptr<game::OwnedCharacter>>& GetParty() override { return party; }
    game::FieldEventRunner* runner = nullptr;
    std::vector<std::shared_ptr<game::OwnedCharacter>> party;
};

// The player stands at (16, 16, 349); every kind is enabled.
class FieldObjectTouchHandlerTest : public EngineTest {
protected:
    FieldObjectTouchHandlerTest() {
        player = eng::GameObject::Create("Player")->AddComponent<TouchTestActor>();
        player->transform()->set_position(here);
        sink.runner = &runner;
        handler.Initialize();
        handler.onTouched = [this](eng::Component* object) {
            touched.push_back(object->gameObject()->name());
        };
        // The table is indexed by an object's kind; a 1 lets the kind take part and a 0 switches
        // it off.
        kinds.fill(1);
    }

    // A registered map object of the kind and id at the position (touchable unless said otherwise).
    game::MapObjectComponent* Object(const std::string& name, std::int32_t kind, std::int32_t id,
                                     const eng::Vector3& at, bool touchable = true, std::int32_t value = 1) {
        return Placed<TouchTestActor, game::FieldObjectData>(name, kind, id, at, touchable, value);
    }
    // The same with the actor and data types the map builder gives an object of its sort.
    template <class Actor, class Data>
    game::MapObjectComponent* Placed(const std::string& name, std::int32_t kind, std::int32_t id,
                                     const eng::Vector3& at, bool touchable = true, std::int32_t value = 1) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->transform()->set_position(at);
        auto* actor = object->AddComponent<Actor>();
        auto* mapObject = object->AddComponent<game::MapObjectComponent>();
        // One data object is handed to both the map-object component and the actor, so the two
        // agree on kind, id and value.
        auto data = std::make_shared<Data>();
        data->kind = kind;
        data->id = id;
        data->extraValue = value;
        mapObject->Setup(data);
        mapObject->record = std::make_shared<game::MapObjectDef>(id);
        mapObject->touchable = touchable;
        actor->SetEntityData(data);
        // The handler is given no list of objects; it finds its candidates through this registry,
        // so the member is registered last, once the object is complete.
        game::ObjectGroupRegistry::Instance().Register(object->AddComponent<TouchTestMember>());
        return mapObject;
    }
    // True means that no event was set off and the caller may go on to the encounter step; false
    // means that something fired.
    bool Check() { return handler.CheckTouch(sink, *player, 1, 1, kinds); }
    std::string LatestName() const {
        eng::Component* latest = handler.GetLatestTouched();
        return latest != nullptr ? latest->gameObject()->name() : "none";
    }

    const eng::Vector3 here{16.0f, 16.0f, 349.0f};
    const eng::Vector3 elsewhere{48.0f, 16.0f, 349.0f};
    TouchTestActor* player = nullptr;
    TouchTestRunner runner;
    TouchTestSink sink;
    FieldObjectTouchHandler handler;
    FieldObjectTouchHandler::KindTable kinds{};
    std::vector<std::string> touched;
};

TEST_F(FieldObjectTouchHandlerTest, WhatThePlayerStandsOnStartsItsEventButKindFourAndSwitchedOffKindsNever) {
    // Plate is the one object that meets each condition: Hidden has kind 4, Off has kind 7, which
    // the table switches off, NotTouchable lacks the flag, and Away stands 32 units to the right.
    Object("Plate", 0, 1, here);
    Object("Hidden", 4, 2, here);
    Object("Off", 7, 3, here);
    Object("NotTouchable", 0, 4, here, false);
    Object("Away", 0, 5, elsewhere);
    kinds[7] = 0;
    EXPECT_TRUE(handler.IsObjectAtActor(*player, kinds));
    EXPECT_FALSE(Check()) << "something was set off";
    EXPECT_EQ(runner.started, (std::vector<std::string>{"Plate"}));
    EXPECT_EQ(touched, (std::vector<std::string>{"Plate"}));
    const auto boarded = game::FieldMoveContext::Instance().GetBoarded();
    ASSERT_EQ(boarded.size(), 1u);
    EXPECT_EQ(boarded[0]->gameObject()->name(), "Plate");

    // That is x = 112, clear of both places in use, so the next check finds nothing and also ends
    // the contact with Plate.
    player->transform()->set_position(elsewhere + eng::Vector3{64.0f, 0.0f, 0.0f});
    runner.started.clear();
    EXPECT_TRUE(Check()) << "nothing fired: the encounter step may run";
    EXPECT_TRUE(runner.started.empty());
    EXPECT_TRUE(game::FieldMoveContext::Instance().GetBoarded().empty()) << "the contact is left";
    EXPECT_FALSE(handler.IsObjectAtActor(*player, kinds));
}

TEST_F(FieldObjectTouchHandlerTest, OccupiedObjectsAreKeptInOrderAndDroppedWhenLeftOrNoLongerTouchable) {
    // Kind 21 is occupied rather than fired: the handler remembers the object while the player
    // stands on it, and the one added last is the latest.
    Object("First", 21, 1, here);
    auto* second = Object("Second", 21, 2, here);
    // Its touch is still reported to the callback; the value of 0 just keeps it off the occupied
    // list.
    Object("NoValue", 21, 3, here, true, 0);
    EXPECT_TRUE(Check()) << "occupying starts no event";
    EXPECT_TRUE(runner.started.empty());
    EXPECT_EQ(handler.GetOccupied().size(), 2u) << "a value of 0 is not kept";
    EXPECT_EQ(LatestName(), "Second");
    EXPECT_EQ(touched, (std::vector<std::string>{"First", "Second", "NoValue"}));

    // Dropping Second makes the one before it the latest again, so an entry may leave the list
    // although the player has not moved.
    second->touchable = false;
    Check();
    EXPECT_EQ(LatestName(), "First");
    Check();
    EXPECT_EQ(handler.GetOccupied().size(), 1u) << "checking again adds nothing twice";

    player->transform()->set_position(elsewhere);
    Check();
    EXPECT_EQ(LatestName(), "none");
}

TEST_F(FieldObjectTouchHandlerTest, AnArmedObjectFiresFromAfarOncePerArming) {
    // The trap is neither touchable nor where the player stands; its arming alone lets it fire.
    auto* trap = Object("Trap", 30, 1, elsewhere, false);
    trap->armable = true;
    trap->armCounter = 2;
    EXPECT_TRUE(Check()) << "not armed yet";

    // Both flags are set here, after a check without them has shown that a counter of 2 is not
    // enough.
    trap->armFlagA = trap->armFlagB = true;
    auto* guarded = eng::GameObject::Create("Guarded")->AddComponent<TouchTestActor>();
    // The guard has to be set while the trap is still armed, because the check below disarms it as
    // it fires. The guarded actor gets a function that returns 2, the trap's counter.
    FieldObjectTouchHandler::ArmKind30Guard(*guarded, trap);
    ASSERT_TRUE(guarded->armingCounter != nullptr);
    EXPECT_EQ(guarded->armingCounter(), 2);

    EXPECT_FALSE(Check());
    EXPECT_EQ(runner.started, (std::vector<std::string>{"Trap"}));
    EXPECT_FALSE(trap->IsArmed());
    EXPECT_TRUE(Check()) << "fired once for its arming";
    EXPECT_EQ(runner.started.size(), 1u);

    auto* unguarded = eng::GameObject::Create("Unguarded")->AddComponent<TouchTestActor>();
    FieldObjectTouchHandler::ArmKind30Guard(*unguarded, trap);
    EXPECT_TRUE(unguarded->armingCounter == nullptr) << "a disarmed object guards nothing";
}

TEST_F(FieldObjectTouchHandlerTest, TheTouchPassSetsOffTheBoatAtTheActorsCellAndKeepsTheSeat) {
    // The boat starts out untouchable. Its second flag lets the pass turn touchable on and set the
    // boat off in the same run.
    auto* boat = Object("Boat", 9, 1, here, false);
    boat->touchableAgain = true;
    // Seat, of kind 21, starts no event but is kept as occupied; FarBoat is of the boat's kind and
    // fails by its place.
    Object("Seat", 21, 2, here);
    Object("FarBoat", 9, 3, elsewhere);

    FieldObjectTouchHandler::RunObjectPass(&handler, FieldObjectTouchHandler::kTouchPass, player, &sink);
    EXPECT_EQ(runner.started, (std::vector<std::string>{"Boat"}));
    EXPECT_TRUE(boat->touchable) << "its second flag makes it touchable";
    EXPECT_EQ(LatestName(), "Seat");

    FieldObjectTouchHandler::RunObjectPass(&handler, FieldObjectTouchHandler::kNoPass, player, &sink);
    FieldObjectTouchHandler::RunObjectPass(&handler, FieldObjectTouchHandler::kTouchPass, nullptr, &sink);
    EXPECT_EQ(runner.started.size(), 1u) << "other modes and a missing actor do nothing";

    FieldObjectTouchHandler::RunObjectPass(&handler, FieldObjectTouchHandler::kHidePass, player, &sink);
    EXPECT_TRUE(boat->gameObject()->activeSelf()) << "a boarding object is no still object: never hidden";
}

// A load that puts the party on a saved place hides the still objects standing there (an open door), and
// only those: a save point the party saved on stays, or it would no longer answer after the load.
TEST_F(FieldObjectTouchHandlerTest, TheHidePassHidesOnlyTheStillObjectsStandingWhereThePlayerStands) {
    // A still object is recognised by two things together, the map-object actor and the
    // moving-actor data. Each of the other objects misses the actor type, the data type or the
    // place.
    auto* door = Placed<game::MapObjectActor, game::MovingActorData>("Door", 0, 1, here);
    // Points at Frame, whose id is 5; hiding the door resets the motion of the linked object even
    // though that one stands elsewhere.
    door->record->linkId = 5;
    auto* farDoor = Placed<game::MapObjectActor, game::MovingActorData>("FarDoor", 0, 2, elsewhere);
    auto* savePoint = Placed<TouchTestActor, game::WalkerData>("SavePoint", 0, 3, here);
    savePoint->record->triggerKind = "talk";
    auto* plainStill = Placed<game::MapObjectActor, game::FieldObjectData>("PlainStill", 0, 4, here);
    auto* frame = Object("Frame", 0, 5, elsewhere);
    // Has id 6, which no door links to, so its count must stay 0.
    auto* unlinked = Object("Unlinked", 0, 6, elsewhere);

    FieldObjectTouchHandler::RunObjectPass(&handler, FieldObjectTouchHandler::kHidePass, player, &sink);
    EXPECT_FALSE(door->gameObject()->activeSelf()) << "the still object on the player's place";
    EXPECT_TRUE(farDoor->gameObject()->activeSelf()) << "elsewhere";
    EXPECT_TRUE(savePoint->gameObject()->activeSelf()) << "the talk object the party stands on stays";
    EXPECT_TRUE(plainStill->gameObject()->activeSelf()) << "without the still object's data";
    EXPECT_TRUE(player->gameObject()->activeSelf()) << "the player itself";
    EXPECT_EQ(frame->GetComponent<TouchTestActor>()->motionResets, 1) << "the hidden door's link";
    EXPECT_EQ(unlinked->GetComponent<TouchTestActor>()->motionResets, 0);
    EXPECT_TRUE(runner.started.empty()) << "hiding starts no event";
}

}  // namespace

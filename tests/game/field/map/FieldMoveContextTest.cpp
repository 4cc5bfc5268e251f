/*
 * Checks the shared context that carries the map id, the player's start, the map's boarding flag
 * and the list of boarded actors. Actors are added or removed one by one, while Fill writes the
 * map and player in one step and empties the list. A boarding state can come from either source, a
 * boarded actor of the boardable kind or the flag of the map's location record, so the tests raise
 * them separately.
 */
#include "game/field/map/FieldMoveContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/map/FieldEntity.h"

namespace {

using game::FieldActor;
using game::FieldMoveContext;

class ContextActor : public FieldActor {};

// Location 1 carries the boarding flag (int15 = 1), location 2 does not.
class FieldMoveContextTest : public CopiedDataTest {
protected:
    // The values are matched to the header by position: after the id and three texts come sixteen
    // numbers, and the 1 in the first row is the fifteenth, under int15.
    FieldMoveContextTest() {
        WriteTable(
            "location",
            "id,text0,text1,text2,int01,int02,int03,int04,int05,int06,int07,int08,int09,int10,mapId,int12,"
            "int13,int14,int15,int16\n"
            "1,location.a,a,-,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0\n"
            "2,location.b,b,-,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
        // A fatal assertion cannot be used in a constructor, because it returns from the function,
        // so a failed load is reported without stopping.
        EXPECT_TRUE(LoadAll());
    }
    // The kind lives in the attached record, not in the actor, so the record must be set for the
    // boarding queries to find a kind. The raw pointer is not the caller's to delete: the
    // component belongs to its game object.
    static ContextActor* Actor(std::int32_t kind) {
        auto* actor = eng::GameObject::Create("actor")->AddComponent<ContextActor>();
        auto record = std::make_shared<game::FieldObjectData>();
        record->kind = kind;
        actor->SetEntityData(record);
        return actor;
    }
};

TEST_F(FieldMoveContextTest, BoardedActorsAreHeldOnceAndTheirKindsAnswerTheBoardingQueries) {
    FieldMoveContext& context = FieldMoveContext::Instance();
    EXPECT_FALSE(context.IsBoardingState());
    EXPECT_FALSE(context.HasBoardedType9());

    ContextActor* cart = Actor(3);
    ContextActor* boat = Actor(FieldMoveContext::kBoardableKind);
    context.AddBoarded(cart);
    context.AddBoarded(cart);
    EXPECT_EQ(context.GetBoarded(), std::vector<FieldActor*>{cart});
    // Kind 3 is found when asked for, yet it makes no boarding state.
    EXPECT_TRUE(context.HasBoardedType(3));
    EXPECT_FALSE(context.HasBoardedType9());
    EXPECT_FALSE(context.IsBoardingState());

    context.AddBoarded(boat);
    EXPECT_TRUE(context.HasBoardedType9());
    EXPECT_EQ(context.HasBoardedType(9), context.HasBoardedType9());
    // No map has been filled in this test, and the state was false just before the boat was added,
    // so the actor alone brings it about.
    EXPECT_TRUE(context.IsBoardingState());

    context.RemoveBoarded(boat);
    context.RemoveBoarded(boat);  // not held: nothing happens
    EXPECT_EQ(context.GetBoarded(), std::vector<FieldActor*>{cart});

    // An actor destroyed meanwhile is gone from the list; one without a record is of no kind.
    ContextActor* bare = eng::GameObject::Create("bare")->AddComponent<ContextActor>();
    context.AddBoarded(bare);
    // Kind 0 is asked for because an actor lacking a record must not pass for one whose record
    // says 0.
    EXPECT_FALSE(context.HasBoardedType(0));
    eng::Object::DestroyImmediate(cart->gameObject());
    EXPECT_EQ(context.GetBoarded(), std::vector<FieldActor*>{bare});
}

TEST_F(FieldMoveContextTest, AMapSetUpWritesTheMapThePlayerAndClearsTheBoarded) {
    FieldMoveContext& context = FieldMoveContext::Instance();
    ContextActor* player = Actor(0);
    player->transform()->set_position({40.0f, -24.0f, 0.0f});
    // Boarding an actor beforehand gives Fill something to clear, and leaves the later boarding
    // state with the map's flag as its only source.
    context.AddBoarded(Actor(FieldMoveContext::kBoardableKind));

    const game::FieldEntity flagged(1, nullptr);
    context.Fill(&flagged, player);
    EXPECT_EQ(context.GetMapId(), 1);
    // The start is the player's position with the third coordinate dropped: (40, -24, 0) becomes
    // (40, -24).
    EXPECT_EQ(context.GetPlayerStart(), eng::Vector2(40.0f, -24.0f));
    EXPECT_TRUE(context.GetBoarded().empty());
    // The map's flag alone makes a boarding state.
    EXPECT_TRUE(context.IsBoardingState());

    const game::FieldEntity plain(2, nullptr);
    context.Fill(&plain, player);
    EXPECT_FALSE(context.IsBoardingState());
    // A null entity is accepted and leaves the flag false.
    context.SetMapFlag(nullptr);
    EXPECT_FALSE(context.GetMapFlag());
}

}  // namespace

#include "game/field/render/FieldLayerGate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "game/field/render/RectObjectData.h"
#include "game/field/render/SingleValueNamedData.h"
#include "support/EngineTest.h"

namespace {

// A field actor that is nothing more.
class GateCrateActor : public game::FieldActor {};

using field_test::MakeCharacter;
using field_test::Tile;
using game::FieldLayerGate;

class FieldLayerGateTest : public EngineTest {
protected:
    // A gate of the kind on tile (0, 0) whose handler writes down each actor it is given (and moves it to
    // the gate's layer, as the map builder's gates do).
    FieldLayerGate* MakeGate(int kind) {
        eng::GameObject* go = eng::GameObject::Create("Gate");
        go->set_layer(9 + kind);
        go->transform()->set_localPosition(Tile(0, 0));
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->size = {14.0f, 14.0f};
        box->isTrigger = true;
        auto* gate = go->AddComponent<FieldLayerGate>();
        auto record = std::make_shared<game::SingleValueNamedData>();
        record->value = kind;
        record->nameKey = "stairs_event";
        gate->SetEntityData(record);
        gate->SetupFromRecord();
        gate->handler = [this](std::int32_t gateKind, game::FieldActor& actor) {
            handled.push_back(actor.gameObject()->name());
            FieldLayerGate::MoveToGateLayer(gateKind, actor);
        };
        gate->fireEvent = [this](const std::string& name, FieldLayerGate&, eng::GameObject& object) {
            events.push_back(name + " " + object.name());
        };
        return gate;
    }
    // Walks the character one tile by (dx, dy) and runs the frames until the step is over.
    void Walk(game::FieldCharacter& who, int dx, int dy) {
        eng::Vector3 target = who.transform()->localPosition() + eng::Vector3{dx * 16.0f, dy * 16.0f, 0.0f};
        who.MoveTo(target, 0, "", false, std::nullopt, 0.25f);
        ASSERT_TRUE(who.IsStepping());
        for (int i = 0; i < 60 && who.IsStepping(); ++i)
            Frames(1);
        Frames(2);
    }
    std::vector<std::string> handled;
    std::vector<std::string> events;
};

TEST_F(FieldLayerGateTest, EachKindTakesItsLayerListsAndBaseOrder) {
    struct Case {
        int kind;
        std::vector<std::int32_t> enter;
        std::vector<std::int32_t> step;
        std::int32_t order;
    };
    for (const Case& c : {Case{0, {}, {10, 11}, 349}, Case{1, {9}, {11}, 249}, Case{2, {9, 10}, {}, 149},
                          Case{3, {}, {}, 0}}) {
        FieldLayerGate* gate = MakeGate(c.kind);
        EXPECT_EQ(gate->enterLayers, c.enter) << c.kind;
        EXPECT_EQ(gate->stepLayers, c.step) << c.kind;
        EXPECT_EQ(gate->GetBaseOrder(), c.order) << c.kind;
    }
    // No record: nothing; a record of another type: a cast error naming the gate and the type.
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<FieldLayerGate>();
    bare->SetupFromRecord();
    EXPECT_TRUE(bare->enterLayers.empty());
    bare->SetEntityData(std::make_shared<game::RectObjectData>());
    try {
        bare->SetupFromRecord();
        FAIL() << "an area record was taken";
    } catch (const eng::InvalidCastException& e) {
        EXPECT_NE(std::string(e.what()).find("'Bare'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("RectObjectData"), std::string::npos) << e.what();
    }
}

// Through the engine's trigger contacts: walking in from floor 1 moves the actor up at once; an actor of
// layer 11 is handled only once it stops on the gate.
TEST_F(FieldLayerGateTest, AKindOneGateTakesLayerNineOnEntryAndLayerElevenOnlyWhenItStopsOnTheGate) {
    MakeGate(1);
    game::FieldCharacter* low = MakeCharacter("Low", 0, -1, false, 9);
    Walk(*low, 0, 1);
    EXPECT_EQ(handled, std::vector<std::string>{"Low"});
    EXPECT_EQ(events, std::vector<std::string>{"stairs_event Low"});
    EXPECT_EQ(low->gameObject()->layer(), 10);
    EXPECT_EQ(low->transform()->localPosition().z, 249.0f);
    EXPECT_EQ(low->GetLayerIndex(), 1);
    Walk(*low, 0, -1);
    Frames(3);

    handled.clear();
    game::FieldCharacter* high = MakeCharacter("High", 1, 0, false, 11);
    // Half a tile onto the gate the contact lasts but the actor is not on the gate's place.
    eng::Vector3 target = Tile(0, 0);
    high->MoveTo(target, 0, "", false, std::nullopt, 0.5f);
    for (int i = 0; i < 12; ++i)
        Frames(1);
    ASSERT_TRUE(high->IsStepping());
    EXPECT_TRUE(handled.empty()) << "not handled on entry nor while passing";
    for (int i = 0; i < 60 && high->IsStepping(); ++i)
        Frames(1);
    EXPECT_EQ(handled, std::vector<std::string>{"High"}) << "handled once it stops on the gate";
    EXPECT_EQ(high->gameObject()->layer(), 10);
}

// A walker that still carries a gate's step listener when the gate goes (its map released) walks on safely.
TEST_F(FieldLayerGateTest, AWalkerOutlivesTheGateWhoseStepListenerItCarries) {
    FieldLayerGate* gate = MakeGate(0);
    game::FieldCharacter* walker = MakeCharacter("Walker", 0, 1, false, 11);
    gate->OnEnter(walker->collider.get());
    eng::Object::DestroyImmediate(gate->gameObject());
    Walk(*walker, 0, -1);
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(walker->gameObject()->layer(), 11);
}

TEST_F(FieldLayerGateTest, AnObjectWithoutAnActorIsIgnoredFromThenOnAndAKindTwoGateNeverTakesItsOwnLayer) {
    FieldLayerGate* gate = MakeGate(2);
    eng::GameObject* crate = eng::GameObject::Create("Crate");
    crate->set_layer(9);
    auto* box = crate->AddComponent<eng::BoxCollider2D>();
    gate->OnEnter(box);
    gate->OnEnter(box);
    ASSERT_EQ(gate->ignored.size(), 1u);
    // It stays ignored even once it carries an actor on a layer the gate takes at once.
    crate->AddComponent<GateCrateActor>();
    gate->OnEnter(box);
    gate->OnStay(box);
    EXPECT_TRUE(handled.empty());

    game::FieldCharacter* top = MakeCharacter("Top", 0, 0, false, 11);
    gate->OnEnter(top->collider.get());
    gate->OnStay(top->collider.get());
    gate->OnActorStep(*top);
    EXPECT_TRUE(handled.empty()) << "layer 11 is the kind-2 gate's own";
    game::FieldCharacter* middle = MakeCharacter("Middle", 0, 0, false, 10);
    gate->OnEnter(middle->collider.get());
    EXPECT_EQ(handled, std::vector<std::string>{"Middle"});
    EXPECT_THROW(gate->OnEnter(nullptr), eng::NullReferenceException);

    gate->Release();
    EXPECT_TRUE(gate->enterLayers.empty());
    EXPECT_TRUE(gate->ignored.empty());
    EXPECT_FALSE(gate->handler);
}

}  // namespace

/*
 * Checks a map character through its whole use: placement and return, allowed directions, the
 * effect of its record, its marker, its contacts and its copy companion. The fixture builds one
 * character with a marker, and tests add a record, a copy or a companion renderer as they need.
 * SetEntityData is the main entry: it spreads the record's values over the marker, the render
 * layers, the mask and the flags, and a later record of another kind takes most of them back. The
 * list of excluded marker ids is shared by the characters, so a test that fills it must empty it
 * again.
 */
#include "game/field/render/FieldNpcActor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/field/actors/FieldActorCopy.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/render/FieldNpcProxy.h"
#include "game/field/render/WalkerData.h"
#include "support/EngineTest.h"

namespace {

using field_test::AddRenderer;
using field_test::MakeAppearance;
using field_test::MakeCharacter;
using game::FieldNpcActor;

class FieldNpcActorTest : public EngineTest {
protected:
    void SetUp() override {
        npc = MakeCharacter<FieldNpcActor>("Villager", 2, 3);
        eng::GameObject* markerObject = eng::GameObject::Create("Marker");
        markerObject->transform()->SetParent(npc->transform(), false);
        markerObject->transform()->set_localPosition({0.0f, 20.0f, 0.0f});
        auto* marker = markerObject->AddComponent<game::FieldActorMarker>();
        marker->renderer = markerObject->AddComponent<eng::SpriteRenderer>();
        marker->renderer->set_sprite(eng::Sprite::Create("mark"));
        marker->animator = markerObject->AddComponent<eng::Animator>();
        // One controller for each marker kind from 0 to 3, the kinds the tests below switch
        // between.
        for (int kind = 0; kind < 4; ++kind)
            marker->controllers.emplace_back(eng::AnimatorController::Create("kind" + std::to_string(kind)));
        npc->marker = marker;
    }

    // A walker record with its marker and mask, and the three flags a walker gives the character.
    static std::shared_ptr<game::WalkerData> Walker(std::int32_t id, std::int32_t markerKind,
                                                    std::int32_t mask) {
        // The other flags keep their defaults, so a test turns on just the ones it is about.
        auto record = std::make_shared<game::WalkerData>();
        record->id = id;
        record->markerKind = markerKind;
        record->markerOffsetY = 12;
        record->directionMask = mask;
        return record;
    }

    // Adds the copy companion with its two sprites and its mesh under a root.
    game::FieldActorCopy* AddCopy() {
        // Each call makes a new copy and links it in place of the last one, which stays in the
        // scene as a child of the character.
        eng::GameObject* object = eng::GameObject::Create("Copy");
        object->transform()->SetParent(npc->transform(), false);
        auto* copy = object->AddComponent<game::FieldActorCopy>();
        copy->root = eng::GameObject::Create("CopyRoot");
        copy->root->transform()->SetParent(object->transform(), false);
        copy->primarySprite = AddRenderer(copy->root.get(), "Primary");
        copy->secondarySprite = AddRenderer(copy->root.get(), "Secondary");
        eng::GameObject* mesh = eng::GameObject::Create("Mesh");
        mesh->transform()->SetParent(copy->root->transform(), false);
        copy->meshRenderer = mesh->AddComponent<eng::MeshRenderer>();
        copy->meshFilter = mesh->AddComponent<eng::MeshFilter>();
        npc->actorCopy = copy;
        return copy;
    }

    FieldNpcActor* npc = nullptr;
};

TEST_F(FieldNpcActorTest, TheDirectionMaskAllowsOnlyItsStraightDirectionsAndTheZeroVector) {
    struct Case {
        std::int32_t mask;
        eng::Vector2 direction;
        bool allowed;
    };
    // Each straight direction has its own bit. Mask 5 (1 + 4) lets up and down through, and mask
    // 10 (2 + 8) left and right. With 15 all four bits are set, yet (1, 1) and (0, 2) are refused,
    // because a direction must be exactly one unit along one axis. The zero vector passes even
    // with mask 0, so standing still is not blocked.
    const Case cases[] = {
        {5, {0.0f, 1.0f}, true},   {5, {0.0f, -1.0f}, true},  {5, {1.0f, 0.0f}, false},
        {5, {-1.0f, 0.0f}, false}, {5, {0.0f, 0.0f}, true},   {0, {0.0f, 0.0f}, true},
        {15, {1.0f, 1.0f}, false}, {15, {0.0f, 2.0f}, false}, {10, {1.0f, 0.0f}, true},
        {10, {-1.0f, 0.0f}, true}, {10, {0.0f, 1.0f}, false},
    };
    for (const Case& c : cases) {
        npc->SetDirectionMask(c.mask);
        EXPECT_EQ(npc->IsDirectionAllowed(c.direction), c.allowed)
            << "mask " << c.mask << " direction (" << c.direction.x << ", " << c.direction.y << ")";
    }
}

TEST_F(FieldNpcActorTest, ReturnHomeGoesBackToTheMostRecentPlacement) {
    // Never placed: layer 9, direction 0 at the origin.
    eng::GameObject* freshObject = eng::GameObject::Create("Fresh");
    // Layer and position start away from the default home, so ReturnHome has to change both for
    // the checks to hold.
    freshObject->set_layer(11);
    auto* fresh = freshObject->AddComponent<FieldNpcActor>();
    fresh->transform()->set_localPosition({80.0f, 80.0f, 0.0f});
    fresh->ReturnHome();
    EXPECT_EQ(fresh->transform()->localPosition(), eng::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(fresh->gameObject()->layer(), 9);
    EXPECT_EQ(fresh->GetHomeDirection(), 0);

    npc->Place({40.0f, 56.0f, 249.0f}, 10, 4);
    // A move is begun, its path is cleared, and the position is then set directly. None of this
    // counts as a placement, so the home stays at (40, 56, 249) on layer 10 with direction 4,
    // which faces down.
    eng::Vector3 target{56.0f, 56.0f, 249.0f};
    npc->MoveTo(target, 0, "", false, std::nullopt, 0.1f);
    npc->ClearPath(true);
    npc->transform()->set_localPosition({120.0f, 8.0f, 249.0f});
    npc->ReturnHome();
    EXPECT_EQ(npc->transform()->localPosition(), eng::Vector3(40.0f, 56.0f, 249.0f));
    EXPECT_EQ(npc->gameObject()->layer(), 10);
    EXPECT_EQ(npc->GetHomeDirection(), 4);
    EXPECT_EQ(npc->GetFacing(), eng::Vector3(0.0f, -1.0f, 0.0f)) << "facing down again";
}

TEST_F(FieldNpcActorTest, TheCopyRootSitsHalfTheRecordHeightLowerAndNearerForTallCharacters) {
    struct Case {
        float height;
        eng::Vector3 root;
    };
    // The root's y is minus half the record's height. Its z fits -(height - 32) / 16 and never
    // goes above 0: 64 gives -2 and 96 gives -4, while 16 would give +1 but stays at 0. Heights up
    // to 32 therefore keep the character's own depth.
    for (const Case& c : {Case{32.0f, {0.0f, -16.0f, 0.0f}}, Case{64.0f, {0.0f, -32.0f, -2.0f}},
                          Case{96.0f, {0.0f, -48.0f, -4.0f}}, Case{16.0f, {0.0f, -8.0f, 0.0f}}}) {
        game::FieldActorCopy* copy = AddCopy();
        auto record = Walker(7, 1, 15);
        // This flag asks for the copy. It has to be in the record, with the size, before
        // PlaceWithAppearance is called, as the copy is checked right after that call.
        record->flagB = true;
        record->size = {16.0f, c.height};
        npc->SetEntityData(record);
        npc->PlaceWithAppearance({8.0f, 8.0f, 0.0f}, 9, 4, MakeAppearance());
        EXPECT_EQ(copy->root->transform()->localPosition(), c.root) << "height " << c.height;
        EXPECT_TRUE(copy->IsTwoSpriteMode());
        // The copy shows the sprite the character itself shows; with two sprites in use, the mesh
        // object is switched off.
        EXPECT_EQ(copy->primarySprite->sprite(), npc->renderer->sprite());
        EXPECT_FALSE(copy->meshRenderer->gameObject()->activeSelf());
    }
    // Without the copy flag the copy is hidden.
    game::FieldActorCopy* copy = AddCopy();
    // A fresh walker record leaves flagB unset, and the copy's whole object goes inactive, not
    // just its root.
    npc->SetEntityData(Walker(7, 1, 15));
    npc->PlaceWithAppearance({8.0f, 8.0f, 0.0f}, 9, 4, MakeAppearance());
    EXPECT_FALSE(copy->gameObject()->activeSelf());
}

TEST_F(FieldNpcActorTest, TheRecordSetsTheMarkerTheMaskTheLayersAndTheWalkersFlags) {
    auto record = Walker(7, 0, 5);
    record->byteValue = true;
    record->steppingFlag = true;
    record->alwaysActive = true;
    record->isSolid = true;
    record->triggerKind = FieldNpcActor::kTriggerName;
    // The position has to be set before the record, because the marker's depth is worked out from
    // the character's z at that time: -249 - 1 = -250. As the marker is a child of the character,
    // it ends up at 249 - 250 = -1 in the scene, whatever floor the character stands on.
    npc->transform()->set_localPosition({8.0f, 8.0f, 249.0f});
    npc->SetEntityData(record);
    EXPECT_EQ(npc->marker->GetKind(), 1) << "marker kind 0 is taken as 1";
    EXPECT_EQ(npc->marker->transform()->localPosition().z, -250.0f) << "just in front of the character";
    EXPECT_EQ(npc->GetDirectionMask(), 5);
    EXPECT_EQ(npc->renderer->gameObject()->layer(), FieldNpcActor::kOnTopLayer);
    // The layer property is 0 while the character is drawn on top and 2 once it is back under, as
    // the second half of the test shows.
    EXPECT_EQ(npc->twinRenderer->material()->GetFloat(FieldNpcActor::kLayerProperty), 0.0f);
    EXPECT_TRUE(npc->drawOnTop);
    EXPECT_TRUE(npc->GetForwardContact());
    EXPECT_EQ(npc->GetKindValue(), FieldNpcActor::kAlternateKindValue);
    EXPECT_TRUE(npc->GetFlagB());
    EXPECT_TRUE(npc->IsMarkerActive());
    // An assertion that stops the test, since the next line reads through the pointer.
    ASSERT_NE(npc->triggerHandle, nullptr);
    EXPECT_EQ(npc->triggerHandle->actor, npc);

    // A record of another kind drops the flags and the trigger handle; its layers go back under.
    auto plain = std::make_shared<game::FieldObjectData>();
    plain->id = 8;
    // The same character is reused on purpose: values left over from the walker record would show
    // up in the checks that follow.
    npc->SetEntityData(plain);
    EXPECT_FALSE(npc->GetForwardContact());
    EXPECT_EQ(npc->GetKindValue(), FieldNpcActor::kDefaultKindValue);
    EXPECT_FALSE(npc->GetFlagB());
    EXPECT_EQ(npc->triggerHandle, nullptr);
    EXPECT_EQ(npc->renderer->gameObject()->layer(), 0);
    EXPECT_EQ(npc->renderer->material()->GetFloat(FieldNpcActor::kLayerProperty), 2.0f);
    EXPECT_EQ(npc->GetDirectionMask(), 5) << "only an actor record sets the mask";
}

TEST_F(FieldNpcActorTest, TheMarkerCountsAsShownByItsKindAndTheExcludedIds) {
    npc->SetEntityData(Walker(7, 2, 15));
    // Unlike a kind 0 in a record, which is raised to 1, a kind 0 set directly is kept as the way
    // to have no marker counted.
    npc->SetMarkerKind(0);
    EXPECT_FALSE(npc->IsMarkerActive()) << "kind 0 whatever the id";
    npc->SetMarkerKind(3);
    EXPECT_TRUE(npc->IsMarkerActive());
    EXPECT_EQ(npc->marker->GetKind(), 3);

    // The list is static and outlives this character, so it is cleared further down; an id left in
    // it would also switch off markers in later tests. The exclusion is checked after a new kind
    // and again after a new record, as both work out the active state.
    FieldNpcActor::MarkerExcludedIds().push_back(7);
    npc->SetMarkerKind(2);
    EXPECT_FALSE(npc->IsMarkerActive()) << "an excluded id never counts";
    npc->SetEntityData(Walker(7, 2, 15));
    EXPECT_FALSE(npc->IsMarkerActive());
    FieldNpcActor::MarkerExcludedIds().clear();
    // Works out the state again after the list has changed, without a new kind or record.
    npc->RefreshMarkerActive();
    EXPECT_TRUE(npc->IsMarkerActive());

    // The marker's own active state survives a kind change.
    npc->marker->gameObject()->SetActive(false);
    npc->SetMarkerKind(1);
    EXPECT_FALSE(npc->marker->gameObject()->activeSelf());
}

TEST_F(FieldNpcActorTest, ContactsReachTheListenerAndAreForwardedOnlyWhenAsked) {
    // Keeps the forwarded value. It starts at -1, which no call here passes, so a contact that was
    // not forwarded can be recognised.
    struct Recorder : FieldNpcActor {
        void OnContact(std::int32_t value) override { received = value; }
        std::int32_t received = -1;
    };
    auto* recorder = MakeCharacter<Recorder>("Recorder", 0, 0);
    eng::Vector2 told{9.0f, 9.0f};
    // The listener is given the character's facing, not the contact value. It holds a reference to
    // a local variable, so it must not be called once the test body has ended.
    recorder->onContact = [&told](const eng::Vector2& facing) { told = facing; };
    recorder->SetFacing({1.0f, 0.0f}, false);
    recorder->NotifyContact(4);
    EXPECT_EQ(told, eng::Vector2(1.0f, 0.0f));
    EXPECT_EQ(recorder->received, -1);
    recorder->SetForwardContact(true);
    // Forwarding does not depend on the listener: with none set, the contact still reaches
    // OnContact.
    recorder->ClearContactListener();
    recorder->NotifyContact(5);
    EXPECT_EQ(recorder->received, 5);
}

TEST_F(FieldNpcActorTest, CollisionFollowsTheRecordsSolidFlagAndSharesPositionTheCollider) {
    // The argument and the record's isEnabled flag must both be true for collision to be on. True
    // with a disabled record gives off, and so does false with an enabled one; without a record
    // the argument alone decides.
    npc->SetCollisionFromRecord(true);
    EXPECT_TRUE(npc->GetCollisionEnabled()) << "no record: on";
    auto record = Walker(7, 1, 15);
    record->isEnabled = false;
    npc->SetEntityData(record);
    npc->SetCollisionFromRecord(true);
    EXPECT_FALSE(npc->GetCollisionEnabled());
    // Changes the record the character already holds, without another SetEntityData.
    record->isEnabled = true;
    npc->SetCollisionFromRecord(false);
    EXPECT_FALSE(npc->GetCollisionEnabled());

    FieldNpcActor* other = MakeCharacter<FieldNpcActor>("Other", 4, 4);
    EXPECT_FALSE(npc->SharesPosition(*other));
    other->transform()->set_position(npc->transform()->position());
    EXPECT_TRUE(npc->SharesPosition(*other));
    EXPECT_FALSE(npc->SharesPosition(*other->renderer)) << "only a field actor can share the place";
    other->transform()->set_position({500.0f, 0.0f, 0.0f});
    // With a trigger collider the distance no longer matters: the other actor now stands at x 500
    // and still counts.
    npc->collider->isTrigger = true;
    EXPECT_TRUE(npc->SharesPosition(*other)) << "a trigger shares every place";
}

// A field object of another kind: a map object whose actor stands elsewhere in the scene.
class StandingObject : public eng::MonoBehaviour, public game::IFieldObject {
public:
    // Hands out whatever actor the test has set, including null, so the object and its actor can
    // stand in different places.
    game::FieldActor* GetActor() override { return actor; }
    game::FieldActorMarker* GetMarker() override { return nullptr; }
    bool IsMarkerHighlightRequested() const override { return false; }
    game::FieldActor* actor = nullptr;
};

TEST_F(FieldNpcActorTest, AProxyAlsoSharesItsPlaceWithAFieldObjectStandingThereAndStopsToFace) {
    auto* proxy = MakeCharacter<game::FieldNpcProxy>("Proxy", 2, 3);
    auto* object = eng::GameObject::Create("Object")->AddComponent<StandingObject>();
    object->actor = MakeCharacter<FieldNpcActor>("Body", 6, 6);
    EXPECT_FALSE(npc->SharesPosition(*object));
    EXPECT_FALSE(proxy->SharesPosition(*object));
    // The actor is moved and the object itself is not: the proxy compares the place of the actor
    // that the object names.
    object->actor->transform()->set_position(proxy->transform()->position());
    EXPECT_FALSE(npc->SharesPosition(*object)) << "a plain map character counts field actors only";
    EXPECT_TRUE(proxy->SharesPosition(*object));
    // An object that names no actor shares no place, and asking is not an error.
    object->actor = nullptr;
    EXPECT_FALSE(proxy->SharesPosition(*object));

    // A target beside it on the same row: it turns sideways.
    FieldNpcActor* target = MakeCharacter<FieldNpcActor>("Target", 5, 3);
    // Both stand on row 3, at columns 2 and 5, so the offset between them lies along x alone and
    // the facing must have no y part.
    proxy->StopAndFace(*target);
    EXPECT_FALSE(proxy->IsMoving());
    EXPECT_FLOAT_EQ(std::abs(proxy->GetFacing().x), 1.0f);
    EXPECT_FLOAT_EQ(proxy->GetFacing().y, 0.0f);
}

TEST_F(FieldNpcActorTest, MarkerShowAndHideCarryTheCompanionRenderer) {
    npc->subRenderer = AddRenderer(npc->gameObject(), "Sub");
    // Hidden first, so that ShowMarker has something to change.
    npc->marker->Hide();
    npc->ShowMarker();
    EXPECT_TRUE(npc->marker->IsActive());
    EXPECT_TRUE(npc->subRenderer->enabled());
    npc->HideMarker();
    EXPECT_FALSE(npc->marker->IsActive());
    // Hiding also clears the marker's state name, so no earlier state is left behind for the next
    // time it is shown.
    EXPECT_TRUE(npc->marker->GetStateName().empty());
    EXPECT_FALSE(npc->subRenderer->enabled());

    // Overlay textures hand the marker's sprite to the companion; a reset takes it back.
    npc->marker->Show();
    // Null textures are enough to start the hand-over: the companion takes the marker's sprite and
    // is enabled, while the marker's own renderer is turned off so the sprite is not drawn twice.
    npc->SetOverlayTextures(nullptr, nullptr);
    EXPECT_FALSE(npc->marker->renderer->enabled());
    EXPECT_EQ(npc->subRenderer->sprite(), npc->marker->renderer->sprite());
    EXPECT_TRUE(npc->subRenderer->enabled());
    // Undoes the hand-over on both sides. The companion also loses its sprite and its object goes
    // inactive, so it has to be activated again before it can draw.
    npc->ResetRenderState();
    EXPECT_TRUE(npc->marker->renderer->enabled());
    EXPECT_FALSE(npc->subRenderer->gameObject()->activeSelf());
    EXPECT_EQ(npc->subRenderer->sprite(), nullptr);

    // Release drops the link to the marker, so marker calls made afterwards throw and do not pass
    // silently.
    npc->Release();
    EXPECT_EQ(npc->marker.get(), nullptr);
    EXPECT_THROW(npc->ShowMarker(), eng::NullReferenceException);
}

}  // namespace

/*
 * Sets up two kinds of map object, one showing a still sprite and one playing frame animations,
 * and checks how their data record shapes them. Both fixtures build the same small tree by hand: a
 * root with collider and marker, an offset object under it, and a body with the renderer under
 * that. A test first hands over a record with SetEntityData and then calls Setup or ApplyData,
 * which reads it to place the offset root, size the collider and cut tall sprites into tile-high
 * bands. A record of the wrong class is accepted at first and rejected when it is applied.
 */
#include "game/field/render/MapObjectActor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "game/field/render/AnimatedMapObject.h"
#include "game/field/render/MovingActorData.h"
#include "game/field/render/NpcData.h"
#include "game/field/render/RectObjectData.h"
#include "support/EngineTest.h"

namespace {

using game::AnimatedMapObject;
using game::MapObjectActor;

// A sprite of the size cut from a texture of the size, one unit a pixel.
eng::Sprite* SpriteOf(float width, float height, int textureWidth, int textureHeight, float y = 0.0f) {
    // With y above 0 the sprite starts partway up its sheet, which the window tests need to tell
    // sheet coordinates from sprite coordinates. At one unit a pixel, a 40 pixel sprite is 40
    // units high, or two and a half tiles of 16.
    eng::Sprite* sprite =
        eng::Sprite::Create("Picture", eng::Rect(0.0f, y, width, height), {0.5f, 0.5f}, 1.0f);
    sprite->set_texture(eng::Texture2D::Create(textureWidth, textureHeight, "Sheet"));
    return sprite;
}

// A marker with a controller for each of four kinds.
game::FieldActorMarker* AddMarker(eng::GameObject* parent) {
    eng::GameObject* object = eng::GameObject::Create("Marker");
    object->transform()->SetParent(parent->transform(), false);
    auto* marker = object->AddComponent<game::FieldActorMarker>();
    marker->renderer = object->AddComponent<eng::SpriteRenderer>();
    marker->animator = object->AddComponent<eng::Animator>();
    for (int kind = 0; kind < 4; ++kind)
        marker->controllers.emplace_back(eng::AnimatorController::Create("kind" + std::to_string(kind)));
    return marker;
}

// A record with neither a tiled size nor a solid flag set, so tests can add the one setting they
// are about. The size is that of the object, and may differ from the sprite's, as with the 48 unit
// record and 40 unit sprite below.
std::shared_ptr<game::MovingActorData> StillRecord(float width, float height) {
    auto record = std::make_shared<game::MovingActorData>();
    record->size = {width, height};
    record->appearanceId = 1;
    record->directionMask = 10;
    record->tiledWidth = game::MapObjectDef::kNoLimit;
    record->tiledHeight = game::MapObjectDef::kNoLimit;
    return record;
}

class MapObjectActorTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::Create("House");
        actor = root->AddComponent<MapObjectActor>();
        eng::GameObject* offset = eng::GameObject::Create("Offset");
        // The offset object sits between root and body, so lowering it moves the picture while the
        // root, with its collider and marker, stays in place.
        offset->transform()->SetParent(root->transform(), false);
        actor->offsetRoot = offset;
        eng::GameObject* body = eng::GameObject::Create("Body");
        body->transform()->SetParent(offset->transform(), false);
        actor->renderer = body->AddComponent<eng::SpriteRenderer>();
        actor->collider = root->AddComponent<eng::BoxCollider2D>();
        actor->marker = AddMarker(root);
    }

    MapObjectActor* actor = nullptr;
};

TEST_F(MapObjectActorTest, TallSpriteIsCutIntoTileBandsUnlessKeptWhole) {
    actor->SetEntityData(StillRecord(32.0f, 48.0f));
    actor->Setup({SpriteOf(32.0f, 40.0f, 64, 64)}, false);

    // ceil(40 / 16) = 3: the body shows 16 units, each band sits a tile above and 2 deeper, the top one 8.
    EXPECT_EQ(actor->renderer->drawMode(), eng::SpriteDrawMode::kSliced);
    EXPECT_EQ(actor->renderer->size(), eng::Vector2(32.0f, 16.0f));
    ASSERT_EQ(actor->bands.size(), 2u);
    for (const auto& band : actor->bands) {
        EXPECT_EQ(band->transform()->localPosition(), eng::Vector3(0.0f, 16.0f, 2.0f));
    }
    // The bands form a chain, each a child of the one below, which is why both have the same local
    // position. Relative to the body the second band is therefore 32 units up and 4 deeper.
    EXPECT_EQ(actor->bands[0]->transform()->parent(), actor->renderer->transform());
    EXPECT_EQ(actor->bands[1]->transform()->parent(), actor->bands[0]->transform());
    EXPECT_EQ(actor->bands[1]->size(), eng::Vector2(32.0f, 8.0f));
    // The bands draw their own rows of the picture: row i starts i tiles up (over the 64-texel texture).
    const int mainTex = eng::Shader::PropertyToID("_MainTex");
    EXPECT_FLOAT_EQ(actor->bands[0]->sharedMaterial()->GetTextureOffset(mainTex).y, 16.0f / 64.0f);
    EXPECT_FLOAT_EQ(actor->bands[1]->sharedMaterial()->GetTextureOffset(mainTex).y, 32.0f / 64.0f);
    // The texture offset belongs to the material, so a band needs one of its own; on a shared
    // material, moving the band to its row would shift the body's picture as well.
    EXPECT_NE(actor->bands[0]->sharedMaterial(), actor->renderer->sharedMaterial());
}

TEST_F(MapObjectActorTest, KeptWholeSpriteHasOneRenderer) {
    actor->SetEntityData(StillRecord(32.0f, 48.0f));
    actor->Setup({SpriteOf(32.0f, 40.0f, 64, 64)}, true);
    EXPECT_TRUE(actor->bands.empty());
    EXPECT_EQ(actor->renderer->drawMode(), eng::SpriteDrawMode::kSimple);
    EXPECT_EQ(actor->renderer->transform()->childCount(), 0);
}

TEST_F(MapObjectActorTest, RecordPlacesOffsetRootColliderAndMask) {
    struct Case {
        float height;
        float loweredTo;
        float z;
    };
    // The picture is lowered by half the record's height, 48 giving -24 and 16 giving -8. The
    // depth is 0 for an object one tile high and -2 for one of three tiles. The sprite is 16 high
    // in both cases, so these numbers come from the record.
    for (const Case& c : {Case{48.0f, -24.0f, -2.0f}, Case{16.0f, -8.0f, 0.0f}}) {
        SCOPED_TRACE(c.height);
        // Both cases share one actor, so the offset root goes back to zero to keep the first
        // case's position out of the second.
        actor->offsetRoot->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
        actor->SetEntityData(StillRecord(32.0f, c.height));
        actor->Setup({SpriteOf(32.0f, 16.0f, 32, 16)}, false);
        EXPECT_EQ(actor->offsetRoot->transform()->localPosition(), eng::Vector3(0.0f, c.loweredTo, c.z));
        EXPECT_FLOAT_EQ(actor->depthOffset, c.z);
        // The collider is 2 units smaller than the record on both axes: 32 becomes 30, and 48
        // becomes 46.
        EXPECT_EQ(actor->collider->size, eng::Vector2(30.0f, c.height - 2.0f));
    }
    // Not solid: the collider is a trigger. Mask 10 (right and left).
    EXPECT_TRUE(actor->collider->isTrigger);
    // A zero direction passes although it matches no bit of the mask. The diagonal at the end is
    // refused even though its rightward half is allowed.
    EXPECT_TRUE(actor->IsDirectionAllowed({0.0f, 0.0f}));
    EXPECT_TRUE(actor->IsDirectionAllowed({1.0f, 0.0f}));
    EXPECT_TRUE(actor->IsDirectionAllowed({-1.0f, 0.0f}));
    EXPECT_FALSE(actor->IsDirectionAllowed({0.0f, 1.0f}));
    EXPECT_FALSE(actor->IsDirectionAllowed({0.0f, -1.0f}));
    EXPECT_FALSE(actor->IsDirectionAllowed({1.0f, 1.0f}));
    // The reference position is the object's place raised by the offset root.
    actor->transform()->set_position({100.0f, 200.0f, 0.0f});
    // The last case of the loop left the offset root at -8, so 200 becomes 192. Reordering the
    // cases would change this number.
    EXPECT_EQ(actor->GetReferencePosition(), eng::Vector2(100.0f, 192.0f));
}

TEST_F(MapObjectActorTest, TiledSizeReplacesOnlyTheAxesTheRecordGives) {
    auto record = StillRecord(48.0f, 16.0f);
    record->tiledWidth = 48;
    // A height of 0 gives no tiled size for that axis, so it stays at 16 while the width becomes
    // 48. One given axis is enough to switch the renderer to tiled drawing.
    record->tiledHeight = 0;
    actor->SetEntityData(record);
    actor->Setup({SpriteOf(16.0f, 16.0f, 16, 16)}, false);
    EXPECT_EQ(actor->renderer->drawMode(), eng::SpriteDrawMode::kTiled);
    EXPECT_EQ(actor->renderer->size(), eng::Vector2(48.0f, 16.0f));

    // The settings' default (no tiled size given) leaves the sprite as drawn.
    actor->renderer->set_drawMode(eng::SpriteDrawMode::kSimple);
    actor->SetEntityData(StillRecord(16.0f, 16.0f));
    actor->Setup({SpriteOf(16.0f, 16.0f, 16, 16)}, false);
    EXPECT_EQ(actor->renderer->drawMode(), eng::SpriteDrawMode::kSimple);
}

TEST_F(MapObjectActorTest, RecordOfAnotherClassIsNamedInTheError) {
    // The wrong record is accepted here without complaint; the cast, and with it the error, comes
    // when the data is applied.
    actor->SetEntityData(std::make_shared<game::RectObjectData>());
    try {
        actor->ApplyData();
        // Without this line a call that throws nothing would skip the handler and let the test
        // pass.
        FAIL() << "no cast error";
    } catch (const eng::InvalidCastException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("MapObjectActor"), std::string::npos) << message;
        EXPECT_NE(message.find("RectObjectData"), std::string::npos) << message;
    }
    // Setup fails with a different exception from ApplyData for the same record, so a caller
    // cannot catch both as a cast error.
    EXPECT_THROW(actor->Setup({SpriteOf(16.0f, 16.0f, 16, 16)}, false), eng::NullReferenceException);
    // The render-state operations skip the layer change for such a record.
    actor->renderer->gameObject()->set_layer(5);
    actor->ResetRenderState();
    EXPECT_EQ(actor->renderer->gameObject()->layer(), 5);
}

TEST_F(MapObjectActorTest, MarkerCountsAsShownUnlessItsEntityIsExcluded) {
    auto record = StillRecord(16.0f, 16.0f);
    record->nameId = 7;
    record->nameKey = "talk";
    actor->SetEntityData(record);
    actor->ApplyData();
    ASSERT_NE(actor->triggerHandle, nullptr);
    EXPECT_EQ(actor->triggerHandle->actor, actor);
    // The return value tells whether the call applied to this actor's marker; here it does, so the
    // marker is switched off and then on again.
    EXPECT_TRUE(actor->HideMarkerIf());
    EXPECT_FALSE(actor->marker->IsActive());
    EXPECT_TRUE(actor->ShowMarkerIf());
    EXPECT_TRUE(actor->marker->IsActive());

    // The id is excluded only now, because the first half needs the same entity 7 to count as
    // shown. The list is reached through a static call and not through the actor.
    game::MapObjectActorShared::MarkerExcludedIds().push_back(7);
    record->nameKey = "other";
    actor->ApplyData();
    // The second ApplyData drops the handle that the first one made. HideMarkerIf then returns
    // false and leaves the marker active.
    EXPECT_EQ(actor->triggerHandle, nullptr);
    EXPECT_FALSE(actor->HideMarkerIf());
    EXPECT_TRUE(actor->marker->IsActive());
}

TEST_F(MapObjectActorTest, DrawOnTopAndOverlayLayers) {
    auto record = StillRecord(16.0f, 48.0f);
    // This flag is what selects the draw-on-top layer, 17, checked below.
    record->byteValue = true;
    actor->SetEntityData(record);
    actor->Setup({SpriteOf(16.0f, 16.0f, 16, 16)}, false);
    eng::GameObject* body = actor->renderer->gameObject();
    EXPECT_EQ(body->layer(), 17);
    EXPECT_FLOAT_EQ(actor->renderer->sharedMaterial()->GetFloat("_LayerValue"), 0.0f);
    // Null textures are accepted, and the call still moves the body to layer 19 and brings the
    // offset root's depth to 0. ResetRenderState undoes both, returning to layer 17 and to the
    // depth of -2 that a 48 unit record gives.
    actor->SetOverlayTextures(nullptr, nullptr);
    EXPECT_EQ(body->layer(), 19);
    EXPECT_FLOAT_EQ(actor->offsetRoot->transform()->localPosition().z, 0.0f);
    actor->ResetRenderState();
    EXPECT_EQ(body->layer(), 17);
    EXPECT_FLOAT_EQ(actor->offsetRoot->transform()->localPosition().z, -2.0f);
}

// --- the frame-animated kind ---

class AnimatedMapObjectTest : public EngineTest {
protected:
    // The same tree as for the still kind. The body's renderer matters more here, as it also
    // serves as the first band.
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::Create("Brazier");
        object = root->AddComponent<AnimatedMapObject>();
        eng::GameObject* offset = eng::GameObject::Create("Offset");
        offset->transform()->SetParent(root->transform(), false);
        object->offsetRoot = offset;
        eng::GameObject* body = eng::GameObject::Create("Body");
        body->transform()->SetParent(offset->transform(), false);
        object->renderer = body->AddComponent<eng::SpriteRenderer>();
        object->collider = root->AddComponent<eng::BoxCollider2D>();
        object->marker = AddMarker(root);
    }

    // The two arguments land in fields with unrelated names: the depth level goes into mode, and
    // canTurn decides whether the sprite is cut into bands.
    static std::shared_ptr<game::NpcData> Record(std::int32_t depthLevel, bool bands) {
        auto record = std::make_shared<game::NpcData>();
        record->size = {32.0f, 48.0f};
        record->mode = depthLevel;
        record->canTurn = bands;
        record->directionMask = 15;
        return record;
    }

    // An appearance whose every facing shows the one sprite.
    static std::shared_ptr<game::FieldCharacterObject> AppearanceOf(eng::Sprite* sprite) {
        auto clips = std::make_shared<game::SpriteClipTable>();
        for (const char* motion : {"down", "right", "left", "up"}) {
            game::SpriteClip clip;
            clip.name = motion;
            clip.duration = 0.48f;
            clip.mode = 1;
            game::SpriteClipFrame frame;
            // A frame refers to its sprite by name, so this has to equal the name of the sprite
            // placed in the atlas below.
            frame.spriteName = sprite->name();
            clip.frames.push_back(frame);
            clips->clips.push_back(clip);
        }
        auto player = std::make_shared<game::SpriteAnimationPlayer>(
            eng::SpriteAtlas::Create("Sheet", {sprite}), nullptr);
        player->clips = clips;
        return std::make_shared<game::FieldCharacterObject>(1, nullptr, player);
    }

    // Gives the body the same sprite that the clips use before Setup runs, so the renderer and the
    // appearance agree on the picture from the start.
    void SetUpWithSprite(std::shared_ptr<game::NpcData> record, eng::Sprite* sprite) {
        object->SetEntityData(std::move(record));
        object->renderer->set_sprite(sprite);
        object->Setup(AppearanceOf(sprite));
    }

    AnimatedMapObject* object = nullptr;
};

TEST_F(AnimatedMapObjectTest, FortyUnitSpriteGivesTwoBandsWindowedByRow) {
    // Rows 32 to 72 of a 128-texel sheet: v from 0.25 to 0.5625.
    SetUpWithSprite(Record(0, true), SpriteOf(32.0f, 40.0f, 32, 128, 32.0f));
    ASSERT_EQ(object->bands.size(), 2u);
    // Unlike the still kind, whose list holds just the added renderers, this list begins with the
    // body itself. Two entries therefore mean one extra renderer.
    EXPECT_EQ(object->bands[0].get(), object->renderer.get());
    EXPECT_FLOAT_EQ(object->bands[1]->transform()->localPosition().z, 2.0f);
    const float vmin = 0.25f;
    // One tile row is 16 / 128 = 0.125 of the sheet. The lower band shows v 0.25 to 0.375 and the
    // upper one 0.375 to 0.5, so the windows meet without overlapping. They are set as material
    // properties, not as a texture offset.
    const float row = 16.0f / 128.0f;
    eng::Material* lower = object->bands[0]->sharedMaterial();
    eng::Material* upper = object->bands[1]->sharedMaterial();
    EXPECT_FLOAT_EQ(lower->GetFloat(AnimatedMapObject::kWindowBottomProperty), vmin);
    EXPECT_FLOAT_EQ(lower->GetFloat(AnimatedMapObject::kWindowTopProperty), vmin + row);
    EXPECT_FLOAT_EQ(upper->GetFloat(AnimatedMapObject::kWindowBottomProperty), vmin + row);
    EXPECT_FLOAT_EQ(upper->GetFloat(AnimatedMapObject::kWindowTopProperty), vmin + 2.0f * row);

    // The bands follow the body's flip and colour every frame.
    object->renderer->flipX = true;
    object->UpdateBands(false);
    EXPECT_TRUE(object->bands[1]->flipX);
}

TEST_F(AnimatedMapObjectTest, WithoutTheBandFlagOneRendererShowsTheWholeFrame) {
    SetUpWithSprite(Record(0, false), SpriteOf(32.0f, 40.0f, 32, 128, 32.0f));
    ASSERT_EQ(object->bands.size(), 1u);
    eng::Material* body = object->renderer->sharedMaterial();
    EXPECT_FLOAT_EQ(body->GetFloat(AnimatedMapObject::kWindowBottomProperty), 0.25f);
    // With a single renderer the window spans the whole sprite, from row 32 to row 32 + 40 = 72,
    // or v 0.5625.
    EXPECT_FLOAT_EQ(body->GetFloat(AnimatedMapObject::kWindowTopProperty), 72.0f / 128.0f);
}

TEST_F(AnimatedMapObjectTest, DepthLevelSetsTheOffsetRootAndTheRecordTheCollider) {
    struct Case {
        std::int32_t level;
        float depth;
    };
    // The steps are not even: level 0 gives 0.25 and level 1 lies 2 below it at -1.75, whereas
    // level -1 gives exactly 0 and level 3 exactly -6, without the quarter.
    for (const Case& c : {Case{-1, 0.0f}, Case{0, 0.25f}, Case{1, -1.75f}, Case{3, -6.0f}}) {
        SCOPED_TRACE(c.level);
        object->offsetRoot->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
        SetUpWithSprite(Record(c.level, false), SpriteOf(32.0f, 48.0f, 32, 48));
        EXPECT_EQ(object->offsetRoot->transform()->localPosition(), eng::Vector3(0.0f, -24.0f, c.depth));
        EXPECT_FLOAT_EQ(object->depthOffset, c.depth);
    }
    // Checked once after the loop because the collider follows the record's 32 x 48 size, which is
    // the same for all the levels.
    EXPECT_EQ(object->collider->size, eng::Vector2(30.0f, 46.0f));
    EXPECT_TRUE(object->collider->isTrigger);
}

TEST_F(AnimatedMapObjectTest, RecordOfAnotherClassIsACastErrorNamingBoth) {
    // A still object's record is given where this kind needs NpcData. Here Setup itself raises the
    // cast error, and the message names the class that was supplied, not the one expected.
    object->SetEntityData(StillRecord(16.0f, 16.0f));
    try {
        object->Setup(field_test::MakeAppearance());
        FAIL() << "no cast error";
    } catch (const eng::InvalidCastException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("AnimatedMapObject"), std::string::npos) << message;
        EXPECT_NE(message.find("MovingActorData"), std::string::npos) << message;
    }
}

}  // namespace

// The map builder's switch kinds: each type's actor from its record, and their set-up once the map's objects
// are built.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/field/actors/FieldFadeSprite.h"
#include "game/field/actors/FieldPartsActor.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapSwitchKinds.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/render/FieldSwitchAreas.h"
#include "game/field/render/FieldTileRectArea.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMapBuilder;
using game::MapObjectDef;
using Kinds = game::FieldMapSwitchKinds;

// Each test gets its own builder, component list and parent object, so the indexes and sizes
// checked on the list count only what that test built.
class FieldMapBuilderSwitchesTest : public EngineTest {
protected:
    FieldMapBuilderSwitchesTest() {
        parent = eng::GameObject::Create("MapRoot");
        // The value only has to be recognisable: the first test reads 10 back from the built
        // object's own layer.
        layer.layer = 10;
    }

    std::shared_ptr<MapObjectDef> Record(std::int32_t id, std::int32_t type) {
        auto record = std::make_shared<MapObjectDef>(id);
        record->type = type;
        // With tiles of 16 units, the 32 by 16 size reads back as 2 by 1 tiles on the tile area
        // and unchanged as the size of the collision box.
        record->width = 32;
        record->height = 16;
        record->worldPosition = {48.0f, 24.0f, 249.0f};
        return record;
    }

    // Gives null both when the builder returns no component and when the built object carries no
    // T, so a record built as the wrong actor also shows up as null. Callers assert on the result
    // before they use it.
    template <class T>
    T* Build(const std::shared_ptr<MapObjectDef>& record) {
        game::MapObjectComponent* built =
            builder.BuildObjects(nullptr, components, record, parent, &layer, nullptr, false);
        return built != nullptr ? built->GetComponent<T>() : nullptr;
    }

    FieldMapBuilder builder;
    FieldMapBuilder::ComponentList components;
    eng::GameObject* parent = nullptr;
    game::MapObjectLayer layer;
};

TEST_F(FieldMapBuilderSwitchesTest, EachTypeIsPlacedAsItsActorWithItsRecord) {
    auto* fade = Build<game::FieldFadeSprite>(Record(1, Kinds::kFadeSprite));
    auto* tiles = Build<game::FieldTileRectArea>(Record(2, Kinds::kTileRectArea));
    auto* parts = Build<game::FieldPartsActor>(Record(3, Kinds::kPartsActor));
    std::shared_ptr<MapObjectDef> boxRecord = Record(4, Kinds::kCollisionBox);
    // Set before the build because the box's open side comes from its record: the value 2 gives a
    // box open towards +x and closed towards -x, as checked below.
    boxRecord->directionFlags = 2;
    auto* box = Build<game::FieldCollisionBox>(boxRecord);
    auto* jump = Build<game::FieldJumpArea>(Record(5, Kinds::kJumpArea));
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(tiles, nullptr);
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(components.size(), 5u);
    EXPECT_EQ(fade->transform()->parent(), parent->transform());
    EXPECT_EQ(fade->transform()->localPosition(), (eng::Vector3{48.0f, 24.0f, 249.0f}));
    EXPECT_EQ(fade->gameObject()->layer(), 10);
    EXPECT_FALSE(fade->IsFading()) << "placed: its fades work";
    EXPECT_EQ(fade->GetSpriteTexture(), nullptr) << "no texture named";
    EXPECT_EQ(tiles->GetWidthTiles(), 2);
    EXPECT_EQ(tiles->GetHeightTiles(), 1);
    ASSERT_NE(parts->GetParts(), nullptr) << "no tile mesh: no parts, but a set";
    EXPECT_EQ(box->GetBoxSize(), (eng::Vector2{32.0f, 16.0f}));
    EXPECT_FALSE(box->box->isTrigger);
    EXPECT_TRUE(box->IsOpenTowards({1.0f, 0.0f}));
    EXPECT_FALSE(box->IsOpenTowards({-1.0f, 0.0f}));
    EXPECT_EQ(jump->area.width, 32.0f) << "the area read from its record";
    // Components are appended in build order, so the first entry belongs to record 1, the fading
    // sprite.
    EXPECT_EQ(components[0]->record->objectId, 1);
}

// The records form a chain by id: the gate (8) names the box (7) as its link, and the anchored
// actor (9) names the gate (8). The links can be followed only when all of them are in the
// component list, which is why the set-up runs after the last build.
TEST_F(FieldMapBuilderSwitchesTest, TheSetUpArmsSwitchesLinksTheirBoxesAnchorsActorsAndSetsUpAreas) {
    std::shared_ptr<MapObjectDef> gateRecord = Record(8, Kinds::kSwitchObject);
    gateRecord->linkId = 7;
    gateRecord->valueA = 5;
    gateRecord->mapFlagId = 30;
    std::shared_ptr<MapObjectDef> anchoredRecord = Record(9, Kinds::kAnchoredActor);
    anchoredRecord->linkId = 8;
    std::shared_ptr<MapObjectDef> jumpRecord = Record(10, Kinds::kJumpArea);
    jumpRecord->reuseView = true;
    auto* box = Build<game::FieldCollisionBox>(Record(7, Kinds::kCollisionBox));
    auto* gate = Build<game::MapSwitchObject>(gateRecord);
    auto* anchored = Build<game::FieldAnchoredActor>(anchoredRecord);
    auto* jump = Build<game::FieldJumpArea>(jumpRecord);
    ASSERT_TRUE(box != nullptr && gate != nullptr && anchored != nullptr && jump != nullptr);
    // Building alone leaves the switch unarmed and the jump area disabled; the same checks turn
    // true after the set-up, so the change is due to that call.
    EXPECT_FALSE(gate->IsArmed());
    EXPECT_FALSE(jump->IsEnabled());

    FieldMapBuilder::SetUpSwitchKinds(components);
    EXPECT_TRUE(gate->IsArmed());
    EXPECT_TRUE(jump->IsEnabled());
    EXPECT_TRUE(jump->IsJumpEnabled());
    // A fatal check, since the next line calls the callback that the set-up must have filled in.
    ASSERT_TRUE(gate->onTriggered);
    // The callbacks are called directly with the gate itself, so the test needs no actor to step
    // on the switch. Triggering deactivates the box's object and resetting activates it again.
    gate->onTriggered(*gate);
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "the triggered switch opens the box of its link id";
    gate->onReset(*gate);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_EQ(anchored->GetAnchorOffset(), gate->GetReferenceOffset());
}

// The two text fields are joined with a slash into the texture's path, so the error can be
// searched for the whole path as well as for the record's id, 12.
TEST_F(FieldMapBuilderSwitchesTest, AFadingSpriteNamingATextureThatIsNotLoadedFailsTheBuildNamingIt) {
    std::shared_ptr<MapObjectDef> record = Record(12, Kinds::kFadeSprite);
    record->textC = "mistwood_road";
    record->textD = "no_such_mist";
    try {
        builder.BuildObjects(nullptr, components, record, parent, &layer, nullptr, false);
        // Reached only when the build returns without throwing; without it, such a build would
        // pass the checks on the error unnoticed.
        FAIL() << "a missing picture is an error";
    } catch (const eng::InvalidOperationException& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("12"), std::string::npos) << text;
        EXPECT_NE(text.find("mistwood_road/no_such_mist"), std::string::npos) << text;
    }
    // The failed object must not stay in the list, where a later set-up would come across it.
    EXPECT_TRUE(components.empty());
}

}  // namespace

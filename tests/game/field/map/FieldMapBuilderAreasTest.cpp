// The map builder's trigger, layer gate and tile area objects, made from their records by type.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/FieldTriggerActor.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/render/FieldAreaActor.h"
#include "game/field/render/FieldLayerGate.h"
#include "game/field/render/NamedObjectData.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMapBuilder;
using game::MapObjectDef;

// Each test gets a fresh fixture, but within one test every Build call hangs its object under the
// same map root, so objects pile up there and the newest has to be picked out by position.
class FieldMapBuilderAreasTest : public EngineTest {
protected:
    FieldMapBuilderAreasTest() {
        parent = eng::GameObject::Create("MapRoot");
        // The number the tests expect back on the trigger's entity data, on the game object, and
        // as the first of the gate's two enter layers.
        layer.layer = 9;
    }
    // The size of 16 x 32 is what the expectations are worked from: two less each way gives the 14
    // x 30 box, and at 16 units a tile it covers one tile by two.
    static std::shared_ptr<MapObjectDef> Record(std::int32_t type, int a = 0, int b = 0) {
        auto record = std::make_shared<MapObjectDef>(7);
        record->type = type;
        record->width = 16;
        record->height = 32;
        record->valueA = a;
        record->valueB = b;
        record->worldPosition = eng::Vector3{24.0f, 40.0f, 349.0f};
        return record;
    }
    // Builds the record and answers the one object it made under the map root.
    eng::GameObject* Build(const std::shared_ptr<MapObjectDef>& record) {
        // Counted first, so the check below proves that this call added exactly one child,
        // whatever earlier calls left under the root.
        const int before = parent->transform()->childCount();
        // For these types the answer is null, which is why the made object is fetched from the
        // root afterwards instead of being taken from the call.
        EXPECT_EQ(builder.BuildObjects(nullptr, components, record, parent, &layer, nullptr, false), nullptr);
        EXPECT_EQ(parent->transform()->childCount(), before + 1) << "type " << record->type;
        return parent->transform()->GetChild(parent->transform()->childCount() - 1)->gameObject();
    }

    FieldMapBuilder builder;
    eng::GameObject* parent = nullptr;
    game::MapObjectLayer layer;
    // Handed to every BuildObjects call. The trigger test needs it to stay empty, while the tile
    // area test fills it first, because an area's partner is found through it.
    FieldMapBuilder::ComponentList components;
};

TEST_F(FieldMapBuilderAreasTest, EachTriggerTypeMakesItsArmedTriggerWithABoxTwoSmallerThanItsRecord) {
    struct Case {
        std::int32_t type;
        std::string kind;
    };
    // The kind is the text TypeName must answer, so a type wired to the wrong trigger class fails
    // under its own name.
    for (const Case& c : {Case{FieldMapBuilder::kChanceTriggerType, "ChanceTrigger"},
                          Case{FieldMapBuilder::kContactTriggerType, "ContactTrigger"},
                          Case{FieldMapBuilder::kOffsetZoneType, "OffsetZone"},
                          Case{FieldMapBuilder::kCharacterTriggerType, "CharacterOnlyTrigger"},
                          Case{FieldMapBuilder::kPlainTriggerType, "PlainTrigger"},
                          Case{FieldMapBuilder::kSecondaryTriggerType, "SecondaryContactTrigger"}}) {
        // All six types get the same 3 and 1, since the loop checks what they have in common; what
        // each makes of the two values is checked after it.
        eng::GameObject* object = Build(Record(c.type, 3, 1));
        auto* trigger = object->GetComponent<game::actors::FieldTrigger>();
        ASSERT_NE(trigger, nullptr) << c.kind;
        EXPECT_EQ(trigger->TypeName(), c.kind);
        EXPECT_TRUE(trigger->GetEnabled()) << c.kind;
        ASSERT_NE(trigger->GetEntityData(), nullptr);
        EXPECT_EQ(trigger->GetEntityData()->layer, 9);
        EXPECT_EQ(object->layer(), 9);
        EXPECT_EQ(object->transform()->localPosition(), (eng::Vector3{24.0f, 40.0f, 349.0f}));
        auto* box = object->GetComponent<eng::BoxCollider2D>();
        ASSERT_NE(box, nullptr) << c.kind;
        EXPECT_TRUE(box->isTrigger);
        EXPECT_EQ(box->size, (eng::Vector2{14.0f, 30.0f})) << c.kind;
    }
    // The records reach the kinds: a chance of 1 in 3, a contact count of 3, the zone's offsets.
    auto* chance =
        Build(Record(FieldMapBuilder::kChanceTriggerType, 3, 1))->GetComponent<game::actors::ChanceTrigger>();
    // valueA 3 arrives as the range and valueB 1 as the hits.
    EXPECT_EQ(chance->range, 3);
    EXPECT_EQ(chance->hits, 1);
    auto* contact =
        Build(Record(FieldMapBuilder::kContactTriggerType, 3))->GetComponent<game::actors::ContactTrigger>();
    EXPECT_EQ(contact->GetCount(), 3);
    auto* zone =
        Build(Record(FieldMapBuilder::kOffsetZoneType, 2, -1))->GetComponent<game::actors::OffsetZone>();
    // valueA and valueB fill the first two offsets with their sign kept; the last two are 0 for a
    // record that sets nothing more.
    EXPECT_EQ(zone->offsets, (std::array<std::int32_t, 4>{2, -1, 0, 0}));
    EXPECT_TRUE(components.empty()) << "they are no map object components";
}

TEST_F(FieldMapBuilderAreasTest, AGateTakesItsKindAndTheLayerHandlerAndATileAreaItsTilesAndPartner) {
    auto* gate = Build(Record(FieldMapBuilder::kLayerGateType, 2))->GetComponent<game::FieldLayerGate>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->gateKind, 2);
    // The layer the gate was built on, 9, and the next one, 10.
    EXPECT_EQ(gate->enterLayers, (std::vector<std::int32_t>{9, 10}));
    // The test supplies no handler, so one found here was set during the build.
    ASSERT_TRUE(gate->handler);

    // A sprite actor built before the area, carrying the partner id, becomes its partner.
    eng::GameObject* lamp = eng::GameObject::Create("Lamp");
    // The lamp does not hang under the map root. This list is the one argument of the build that
    // leads to it, so it has to be filled before the area is built.
    components.emplace_back(lamp->AddComponent<game::MapObjectComponent>());
    auto* sprite = lamp->AddComponent<game::FieldActorVisual>();
    auto named = std::make_shared<game::NamedObjectData>();
    named->nameId = 12;
    sprite->SetEntityData(named);
    std::shared_ptr<MapObjectDef> record = Record(FieldMapBuilder::kTileAreaType);
    // 32 / 16 = 2 and 16 / 16 = 1 put the area's first tile at (2, 1). The record's height of 32
    // adds row 2, and its width of 16 adds no column.
    record->tilePosition = eng::Vector2{32.0f, 16.0f};
    record->linkId = 12;
    auto* area = Build(record)->GetComponent<game::FieldTileArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetPartner(), sprite);
    EXPECT_TRUE(area->ContainsTile(2, 1));
    EXPECT_TRUE(area->ContainsTile(2, 2));
    EXPECT_FALSE(area->ContainsTile(3, 1)) << "one tile wide";
    EXPECT_EQ(area->GetComponent<eng::BoxCollider2D>(), nullptr) << "an area is asked, not touched";
}

}  // namespace

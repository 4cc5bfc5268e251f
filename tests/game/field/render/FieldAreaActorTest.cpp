/*
 * Checks how a field area answers for points and tiles, how it is switched, and how it finds its
 * partner actor. The fixture attaches a record without applying it, so a test then calls ApplyData
 * for the geometry alone, or Setup, which also runs the switching handler and links a partner from
 * a list of actors. Two small doubles make the effects visible: an area that counts its handler
 * calls and a sprite actor that stores the pose times it receives. The tile area puts these
 * together, since switching it poses its partner.
 */
#include "game/field/render/FieldAreaActor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/render/CoveredTilesData.h"
#include "game/field/render/NamedObjectData.h"
#include "game/field/render/RectObjectData.h"
#include "support/EngineTest.h"

namespace {

// A field actor that is nothing more.
class AreaPlainActor : public game::FieldActor {};

using game::FieldAreaActor;
using game::FieldTileArea;

// A sprite actor that writes down the pose times it is shown.
class PoseLog : public game::FieldActorVisual {
public:
    void ShowMotionPose(const std::string& name, float time) override {
        EXPECT_TRUE(name.empty());
        times.push_back(time);
    }
    std::vector<float> times;
};

// The least area kind: it counts its handlers.
class CountingArea : public FieldAreaActor {
public:
    int enabledCalls = 0;
    int disabledCalls = 0;

protected:
    void OnAreaEnabled() override { ++enabledCalls; }
    void OnAreaDisabled() override { ++disabledCalls; }
};

class FieldAreaActorTest : public EngineTest {
protected:
    // Attaches the record but does not apply it, so the caller must still run ApplyData or Setup
    // before asking for geometry or tiles. Record is a parameter because a tile area refuses the
    // plain rectangle record.
    template <class Area, class Record = game::RectObjectData>
    Area* MakeArea(eng::Rect rect, bool ignoreZ = false, bool on = false, int partnerId = 0, float z = 5.0f) {
        eng::GameObject* go = eng::GameObject::Create("Area");
        go->transform()->set_localPosition({0.0f, 0.0f, z});
        auto* area = go->AddComponent<Area>();
        auto record = std::make_shared<Record>();
        record->area = rect;
        record->isSolid = ignoreZ;
        record->areaFlag = on;
        record->partnerId = partnerId;
        area->SetEntityData(record);
        return area;
    }
    // An actor whose record carries the entity id.
    template <class Actor>
    Actor* Named(int id) {
        auto* actor = eng::GameObject::Create("Named" + std::to_string(id))->AddComponent<Actor>();
        auto record = std::make_shared<game::NamedObjectData>();
        record->nameId = id;
        actor->SetEntityData(record);
        return actor;
    }
};

TEST_F(FieldAreaActorTest, AnAreaContainsItsRectangleEdgesIncludedAndOnlyAtItsOwnZUnlessZIsIgnored) {
    auto* area = MakeArea<CountingArea>({32.0f, 64.0f, 16.0f, 16.0f});
    area->ApplyData();
    struct Case {
        eng::Vector3 point;
        bool inside;
    };
    // The rectangle's y is its top edge and it reaches downwards: x 32 to 48, y 64 down to 48. The
    // points (32, 48) and (48, 64) are opposite corners and count as inside, while 31.9, 64.1 and
    // 47.9 fall just past an edge. The last point lies within the rectangle but at z 6, and the
    // area stands at z 5.
    for (const Case& c : {Case{{32.0f, 48.0f, 5.0f}, true}, Case{{48.0f, 64.0f, 5.0f}, true},
                          Case{{40.0f, 56.0f, 5.0f}, true}, Case{{31.9f, 56.0f, 5.0f}, false},
                          Case{{40.0f, 64.1f, 5.0f}, false}, Case{{40.0f, 47.9f, 5.0f}, false},
                          Case{{40.0f, 56.0f, 6.0f}, false}})
        EXPECT_EQ(area->Contains(c.point), c.inside) << c.point.x << ", " << c.point.y << ", " << c.point.z;
    auto* flat = MakeArea<CountingArea>({32.0f, 64.0f, 16.0f, 16.0f}, true);
    flat->ApplyData();
    EXPECT_TRUE(flat->Contains({40.0f, 56.0f, -300.0f})) << "z ignored";
}

TEST_F(FieldAreaActorTest, SetupSwitchesTheAreaAsItsRecordSaysAndLinksTheFirstObjectWithThePartnerId) {
    auto* plain = Named<AreaPlainActor>(7);
    auto* sprite = Named<PoseLog>(7);
    auto* other = Named<PoseLog>(8);
    // The id 8 actor is passed over, then the sprite actor is met before the plain one with the
    // same id 7.
    std::vector<game::FieldActor*> objects{other, sprite, plain};

    auto* on = MakeArea<CountingArea>({}, false, true, 7);
    on->Setup(&objects);
    EXPECT_EQ(on->enabledCalls, 1);
    EXPECT_EQ(on->GetPartner(), sprite);
    // The first object with the id decides: an actor that is no sprite actor leaves no partner.
    std::vector<game::FieldActor*> plainFirst{plain, sprite};
    // A partner is set by hand first, so the null result below shows that LinkPartner drops an old
    // link when it finds no new one.
    on->partner = sprite;
    on->LinkPartner(&plainFirst);
    EXPECT_EQ(on->GetPartner(), nullptr);

    auto* off = MakeArea<CountingArea>({}, false, false, 99);
    off->Setup(&objects);
    EXPECT_EQ(off->disabledCalls, 1);
    EXPECT_FALSE(off->partner) << "no object carries id 99";
    // A null list is accepted and leaves the area without a partner.
    off->Setup(nullptr);
    EXPECT_FALSE(off->partner);

    // A record that is no area's is a cast error naming the actor and the record's type.
    auto* wrong = eng::GameObject::Create("Wrong")->AddComponent<CountingArea>();
    wrong->SetEntityData(std::make_shared<game::NamedObjectData>());
    try {
        wrong->ApplyData();
        FAIL() << "a named object's record was taken";
    } catch (const eng::InvalidCastException& e) {
        EXPECT_NE(std::string(e.what()).find("'Wrong'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("NamedObjectData"), std::string::npos) << e.what();
    }
    // A missing record is told apart from a wrong one by the exception type.
    auto* none = eng::GameObject::Create("None")->AddComponent<CountingArea>();
    EXPECT_THROW(none->ApplyData(), eng::NullReferenceException);
}

TEST_F(FieldAreaActorTest, ToggleCountsAnInactiveAreaAsOff) {
    auto* area = MakeArea<CountingArea>({});
    area->SetEnabled(true);
    EXPECT_TRUE(area->IsEnabled());
    area->Toggle();
    EXPECT_FALSE(area->GetEnabledFlag());
    EXPECT_EQ(area->disabledCalls, 1);

    area->SetEnabled(true);
    area->gameObject()->SetActive(false);
    EXPECT_FALSE(area->IsEnabled());
    // Toggle goes by IsEnabled, which needs both the flag and an active object. Here the flag is
    // true but the object is inactive, so the area is switched on; with the two SetEnabled(true)
    // calls that makes 3 enabled calls.
    area->Toggle();
    EXPECT_TRUE(area->GetEnabledFlag()) << "an enabled area whose object is inactive is switched on again";
    EXPECT_EQ(area->enabledCalls, 3);
}

TEST_F(FieldAreaActorTest, ATileAreaAnswersFromItsTileListAndOnlySwitchingOnRunsItsTargets) {
    auto* area = MakeArea<FieldTileArea, game::CoveredTilesData>({0.0f, 0.0f, 16.0f, 16.0f}, false, false, 3);
    EXPECT_THROW(area->ContainsTile(3, 5), eng::NullReferenceException) << "no tiles before its record";
    // MakeArea was asked for this record type, so the static cast holds. The list is filled before
    // ApplyData, the call after which ContainsTile can answer.
    std::static_pointer_cast<game::CoveredTilesData>(area->GetEntityData())->tiles = {{3.0f, 5.0f},
                                                                                      {4.0f, 5.0f}};
    area->ApplyData();
    EXPECT_TRUE(area->ContainsTile(3, 5)) << "the list counts, not the rectangle";
    // The listed tile (3, 5) with its coordinates swapped.
    EXPECT_FALSE(area->ContainsTile(5, 3));
    EXPECT_FALSE(area->ContainsTile(0, 0));

    auto* partner = Named<PoseLog>(3);
    auto* target = Named<PoseLog>(4);
    std::vector<game::FieldActor*> objects{partner};
    area->Setup(&objects);
    area->targets.emplace_back(target);
    EXPECT_TRUE(partner->times.empty()) << "set-up runs its handler before it links the partner";
    // The area is already off, yet its handler runs again: SetEnabled does not skip a call that
    // changes nothing.
    area->SetEnabled(false);
    EXPECT_EQ(partner->times, std::vector<float>{0.0f}) << "switched off: the motion's start";
    EXPECT_TRUE(target->times.empty()) << "switching off runs no target handler";
    area->SetEnabled(true);
    EXPECT_EQ(partner->times, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(target->times, std::vector<float>{1.0f});

    // A plain area record is not a tile area's.
    auto* wrong = MakeArea<FieldTileArea>({});
    EXPECT_THROW(wrong->ApplyData(), eng::InvalidCastException);
}

}  // namespace

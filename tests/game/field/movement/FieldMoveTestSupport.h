#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/movement/FieldObjectServices.h"
#include "game/field/movement/FieldTestMap.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/WalkerData.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "support/EngineTest.h"

namespace field_test {

// A map whose collision data forbids the tiles the test lists, and which can fail a test of one position.
class MoveTestMap : public TestMap {
public:
    using TestMap::TestMap;
    bool IsTileBlocked(const eng::Vector3& position) const override {
        if (failAt && *failAt == position)
            throw eng::InvalidOperationException("the collision data cannot be read here");
        for (const eng::Vector3& tile : blockedTiles)
            if (WorldToTile(position) == tile)
                return true;
        return false;
    }
    std::vector<eng::Vector3> blockedTiles;
    std::optional<eng::Vector3> failAt;
};

// The field's objects as the behaviours see them: a blocking object and objects by id set by the test.
class TestObjects : public game::FieldObjectServices {
public:
    game::FieldActor* FindBlockingObject(const game::FieldActor&) const override { return blocking; }
    eng::Component* FindObjectById(std::int32_t) const override { return nullptr; }
    game::FieldActor* GetPlayerObject() const override { return player; }
    game::FieldActor* blocking = nullptr;
    game::FieldActor* player = nullptr;
};

// A plain field actor (no body: every step it is given goes).
class MoveActor : public game::FieldActor {};

class FieldMoveTest : public EngineTest {
protected:
    FieldMoveTest() : map(20, 15) { Frames(1); }

    // An actor on the tile (floor 0) with a walker record of the movement kind, registered with the object
    // group registry as the field registers its actors.
    MoveActor* MakeActor(const std::string& name, int tileX, int tileY, std::int32_t kind = 0,
                         std::int32_t objectId = 0) {
        auto* actor = eng::GameObject::Create(name)->AddComponent<MoveActor>();
        actor->Place(map.TileToWorld({static_cast<float>(tileX), static_cast<float>(tileY), 0.0f}), 9, 0);
        auto record = std::make_shared<game::WalkerData>();
        record->movementKind = kind;
        record->id = objectId;
        actor->SetEntityData(record);
        game::ObjectGroupRegistry::Instance().Register(game::FieldObjectMember::Ensure(*actor));
        return actor;
    }
    static game::WalkerData& RecordOf(game::FieldActor& actor) {
        return *std::dynamic_pointer_cast<game::WalkerData>(actor.GetEntityData());
    }
    eng::Vector3 At(int tileX, int tileY) const {
        return map.TileToWorld({static_cast<float>(tileX), static_cast<float>(tileY), 0.0f});
    }
    eng::Vector3 TileOf(const game::FieldActor& actor) const {
        return map.WorldToTile(actor.transform()->position());
    }
    // Runs frames until the actor stands still (at most the limit).
    void Settle(const game::FieldActor& actor, int limit = 600) {
        for (int i = 0; i < limit && actor.IsMoving(); ++i)
            Frames(1);
    }

    MoveTestMap map;
    TestObjects objects;
};

}  // namespace field_test

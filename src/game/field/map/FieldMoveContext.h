#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

class FieldActor;
class FieldEntity;

// The field's movement situation for the whole run: the current map's id, where the player stood when the
// map was set up, the map's boarding flag and the actors the player has boarded (stepped onto to ride).
// The field map controller fills it at every map set-up; the field's effect objects add and remove boarded
// actors; the field scene and battle code ask. One instance per engine; main thread only.
class FieldMoveContext {
public:
    // The object kind of an actor the player can board.
    static constexpr std::int32_t kBoardableKind = 9;

    static FieldMoveContext& Instance();

    std::int32_t GetMapId() const { return mapId_; }
    void SetMapId(std::int32_t value) { mapId_ = value; }
    const eng::Vector2& GetPlayerStart() const { return playerStart_; }
    void SetPlayerStart(const eng::Vector2& position) { playerStart_ = position; }
    // The map's boarding flag (false without a map).
    void SetMapFlag(const FieldEntity* map);
    bool GetMapFlag() const { return mapFlag_; }

    // Held once however often it is added.
    void AddBoarded(FieldActor* actor);
    void RemoveBoarded(FieldActor* actor);
    void ClearBoarded() { boarded_.clear(); }
    std::vector<FieldActor*> GetBoarded() const;

    // The map's flag, or some boarded actor the player can board.
    bool IsBoardingState() const { return mapFlag_ || HasBoardedType9(); }
    bool HasBoardedType9() const { return HasBoardedType(kBoardableKind); }
    // Whether some boarded actor's record is of the object kind (an actor without a record is of none).
    bool HasBoardedType(std::int32_t type) const;

    // What a map set-up writes: the map's id and flag, the player's x and y, no boarded actor.
    void Fill(const FieldEntity* map, const FieldActor* player);

private:
    std::int32_t mapId_ = 0;
    eng::Vector2 playerStart_{0.0f, 0.0f};
    bool mapFlag_ = false;
    // Held by reference: a boarded actor destroyed meanwhile reads as gone.
    std::vector<eng::Ref<FieldActor>> boarded_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "game/field/actors/FieldActor.h"

namespace game {

// A rectangle of whole tiles centred on the actor (its size from a TileSizeData record), with the point
// test the map code and the touch movement use: same z, strictly inside (the border is outside).
class FieldTileRectArea : public FieldActor {
public:
    std::string TypeName() const override { return "FieldTileRectArea"; }

    // A record of another type is a cast error naming the actor.
    void SetupFromRecord();
    bool ContainsPoint(const eng::Vector3& point) const;
    std::int32_t GetWidthTiles() const { return widthTiles_; }
    std::int32_t GetHeightTiles() const { return heightTiles_; }

private:
    std::int32_t widthTiles_ = 0;
    std::int32_t heightTiles_ = 0;
};

}  // namespace game

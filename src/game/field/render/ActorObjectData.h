#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/field/render/NamedObjectData.h"

namespace game {

// The members every actor's data shares: its marker (kind, 0 taken as 1 by the actors; x and y offsets),
// its direction mask, a further value, a flag and a text.
class ActorObjectData : public NamedObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t markerKind = 0;
    std::int32_t markerOffsetX = 0;
    std::int32_t markerOffsetY = 0;
    std::int32_t directionMask = 0;
    std::int32_t actorValue = 0;
    bool actorFlag = false;
    std::string actorText;
    // The actor's state list, empty until the actor fills it.
    std::vector<std::int32_t> stateList;
};

}  // namespace game

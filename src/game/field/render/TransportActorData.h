#pragma once

#include <cstdint>
#include <string>

#include "game/field/render/ActorObjectData.h"

namespace game {

// A transport's actor: groupValue is the transport's id, whose record must exist; its sprite folder and
// three values of that record (int columns 10, 9 and 15 in that order).
class TransportActorData : public ActorObjectData {
public:
    static constexpr const char* kSpriteFolder = "transports";

    void Setup(const MapObjectDef& settings) override;

    std::string spriteFolder;
    std::int32_t recordValue1 = 0;
    std::int32_t recordValue2 = 0;
    std::int32_t recordValue3 = 0;
};

}  // namespace game

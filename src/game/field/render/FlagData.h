#pragma once

#include "game/field/actors/FieldObjectData.h"

namespace game {

// An object with one flag.
class FlagData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    bool flag = false;
};

}  // namespace game

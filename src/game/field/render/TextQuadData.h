#pragma once

#include <string>

#include "game/field/actors/FieldObjectData.h"

namespace game {

// An object with four texts.
class TextQuadData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
};

}  // namespace game

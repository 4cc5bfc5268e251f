#pragma once

#include <string>

#include "game/field/actors/FieldObjectData.h"

namespace game {

// A map object that carries a move record: interacting with it hands the record to the field's move
// sequencer instead of starting a trigger kind. The record is named by the settings' script name.
class MoveRecordData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::string recordName;
};

}  // namespace game

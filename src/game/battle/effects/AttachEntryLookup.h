#pragma once

#include <cstdint>

#include "game/system/debug/BattleContextData.h"

namespace game {

// The run's attach entry of an effect kind.
class AttachEntryLookup {
public:
    // The first entry whose id is the kind; null without one or without a current run.
    static const BattleContextData::AttachEntry* Find(std::int32_t kind);
};

}  // namespace game

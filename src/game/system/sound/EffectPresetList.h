#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/system/sound/SoundMixInfo.h"

namespace game {

// The engine's effect presets in the engine's order, and the switch of the global preset.
class EffectPresetList {
public:
    // Appends every preset the engine lists; while the engine is not running, writes an error line.
    void Refresh();
    int GetCount() const { return static_cast<int>(presets.size()); }
    // Null for an index outside the list.
    const EffectPresetInfo* Get(int index) const;
    void ClearPreset(float seconds);
    void SetPreset(std::int32_t id, float seconds);
    // Nothing when no preset has exactly this name (terminating zero character included).
    void SetPresetByName(std::string_view name, float seconds);

    std::vector<EffectPresetInfo> presets;
};

}  // namespace game

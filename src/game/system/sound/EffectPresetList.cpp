/*
 * Keeps a copy of the engine's effect presets and switches the global preset by id or by name.
 * Names are looked up in that copy, so Refresh must have run with the engine active before a name
 * can match.
 */
#include "game/system/sound/EffectPresetList.h"

#include "engine/core/Debug.h"
#include "engine/native/sound/Vorn.h"
#include "game/system/sound/SoundEngine.h"

namespace game {

void EffectPresetList::Refresh() {
    if (!SoundEngine::IsActive()) {
        eng::Debug::LogError("EffectPresetList: the sound engine is not running; no presets were read");
        return;
    }
    for (EffectPresetInfo& info : SoundMixInfo::ReadEffectPresetInfo())
        presets.push_back(std::move(info));
}

const EffectPresetInfo* EffectPresetList::Get(int index) const {
    if (index < 0 || index >= GetCount())
        return nullptr;
    return &presets[static_cast<std::size_t>(index)];
}

void EffectPresetList::ClearPreset(float seconds) {
    // Clearing uses the same engine call as selecting, with -1 in place of a preset id.
    eng::vorn::vornSetEffectPreset(-1, seconds);
}

void EffectPresetList::SetPreset(std::int32_t id, float seconds) {
    eng::vorn::vornSetEffectPreset(id, seconds);
}

void EffectPresetList::SetPresetByName(std::string_view name, float seconds) {
    for (const EffectPresetInfo& preset : presets)
        if (preset.name == name) {
            // The first match wins, and the return keeps a later duplicate from replacing it.
            eng::vorn::vornSetEffectPreset(preset.id, seconds);
            return;
        }
}

}  // namespace game

/*
 * Answers the sample's rules by asking elsewhere: the play mode hook for menu entries, the area
 * map settings for icon indices and the pointer input for steering.
 */
#include "game/app/SampleGameRules.h"

#include "game/app/SampleAreaMapSettings.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/view/FieldMapController.h"
#include "game/system/input/PointerInput.h"

namespace game {

bool SampleGameRules::IsMenuEntryEnabled(std::int32_t entry) const {
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    // With no hook installed every entry is enabled.
    return hook == nullptr || hook->IsMenuEntryEnabledByDefault(entry);
}

std::map<std::int32_t, std::int32_t> SampleGameRules::GetIndexTable() const {
    return SampleAreaMapSettings::IconIndices();
}

void SampleGameRules::ChooseSteering(FieldMapController& controller, std::int32_t /*areaId*/) {
    // Touch mode is read at the call, so a later change needs another call.
    controller.EnableAuxComponent(PointerInput::TouchModeNow() ? FieldMapController::kTouchSteerTiltSlot
                                                               : FieldMapController::kPadSteerTiltSlot);
}

}  // namespace game

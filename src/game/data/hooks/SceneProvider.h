#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of SceneHook (hub slot CommonHookA): scene-wide answers asked by the field, the event
// commands, the sound code and UI lists. A variant's provider overrides what its variant changes.
class SceneProvider : public SlotProvider<HubSlot::CommonHookA> {
public:
    virtual std::int32_t AdjustValue(std::int32_t value) const { return value; }
    virtual void NotifyEvent(std::int32_t /*code*/) {}
    virtual void DecorateListEntry(std::int32_t /*value*/, const std::vector<std::int32_t>& /*list*/,
                                   std::int32_t& /*entry*/) {}
    virtual bool IsSceneFeatureOn() const { return true; }
    virtual bool IsAltSceneMode() const { return false; }
};

}  // namespace game

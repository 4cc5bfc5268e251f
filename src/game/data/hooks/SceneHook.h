#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/SceneProvider.h"

namespace game {

// The hook of hub slot CommonHookA.
class SceneHook final : public HookOf<SceneProvider> {
public:
    // The field compares the answer with a record value; without a provider the value passes unchanged.
    std::int32_t AdjustValue(std::int32_t value) const {
        return Provider() != nullptr ? Provider()->AdjustValue(value) : value;
    }
    // Event commands pass the codes 4, 5 and 1.
    void NotifyEvent(std::int32_t code) const {
        if (Provider() != nullptr)
            Provider()->NotifyEvent(code);
    }
    void DecorateListEntry(std::int32_t value, const std::vector<std::int32_t>& list,
                           std::int32_t& entry) const {
        if (Provider() != nullptr)
            Provider()->DecorateListEntry(value, list, entry);
    }
    bool IsSceneFeatureOn() const { return Provider() != nullptr ? Provider()->IsSceneFeatureOn() : true; }
    bool IsAltSceneMode() const { return Provider() != nullptr && Provider()->IsAltSceneMode(); }
};

}  // namespace game

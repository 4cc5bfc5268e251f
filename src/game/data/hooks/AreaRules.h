#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/hooks/AreaRulesProvider.h"
#include "game/data/hooks/KindIdLists.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The field's area rules, held beside the hub's slots and always present: each question goes to the
// installed provider, and without one the neutral answers of AreaRulesProvider stand (nothing shaded, no
// perspective map or area, every zone accepted, no goal blocked, no stop handled, notices ignored).
class AreaRules final : public SideHookOf<AreaRulesProvider> {
public:
    using ControllerCallback = AreaRulesProvider::ControllerCallback;

    std::string Name() const override { return "AreaRules"; }

    // The controller hands itself in (as a callback) on each map entry.
    void SetController(ControllerCallback callback) const {
        if (Provider() != nullptr)
            Provider()->SetController(std::move(callback));
    }
    // Whether an actor standing on the zone of an area of the kind is drawn in the reduced tone: the zone is
    // in the provider's first list, or, for kind 9, in its first or second list.
    bool IsShadedZone(std::int32_t kind, std::int32_t zone) const {
        if (Provider() == nullptr)
            return false;
        return IsInKindIdLists(kind, zone, Provider()->GetShadedZones(0), Provider()->GetShadedZones(1));
    }
    bool IsPerspectiveMap(std::int32_t mapKey) const {
        return Provider() != nullptr && Provider()->IsPerspectiveMap(mapKey);
    }
    bool IsPerspectiveArea(std::int32_t areaId) const {
        return Provider() != nullptr && Provider()->IsPerspectiveArea(areaId);
    }
    // Told the zone of the player's step destination, of a locked step and the area of a step test.
    void OnDestination(std::int32_t areaId, std::int32_t zone) const {
        if (Provider() != nullptr)
            Provider()->OnDestination(areaId, zone);
    }
    void OnStepLocked(std::int32_t areaId, std::int32_t zone) const {
        if (Provider() != nullptr)
            Provider()->OnStepLocked(areaId, zone);
    }
    void OnStepTest(std::int32_t areaId) const {
        if (Provider() != nullptr)
            Provider()->OnStepTest(areaId);
    }
    // Whether the rules take over the player's stop (they may call back into the controller).
    bool TryHandleStop(const ControllerCallback& callback) const {
        return Provider() != nullptr && Provider()->TryHandleStop(callback);
    }
    std::int32_t GetStopValue(std::int32_t mapKey) const {
        return Provider() != nullptr ? Provider()->GetStopValue(mapKey) : 0;
    }
    bool AcceptsZone(std::int32_t areaId, std::int32_t zone) const {
        return Provider() == nullptr || Provider()->AcceptsZone(areaId, zone);
    }
    bool SuppressesAreaPanel(std::int32_t areaId) const {
        return Provider() != nullptr && Provider()->SuppressesAreaPanel(areaId);
    }
    float GetPerspectiveValue(std::int32_t areaId) const {
        return Provider() != nullptr ? Provider()->GetPerspectiveValue(areaId) : 0.0f;
    }
    // Whether a walk's goal on the zone of the area is opened on every side (its cell in the route grids).
    bool BlocksGoal(std::int32_t areaId, std::int32_t zone) const {
        return Provider() != nullptr && Provider()->BlocksGoal(areaId, zone);
    }
    void OnAreaChanged(std::int32_t previousId, std::int32_t id, bool immediate, std::int32_t zone) const {
        if (Provider() != nullptr)
            Provider()->OnAreaChanged(previousId, id, immediate, zone);
    }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of AreaRules, the field's area rules held beside the hub's slots. Every answer here is
// neutral: no zone is shaded, no map or area is a perspective one, every zone is accepted, no panel is
// suppressed, no goal is blocked, no stop is handled, and the notices do nothing. A variant's provider
// overrides what its areas change.
class AreaRulesProvider : public virtual RuleProvider {
public:
    // A call back into the field's map controller (bound by the controller to itself).
    using ControllerCallback = std::function<void()>;

    virtual void SetController(ControllerCallback /*callback*/) {}
    // The two zone lists of the shading rule: list 0 serves every area kind, list 1 only kind 9 besides it.
    virtual std::vector<std::int32_t> GetShadedZones(std::int32_t /*list*/) const { return {}; }
    virtual bool IsPerspectiveMap(std::int32_t /*mapKey*/) const { return false; }
    virtual bool IsPerspectiveArea(std::int32_t /*areaId*/) const { return false; }
    virtual void OnDestination(std::int32_t /*areaId*/, std::int32_t /*zone*/) {}
    virtual void OnStepLocked(std::int32_t /*areaId*/, std::int32_t /*zone*/) {}
    virtual void OnStepTest(std::int32_t /*areaId*/) {}
    virtual bool TryHandleStop(const ControllerCallback& /*callback*/) { return false; }
    virtual std::int32_t GetStopValue(std::int32_t /*mapKey*/) const { return 0; }
    virtual bool AcceptsZone(std::int32_t /*areaId*/, std::int32_t /*zone*/) const { return true; }
    virtual bool SuppressesAreaPanel(std::int32_t /*areaId*/) const { return false; }
    virtual float GetPerspectiveValue(std::int32_t /*areaId*/) const { return 0.0f; }
    virtual bool BlocksGoal(std::int32_t /*areaId*/, std::int32_t /*zone*/) const { return false; }
    virtual void OnAreaChanged(std::int32_t /*previousId*/, std::int32_t /*id*/, bool /*immediate*/,
                               std::int32_t /*zone*/) {}
};

}  // namespace game

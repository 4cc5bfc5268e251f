#pragma once

#include <cstdint>

namespace game {

// The debug menu's field-view object (a target slot the field fills while it runs): the operations of the
// field's view that the developer pages bind. What each does is the field's. Main thread only.
class IDebugFieldView {
public:
    // The two named flags a page sets.
    static constexpr std::int32_t kFirstFlag = 0;
    static constexpr std::int32_t kSecondFlag = 1;

    virtual ~IDebugFieldView() = default;
    virtual void SwitchViewMode(std::int32_t mode, std::int32_t first, std::int32_t second, float blend) = 0;
    // A value from 0 to 1.
    virtual void SetBlend(float value) = 0;
    virtual void SetFlag(std::int32_t flag, bool on) = 0;
    // Whether a layer of the field's view shows: kind 2 a map layer of the group and side (0 or 1); other
    // kinds the field's layer object of that kind.
    virtual bool LayerState(std::int32_t group, std::int32_t side, std::int32_t kind) = 0;
};

}  // namespace game

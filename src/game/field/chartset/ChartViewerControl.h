#pragma once

namespace game {

// What the chart's button guide asks of the chart viewer, by slot: 0 leave, 1 confirm the hovered point,
// 2 the forward page jump, 3 the backward page jump, 4 whether the hovered point can be chosen, 5 whether
// more than one destination is open to the page jumps.
class ChartViewerControl {
public:
    virtual ~ChartViewerControl() = default;
    virtual void RequestLeave() = 0;
    virtual void ConfirmHovered() = 0;
    virtual void JumpToNextDestination() = 0;
    virtual void JumpToPreviousDestination() = 0;
    virtual bool IsHoveredSelectable() const = 0;
    virtual bool CanCycle() const = 0;
};

}  // namespace game

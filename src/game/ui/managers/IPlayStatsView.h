#pragma once

namespace game {

// The play statistics overlay as its host drives it; the overlay's component implements it.
class IPlayStatsView {
public:
    virtual ~IPlayStatsView() = default;
    // Its guide cleared, its states built, its rows cleared; once, after it is made.
    virtual void Init() = 0;
    // Shown, every row refreshed, its open state.
    virtual void Open() = 0;
    // Hidden, its closed state.
    virtual void Close() = 0;
    // One frame of the open overlay.
    virtual void Tick() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace game

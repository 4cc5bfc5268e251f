#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector.h"

namespace game {

// One pointer (a touch contact or the mouse) as the game sees it: its phase, its positions, the one-frame
// press and release flags and the held flag, its movement with a short history, and the device contact it
// follows. The pointer sources (TouchPointer, MousePointer, IdlePointer) read the device; the pointer manager
// runs Step, then RefreshPositions, on every pointer once a frame. The flags of a frame describe the phase
// read one Step earlier: a contact that begins is read in frame n and has `pressed` set in frame n + 1.
// Main thread only.
class PointerState {
public:
    // Phases as the sources read them.
    static constexpr std::int32_t kNone = -1;
    static constexpr std::int32_t kBegan = 0;
    static constexpr std::int32_t kMoved = 1;
    static constexpr std::int32_t kStationary = 2;
    static constexpr std::int32_t kEnded = 3;
    static constexpr std::int32_t kCancelled = 4;

    // The length of every pointer's movement history.
    static constexpr std::size_t historyLength = 5;

    explicit PointerState(std::int32_t index) : index_(index) {}
    virtual ~PointerState() = default;
    PointerState(const PointerState&) = delete;
    PointerState& operator=(const PointerState&) = delete;

    // The source's view of the device: how many contacts it reports now, the raw phase, the position.
    virtual std::int32_t ContactCount() const = 0;
    virtual std::int32_t ReadPhase() const = 0;
    virtual eng::Vector2 ReadPosition() const = 0;

    // Clears the frame flags, sets them from the phase the previous Step read, then reads the new phase.
    void Step();
    // Reads the position (not while the phase is none), the delta and the history.
    void RefreshPositions();
    // The device contact this pointer stands for now: in touch mode the finger id of touch number `index`
    // (-1 without touches); with the mouse 0 while button 0 went down this frame or is held, else -1.
    std::int32_t CurrentContactId() const;

    std::int32_t index() const { return index_; }
    std::int32_t phase() const { return phase_; }
    eng::Vector2 position() const { return position_; }
    eng::Vector2 pressPosition() const { return pressPosition_; }
    eng::Vector2 releasePosition() const { return releasePosition_; }
    eng::Vector2 delta() const { return delta_; }
    const std::array<eng::Vector2, historyLength>& deltaHistory() const { return deltaHistory_; }
    eng::Vector2 averageDelta() const { return averageDelta_; }
    bool pressed() const { return pressed_; }
    bool released() const { return released_; }
    bool held() const { return held_; }
    std::int32_t pointerId() const { return pointerId_; }
    std::int32_t claimedBy() const { return claimedBy_; }
    // Written by the touch areas that claim this pointer's contact.
    void set_claimedBy(std::int32_t value) { claimedBy_ = value; }

private:
    std::int32_t index_;
    std::int32_t phase_ = kNone;
    eng::Vector2 position_{};
    eng::Vector2 pressPosition_{};
    eng::Vector2 releasePosition_{};
    eng::Vector2 delta_{};
    std::array<eng::Vector2, historyLength> deltaHistory_{};
    eng::Vector2 averageDelta_{};
    bool pressed_ = false;
    bool released_ = false;
    bool held_ = false;
    std::int32_t pointerId_ = -1;
    std::int32_t claimedBy_ = -1;
};

}  // namespace game

#pragma once

namespace game {

// A map object that wants to know when a map entry puts the player on its very spot (a touch object); the
// field map controller tells it once the player stands.
class StartOverlapReceiver {
public:
    virtual ~StartOverlapReceiver() = default;
    virtual void OnStartOverlap() = 0;
};

}  // namespace game

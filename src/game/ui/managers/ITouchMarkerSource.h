#pragma once

namespace game {

// The touch input as the touch pointer asks it: how long a tap marker stays.
class ITouchMarkerSource {
public:
    virtual ~ITouchMarkerSource() = default;

    virtual float GetMarkerDuration() const = 0;
};

}  // namespace game

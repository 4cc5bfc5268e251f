#pragma once

namespace game {

// A scene root that holds a scene set's screens back until it opens: a screen about to open the state it
// guards waits, a frame at a time, while the gate is closed.
class SceneGate {
public:
    virtual ~SceneGate() = default;
    virtual bool IsGateOpen() const = 0;
};

}  // namespace game

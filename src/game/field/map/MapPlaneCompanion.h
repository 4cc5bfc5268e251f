#pragma once

namespace game {

// An animated object shown and hidden with a map plane (a picture layer's moving decoration).
class MapPlaneCompanion {
public:
    virtual ~MapPlaneCompanion() = default;
    virtual void Initialize() = 0;
    // Shows the companion in `state`; ShowAsBefore shows it in the state it keeps.
    virtual void Show(int state) = 0;
    virtual void ShowAsBefore() = 0;
    virtual void Hide() = 0;
    // Called at the start of the plane's frame update.
    virtual void Tick() = 0;
    virtual void Release() = 0;
};

}  // namespace game

#pragma once

namespace game {

class FieldMapController;

// Captures the field view into textures (save thumbnails, transitions); so far the map controller it
// captures from, which the field scene hands it while it runs. One instance per engine.
class FieldCapture {
public:
    static FieldCapture& Instance();

    void SetMapController(FieldMapController* controller) { controller_ = controller; }
    FieldMapController* GetMapController() const { return controller_; }
    // Drops the map controller (and, with the capture code, the captured texture).
    void Release() { controller_ = nullptr; }

private:
    FieldMapController* controller_ = nullptr;
};

}  // namespace game

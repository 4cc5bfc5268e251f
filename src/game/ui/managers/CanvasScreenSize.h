#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace game {

// Gives a root canvas's rect the size the screen has for a canvas scaled to a height of 1080 units (the
// engine lays no canvas out by itself): (screen width × 1080 ÷ screen height, 1080), set as it wakes and
// again whenever the screen's size changes, so the fitters on the canvas see the screen's shape. A screen
// without a size leaves the rect as it is. Main thread only.
class CanvasScreenSize : public eng::MonoBehaviour {
public:
    static constexpr float kReferenceHeight = 1080.0f;

    void Awake() override { Apply(); }
    void Update() override;
    void Apply();
    // The canvas size for a screen; (0, 0) for a screen without a size.
    static eng::Vector2 SizeFor(int screenWidth, int screenHeight);

    std::string TypeName() const override { return "CanvasScreenSize"; }

private:
    int appliedWidth_ = 0;
    int appliedHeight_ = 0;
};

}  // namespace game

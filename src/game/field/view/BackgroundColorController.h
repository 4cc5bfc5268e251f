#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "game/field/actors/ColorFade.h"

namespace game {

// The clear colour of the field's cameras: one colour, held or faded, written into camera manager entries
// 12, 0, 11 and 13 and, with alpha 0, into entry 15 at every change. Starts opaque black. The field map
// controller sets each map's colour at its entry and updates it every frame. Main thread only.
class BackgroundColorController {
public:
    BackgroundColorController();

    void SetColor(const eng::Color& color);
    void StartFade(const eng::Color& from, const eng::Color& to, float duration);
    bool IsIdle() const;
    eng::Color GetColor() const;
    void Update();
    void Dispose();

    // Nothing while there is no camera manager; an empty entry is passed over.
    static void ApplyToCameras(const eng::Color& color);
    static eng::Color WithAlpha(const eng::Color& color, bool keepAlpha);

private:
    std::unique_ptr<ColorFade> fade_;
    eng::Color defaultColor_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace game

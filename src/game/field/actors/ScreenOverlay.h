#pragma once

#include "engine/core/Object.h"

namespace eng {
class Component;
class Graphic;
class Material;
class Texture;
}  // namespace eng

namespace game {

// The second full-screen graphic of the screen canvas, over the composite picture: shown and hidden, given a
// texture and four split values. While it is shown two integer settings of the screen material (the screen
// manager's composite material) are 5 and 10, so that the picture and the overlay combine; hidden, 1 and 0.
// Bound once by whoever builds the composite graphic. One lazily created instance; main thread only.
class ScreenOverlay {
public:
    static constexpr int kShownSource = 5;
    static constexpr int kShownBlend = 10;
    static constexpr int kHiddenSource = 1;
    static constexpr int kHiddenBlend = 0;

    static ScreenOverlay& Instance();

    // Keeps the component and the graphic on its object; NullReferenceException without a component.
    void Bind(eng::Component* component);
    // Shows or hides the component (nothing to switch while unbound), then sets the screen material's two
    // integer settings in every case.
    void SetVisible(bool shown);
    // x, 1 - x, y, 1 - y on the graphic's material; NullReferenceException without a bound graphic material.
    void SetSplit(float x, float y);
    void SetTexture(eng::Texture* texture);
    eng::Graphic* GetGraphic() const { return graphic_.get(); }
    eng::Component* GetObject() const { return component_.get(); }

    static int SplitXId();
    static int SplitXRestId();
    static int SplitYId();
    static int SplitYRestId();
    static int TextureId();
    static int SourceModeId();
    static int BlendModeId();

private:
    eng::Material* RequireMaterial() const;

    eng::Ref<eng::Component> component_;
    eng::Ref<eng::Graphic> graphic_;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {
class Camera;
class CanvasScaler;
class Graphic;
class RawImage;
class RenderTexture;
class Texture;
}  // namespace eng

namespace game {

// The full-screen picture of a cut-scene: a stage's camera renders into the screen's own texture, which a
// canvas shows through the render texture of screen layer 0, so showing it replaces the game's picture
// without touching the game's cameras (only the UI camera stops clearing). It also fits the picture to
// screens wider than 16:9 and cross-fades from a frozen frame. The references come from the prefab.
class CutsceneScreen : public eng::MonoBehaviour {
public:
    static constexpr int kTextureWidth = 1920;
    static constexpr int kTextureHeight = 1080;

    // Makes the render texture and shows it; on screens wider than 21:9 both pictures are sized to the
    // 21:9 part of the canvas.
    void Setup();
    void Show();
    void Hide();
    void SetBackdropColor(const eng::Color& colour);
    void SetLiveTexture(eng::Texture* texture);
    // Moves both pictures down by dy on screens wider than 16:9: in full beyond 21:9, scaled between.
    void SetVerticalOffset(float dy);
    // Fades the live picture in over a frozen copy of its last frame.
    eng::Routine CrossFadeRoutine(float seconds);
    void OnDestroy() override;

    eng::Camera* GetScreenCamera() const { return screenCamera.get(); }
    eng::CanvasScaler* GetCanvasScaler() const { return canvasScaler.get(); }
    eng::Texture* GetLiveTexture() const;
    eng::RenderTexture* GetRenderTexture() const { return renderTexture.get(); }

    std::string TypeName() const override { return "CutsceneScreen"; }

    eng::Ref<eng::Camera> screenCamera;
    eng::Ref<eng::CanvasScaler> canvasScaler;
    eng::Ref<eng::RawImage> liveImage;
    eng::Ref<eng::Graphic> backdrop;
    eng::Ref<eng::RawImage> snapshotImage;
    eng::Ref<eng::RenderTexture> renderTexture;
};

}  // namespace game

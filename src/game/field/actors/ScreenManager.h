#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/actors/ScreenLayer.h"

namespace eng {
class Camera;
class GameObject;
class Material;
class RenderTexture;
class Texture2D;
}  // namespace eng

namespace game {

// The world is drawn at low resolutions that divide the 1080-pixel reference height and shown scaled up on
// one full-screen composite material. The screen manager owns that arrangement: five screen layers (render
// textures the cameras of CameraManager::LayerCameraTable draw into), the reference aspect (4:3, 16:9 or
// 21:9) chosen from the window's shape, the letterbox and pillarbox ranges and the movable horizontal view
// window the composite material shows, and which layer that material shows (the display modes).
//
// The ranges and the pixel step are written through ScreenEffect, which holds the same material; the layer
// textures are set on the material directly (ScreenEffect's main texture is the shown layer, its second
// texture the full-resolution layer 0). One lazily created instance; main thread only. A layer id outside
// 0-4 is an IndexOutOfRangeException.
class ScreenManager {
public:
    static constexpr int kLayerCount = 5;
    static constexpr float kReferenceHeight = 1080.0f;
    // The layer the composite material shows until a display mode chooses another.
    static constexpr std::int32_t kInitialLayer = 1;

    // The reference aspects, narrowest first: (4, 3), (16, 9), (21, 9).
    static const std::array<eng::Vector2, 3>& ReferenceAspects();
    // The layer textures' names, by layer id.
    static const std::array<const char*, kLayerCount>& LayerNames();

    static ScreenManager& Instance();
    // Whether Instance() has made the manager (it is made on first use).
    static bool HasInstance();

    // --- Layers and display modes ---
    eng::Vector2 GetLayerSize(std::int32_t layer) const;
    eng::RenderTexture* GetLayerTexture(std::int32_t layer) const;
    std::int32_t GetLayerDivisor(std::int32_t layer) const;
    float GetLayerScale(std::int32_t layer) const;
    std::int32_t GetCurrentLayer() const { return currentLayer_; }
    // Points the camera at the layer's texture and answers the texture it drew into before; null when it had
    // none or already drew into this one (then nothing changes). A null camera is a NullReferenceException.
    eng::RenderTexture* AssignLayerTexture(std::int32_t layer, eng::Camera* camera);
    // Zooms the layer by a whole-number ratio of the 1080-pixel reference: the camera's orthographic size
    // becomes 540 x k or 540 / k for a whole k nearest the scale, and when that changes the camera and the
    // layer get a new texture of twice that height (the old one is destroyed, the layer's other cameras are
    // moved over). The callback, when given, gets the camera's texture in every case. A scale of 0 or below
    // is an ArgumentException naming it, before anything is stored; a null camera, or one without a target
    // texture, is a NullReferenceException.
    void SetLayerScale(std::int32_t layer, eng::Camera* camera, float scale,
                       const std::function<void(eng::RenderTexture*)>& callback = nullptr);
    // Clears the layer's texture to transparent black, colour and depth.
    void ClearLayer(std::int32_t layer);
    // The texture scale and offset of the shown layer on the composite material.
    void SetCompositeTextureTransform(const eng::Vector2& scale, const eng::Vector2& offset);
    // Shows the layer on the composite material (NullReferenceException while none is attached), re-applies
    // the smoothing option so the newly bound texture follows it, and sets the pixel step of the layer.
    // Nothing happens when the layer is already shown, its texture is still bound and `force` is false.
    void SelectLayer(std::int32_t layer, bool force);
    // Binds the current layer again: brings back the live layer after a frozen frame or a rebuild.
    void RebindCurrentLayer() { SelectLayer(currentLayer_, true); }
    // Display mode 0 (false) shows layer 1 with camera entries 0 and 12; mode 1 (true) shows layer 2 with
    // entries 0, 10 and 11. Both switch the battle cameras 4-9 off.
    void SetDisplayMode(bool mode, bool force);
    // The battle view: layer 3 with camera entries 4-9, the field cameras off.
    void SetDisplayModeDefault();
    // Deactivates camera entries 0, 12, 10 and 11, in this order.
    static void HideFieldCameras();
    // Attaches the material (the same one ScreenEffect holds), binds layer 0 to it and sends the letterbox
    // and view ranges.
    void SetCompositeMaterial(eng::Material* material);
    eng::Material* GetCompositeMaterial() const { return compositeMaterial_.get(); }

    // --- Screen geometry ---
    // The screen size in pixels, except that a screen narrower than 4:3 counts as 16:9 of its width; sets the
    // narrow flag.
    eng::Vector2 GetEffectiveScreenSize();
    // Takes the effective size, chooses the narrowest reference aspect at least as wide as the screen (21:9
    // for anything wider) and rebuilds the layers.
    void UpdateReferenceSize();
    // Five new layer textures, every scale back to 1; the old textures are left to the cameras' retargeting.
    void BuildLayers();
    // Sends the vertical (letterbox) and then the horizontal (pillarbox) visible range.
    void UpdateLetterbox();
    // Recomputes the view window from the reference width and sends it.
    void UpdateViewBounds();
    // Re-derives everything when the effective size or the narrow flag changed; true when neither did.
    bool RefreshIfScreenChanged();

    eng::Vector2 GetScreenSize() const { return screenSize_; }
    // The stored screen width over its height; 0 before a size is stored.
    float GetAspect() const { return screenSize_.y > 0.0f ? screenSize_.x / screenSize_.y : 0.0f; }
    eng::Vector2 GetReferenceAspectSize() const { return referenceAspect_; }
    float GetReferenceAspect() const { return referenceAspect_.x / referenceAspect_.y; }
    float GetReferenceWidth() const;
    eng::Vector2 GetReferenceSize() const;
    bool IsNarrow() const { return narrow_; }
    float GetViewLeftPixels() const;
    float GetViewOffsetPixels() const;
    // The fraction of the screen width one side bar covers; 0 without bars.
    float GetPillarboxFraction() const;
    static bool IsNarrowerThan4x3();
    static bool IsWiderThan21x9();

    // --- Coordinates ---
    // One axis from the screen to the reference picture: the side bars are taken off and the result kept on
    // the picture; the reverse puts them back.
    static float ScreenToReference(float value, float reference, float actual);
    static float ReferenceToScreen(float value, float reference, float actual);
    // A screen pixel to the layer's pixels, through the view window's offset; and back.
    eng::Vector2 ToLayerPosition(const eng::Vector2& screenPosition, std::int32_t layer) const;
    eng::Vector2 LayerToScreenPosition(const eng::Vector2& layerPosition, std::int32_t layer) const;

    // --- Capture ---
    // A 16:9 picture of the shown layer around the focus, at the field layer's resolution (320 x 180 on a
    // 16:9 screen; a layer of another divisor is reduced first). The caller owns the texture. Camera entry 0
    // must exist (NullReferenceException).
    eng::Texture2D* CaptureScreen();
    // Renders camera entry 21 once into a new texture the size of the visible picture, shows it in place of
    // the current layer and returns it; the live layer comes back with RebindCurrentLayer.
    eng::RenderTexture* CaptureFrozenFrame(const std::string& name);

    // --- Battle overlay ---
    // The battle overlay holder's object: what the battle shows over its picture (the live camera backdrop
    // is placed against it). Made on first use, hidden, kept across scene loads; made again once destroyed.
    eng::GameObject* GetOverlayObject();
    // Shows or hides the holder and keeps whether it is shown.
    void SetOverlayVisible(bool visible);
    bool IsOverlayVisible() const { return overlayVisible_; }

    // --- View window ---
    // Sends the current window, shifted by its offset and kept within 0-1.
    void ApplyView();
    // Sets the current window aside (unless one is set aside already) and centres it; sends it.
    void SaveView();
    // Brings back the window set aside, when there is one; sends the current window in every case.
    void ApplyPendingView();
    const ViewState& GetView() const { return view_; }
    // Keeps the world x in sight: shifts the window (when it is narrower than the picture) so that the point
    // seen through camera entry 0 stays `edge` pixels inside it.
    void SetFocusX(float x);
    // The window shift that keeps the focus point in sight, as a fraction of the view width.
    float ComputeFocusShift(std::optional<float> margin, std::optional<float> aspect, float edge) const;

private:
    ScreenManager();
    const ScreenLayer& Layer(std::int32_t layer) const;

    eng::Vector2 screenSize_;
    eng::Vector2 referenceAspect_;
    bool narrow_ = false;
    ViewState view_;
    std::array<ScreenLayer, kLayerCount> layers_;
    std::int32_t currentLayer_ = kInitialLayer;
    eng::Ref<eng::Material> compositeMaterial_;
    eng::Ref<eng::GameObject> overlayObject_;
    bool overlayVisible_ = false;
};

}  // namespace game

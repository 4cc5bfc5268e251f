#pragma once

namespace eng {
class Texture;
}

namespace game {

// The battle stage picture behind a battle of scene set B, as the backdrop battle controller switches it: the
// stage actor with its material and render target, the anchor of the live camera display, and the cameras
// that draw them. The battle's stage fills it in; without one the controller switches nothing visible.
class BackdropStage {
public:
    virtual ~BackdropStage() = default;
    // Keeps the stage material's texture (and finds the stage picture's transform) before any backdrop.
    virtual void CaptureOriginalTexture() = 0;
    // The stage actor hidden (a live backdrop shows instead) or prepared and shown.
    virtual void ShowStageActor(bool shown) = 0;
    // The live backdrop's set-up (after ClearBackdropAnchor): the stage camera's component switched off.
    virtual void PrepareLiveBackdrop() = 0;
    // Back to the stage picture: the stage material and target, the cameras, the original texture with the
    // picture's rotation and scale reset, the actor's behaviour on again.
    virtual void UseStagePicture() = 0;
    // The camera image on the stage material and the second material.
    virtual void SetBackdropTexture(eng::Texture* texture) = 0;
    // Destroys every child of the live display's anchor, last first.
    virtual void ClearBackdropAnchor() = 0;
};

}  // namespace game

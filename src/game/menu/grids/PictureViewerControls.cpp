/*
 * Opens, drives and closes a picture that can be panned and zoomed. Setup wires the zoom view and
 * leaves everything hidden, Open hands over a picture and sets active_, and Update reads the keys
 * only while that flag is on. The zoom view calls back into ShowGuideA or ShowGuideB, which
 * rewrite the key guide for the next zoom action.
 */
#include "game/menu/grids/PictureViewerControls.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/menu/grids/GalleryGuideRequest.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// The guide's zoom entry: what action 1 does next from the zoomed-in view and from the zoomed-out one.
constexpr std::int32_t kZoomOutGuide = 229;
constexpr std::int32_t kZoomInGuide = 228;
constexpr std::int32_t kConfirmGuide = MessageKeys::CatalogueGuidePage;

}  // namespace

void PictureViewerControls::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void PictureViewerControls::Setup(IMapIconSource* iconSource, std::function<void()> closeAction) {
    if (guideBar)
        guideBar->Clear();
    // Both callbacks capture this object by plain pointer, so the zoom view must not call them
    // once it is gone.
    if (zoomView)
        zoomView->Init(
            iconSource, [this] { ShowGuideA(); }, [this] { ShowGuideB(); });
    closeAction_ = std::move(closeAction);
    SetZoomViewShown(false);
    gameObject()->SetActive(false);
    active_ = false;
}

void PictureViewerControls::Open(eng::Texture2D* picture, const eng::Vector2& centre,
                                 const eng::Vector2& facing, MapViewWidget::Entries entries) {
    SetZoomViewShown(true);
    if (zoomView)
        zoomView->SetMap(picture, centre, facing, std::move(entries));
    gameObject()->SetActive(true);
    active_ = true;
}

void PictureViewerControls::Update() {
    if (!active_ || !InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    // Each held direction adds its step, so opposite keys held together leave the picture where it is.
    eng::Vector2 pan{};
    if (input.IsHeld(InputAction::FromSlot(7)))
        pan.x -= kPanStep;
    if (input.IsHeld(InputAction::FromSlot(8)))
        pan.x += kPanStep;
    if (input.IsHeld(InputAction::FromSlot(5)))
        pan.y += kPanStep;
    if (input.IsHeld(InputAction::FromSlot(6)))
        pan.y -= kPanStep;
    // Holding slots 7 and 5 moves by (-kPanStep, +kPanStep); a zero sum sends nothing to the zoom
    // view.
    if (zoomView && (pan.x != 0.0f || pan.y != 0.0f)) {
        zoomView->Move(pan);
        zoomView->CommitMove();
    }
    // Panning has already been applied this frame. Of the presses only one acts: closing beats
    // zooming, and zooming beats confirming.
    if (input.IsInput(InputAction::FromSlot(2)) || input.IsInput(InputAction::FromSlot(4))) {
        PlaySe(CommonSe::Cancel);
        Close();
    } else if (input.IsInput(InputAction::FromSlot(1))) {
        if (zoomView)
            zoomView->ToggleZoom();
    } else if (input.IsInput(InputAction::FromSlot(3))) {
        ConfirmAndClose();
    }
}

void PictureViewerControls::ConfirmAndClose() {
    PlaySe(CommonSe::Confirm);
    // Runs before Close, so the owner's action still finds the view open. The cancel keys go
    // straight to Close and do not run it.
    if (closeAction_)
        closeAction_();
    Close();
}

// Keeps closeAction_ and the zoom view, so Open can follow again without another Setup.
void PictureViewerControls::Close() {
    SetZoomViewShown(false);
    gameObject()->SetActive(false);
    active_ = false;
}

void PictureViewerControls::Release() {
    // The materials go first, while the reference is still there. Afterwards the null tests make
    // the other methods skip the zoom view.
    if (zoomView)
        zoomView->ReleaseMaterials();
    zoomView = nullptr;
}

void PictureViewerControls::ShowGuideA() {
    ShowGuide(kZoomOutGuide);
}

void PictureViewerControls::ShowGuideB() {
    ShowGuide(kZoomInGuide);
}

void PictureViewerControls::ShowGuide(std::int32_t zoomKey) {
    if (!guideBar)
        return;
    // The whole guide is replaced each time; only the zoom entry differs between the two callers.
    guideBar->SetEntries({GalleryGuideRequest(MessageKeys::Back, 0, {2, 4}),
                          GalleryGuideRequest(MessageKeys::GuideScroll, 1, {5, 6, 7, 8}),
                          GalleryGuideRequest(zoomKey, 0, {1}), GalleryGuideRequest(kConfirmGuide, 0, {3})});
}

void PictureViewerControls::SetZoomViewShown(bool shown) {
    // When the zoom view sits on this same object, Open and Close already switch that object, so
    // it is left alone here.
    if (zoomView && zoomView->gameObject() != gameObject())
        zoomView->gameObject()->SetActive(shown);
}

}  // namespace game

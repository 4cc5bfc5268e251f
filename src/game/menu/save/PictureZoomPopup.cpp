/*
 * Shows a picture in a map viewer that can be zoomed, dragged, and then decided on or cancelled.
 * SetUp wires the buttons, drag area and viewer callbacks and leaves the popup closed; Open then
 * hands over a picture and activates the object. Drag events become world positions and are passed
 * on as scaled offsets from where the press began. Decide, Cancel and Close all end in
 * ClearAndClose.
 */
#include "game/menu/save/PictureZoomPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/mapview/MapViewWidget.h"
#include "game/system/input/PointerInput.h"
#include "game/system/input/PointerState.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/PressHoldEvents.h"

namespace game {

namespace {

std::string ZoomPopupText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(MessageKeys::At(place))
                                       : std::string();
}

}  // namespace

// Meant to run once per popup: AddListener adds to what is there, so a second call would make one
// press zoom or drag twice.
void PictureZoomPopup::SetUp(IMapIconSource* frame, Action onDecide) {
    onDecide_ = std::move(onDecide);
    if (MapViewWidget* view = viewer.get(); eng::Alive(view))
        view->Init(
            frame, [this] { ShowZoomedIn(); }, [this] { ShowZoomedOut(); });
    if (eng::Button* button = zoomInButton.button.get(); eng::Alive(button))
        button->onClick.AddListener([this] {
            // Checked at the press and not only here, since Dispose sets viewer to null while the
            // listener stays on the button.
            if (viewer)
                viewer->ZoomIn();
        });
    if (eng::Button* button = zoomOutButton.button.get(); eng::Alive(button))
        button->onClick.AddListener([this] {
            if (viewer)
                viewer->ZoomOut();
        });
    if (closeButton)
        closeButton->Bind(ZoomPopupText(MessageKeys::Back), [this] { Cancel(); });
    if (decideButton)
        decideButton->Bind(ZoomPopupText(kDecideKey), [this] { Decide(); });
    if (PressHoldEvents* area = dragArea.get(); eng::Alive(area)) {
        area->pressed.AddListener([this] { BeginDrag(); });
        area->held.AddListener([this] { Drag(); });
        area->released.AddListener([this] { EndDrag(); });
    }
    ClearAndClose();
}

void PictureZoomPopup::Open(eng::Texture2D* texture, eng::Vector2 offset, eng::Vector2 frameValue,
                            Markers markers) {
    // The picture is set before the object is activated, so the popup does not appear with an
    // empty viewer.
    if (MapViewWidget* view = viewer.get(); eng::Alive(view))
        view->SetMap(texture, offset, frameValue, std::move(markers));
    UiExtensions::SetObjectActive(gameObject(), true);
    isOpen_ = true;
}

void PictureZoomPopup::Decide() {
    PlaySe(kDecideSound);
    // Runs before ClearAndClose, so the callback still finds the popup open with its picture. The
    // callback is kept for the next opening.
    if (onDecide_)
        onDecide_();
    ClearAndClose();
}

void PictureZoomPopup::Cancel() {
    PlaySe(kCancelSound);
    ClearAndClose();
}

void PictureZoomPopup::Close() {
    ClearAndClose();
}

void PictureZoomPopup::ClearAndClose() {
    if (MapViewWidget* view = viewer.get(); eng::Alive(view))
        view->ClearPicture();
    UiExtensions::SetObjectActive(gameObject(), false);
    isOpen_ = false;
}

// Switches the button and recolours its image and label together, so a disabled zoom direction is
// also dimmed. Missing parts are skipped one by one.
void PictureZoomPopup::SetZoomButton(const ZoomButtonPart& part, bool enabled) {
    if (eng::Button* button = part.button.get(); eng::Alive(button))
        button->set_enabled(enabled);
    const eng::Color colour =
        UiColorTable::GetColor(enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed);
    for (eng::Graphic* graphic : {part.image.get(), part.label.get()})
        if (eng::Alive(graphic))
            graphic->set_color(colour);
}

// The viewer reports its zoom here, and just the opposite direction stays usable.
void PictureZoomPopup::ShowZoomedIn() {
    SetZoomButton(zoomInButton, false);
    SetZoomButton(zoomOutButton, true);
}

void PictureZoomPopup::ShowZoomedOut() {
    SetZoomButton(zoomInButton, true);
    SetZoomButton(zoomOutButton, false);
}

void PictureZoomPopup::BeginDrag() {
    if (const std::optional<eng::Vector2> at = PointerWorldPosition())
        dragStart_ = *at;
}

// The offset is measured from the press, not from the previous call, as dragStart_ stays fixed
// during the drag. A press at (10, 5) and a pointer at (13, 9) give (3, 4). Without a pointer
// position the update is skipped.
void PictureZoomPopup::Drag() {
    if (const std::optional<eng::Vector2> at = PointerWorldPosition())
        DragBy({at->x - dragStart_.x, at->y - dragStart_.y});
}

void PictureZoomPopup::EndDrag() {
    dragStart_ = {0.0f, 0.0f};
    if (MapViewWidget* view = viewer.get(); eng::Alive(view))
        view->CommitMove();
}

void PictureZoomPopup::DragBy(eng::Vector2 delta) {
    MapViewWidget* view = viewer.get();
    if (!eng::Alive(view))
        return;
    // The drag is scaled to the current zoom: with a factor of 0.5 an offset of (4, 2) moves the
    // picture by (2, 1).
    const float factor =
        (view->IsZoomedIn() ? MapViewWidget::kZoomIn : MapViewWidget::kZoomOut) / MapViewWidget::kMoveDivisor;
    view->Move({delta.x * factor, delta.y * factor});
}

void PictureZoomPopup::Dispose() {
    // Materials are released while the viewer can still be reached; once the reference is dropped,
    // the other methods skip it.
    if (MapViewWidget* view = viewer.get(); eng::Alive(view))
        view->ReleaseMaterials();
    viewer = nullptr;
}

// Gives no value only when pointer 0 cannot be read. Without the screen manager or a usable camera
// it falls back to the raw screen position, so dragging still works, but in screen units.
std::optional<eng::Vector2> PictureZoomPopup::PointerWorldPosition() const {
    if (!PointerInput::HasInstance())
        return std::nullopt;
    std::shared_ptr<PointerState> pointer;
    if (!PointerInput::Instance()->TryGetPointer(0, pointer) || pointer == nullptr)
        return std::nullopt;
    const eng::Vector2 screen = pointer->position();
    if (!ScreenManager::HasInstance() || !CameraManager::HasInstance())
        return screen;
    const eng::Ref<CameraManager>& cameras = CameraManager::Instance();
    if (cameras == nullptr || cameras->cameras.empty() || !cameras->GetCamera00())
        return screen;
    const eng::Vector2 layer = ScreenManager::Instance().ToLayerPosition(screen, 1);
    const eng::Vector3 world = cameras->GetCamera00()->ScreenToWorldPoint({layer.x, layer.y, 0.0f});
    return eng::Vector2{world.x, world.y};
}

void PictureZoomPopup::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game

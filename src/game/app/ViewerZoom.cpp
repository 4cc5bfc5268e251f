// The picture zoom viewer of the host's --viewer: the zoom popup over a gallery picture (the sample
// gallery's first place), its map view framed in the middle of the canvas with its drag area over it and the
// two zoom buttons, decide and close under it.
#include <exception>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/app/SampleGallery.h"
#include "game/app/UiChild.h"
#include "game/app/ViewerOpeners.h"
#include "game/app/ViewerParts.h"
#include "game/app/ViewerScreens.h"
#include "game/core/log/Log.h"
#include "game/field/mapview/MapViewParts.h"
#include "game/field/mapview/MapViewWidget.h"
#include "game/menu/save/PictureZoomPopup.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/PressHoldEvents.h"

namespace game {

namespace {

// The zoom popup with its sounds noted, and one log line of the viewer's state whenever its zoom or its
// scroll changed (the zoom buttons and the drag play no sound, so the host's sound lines miss them).
class ViewerZoomPopup : public SoundNoted<PictureZoomPopup> {
public:
    void Update() override {
        const MapViewWidget* view = viewer.get();
        if (view == nullptr || !holder)
            return;
        const eng::Vector2 scroll = view->Scroll();
        const eng::Vector2 pending = view->PendingMove();
        const std::string state = fmt::format("{} {:.2f} {:.2f} {:.2f} {:.2f}", view->IsZoomedIn(), scroll.x,
                                              scroll.y, pending.x, pending.y);
        if (state == lastState_)
            return;
        lastState_ = state;
        Log::Instance().Write(LogLevel::General, fmt::format("Viewer {}", holder->Describe()));
    }

    std::string TypeName() const override { return "ViewerZoomPopup"; }

private:
    std::string lastState_;
};

// The popup's frame on the reference canvas: the picture's view, 800 by 600, above the row of buttons.
constexpr float kViewY = 40.0f;
constexpr float kViewWidth = 800.0f;
constexpr float kViewHeight = 600.0f;
constexpr float kButtonY = -340.0f;
// The frame's edge strips: the base texture and one mask texture per edge (top, left, right, bottom).
constexpr int kEdgeBaseSide = 8;
constexpr int kEdgeLength = 16;
constexpr int kEdgeDepth = 4;

ZoomButtonPart BuildZoomButton(eng::GameObject* parent, const char* name, float x) {
    ZoomButtonPart part;
    part.button = ViewerButton(parent, name, x, kButtonY);
    part.image = part.button->gameObject()->GetComponent<eng::Image>();
    part.label = ViewerText(part.button->gameObject(), "Label", 0.0f, 0.0f);
    return part;
}

// The map view with its parts: the picture, the marker and player layers and the four edge strips.
MapViewWidget* BuildPictureView(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "Viewer");
    PlaceUiObject(object, 0.0f, kViewY, kViewWidth, kViewHeight);
    auto* parts = object->AddComponent<MapViewParts>();
    eng::GameObject* picture = UiChild(object, "Picture");
    PlaceUiObject(picture, 0.0f, 0.0f, kViewWidth, kViewHeight);
    parts->mapImage = picture->AddComponent<eng::RawImage>();
    parts->mapImage->set_raycastTarget(false);
    parts->markerLayer = UiChild(object, "Markers")->transform();
    parts->playerLayer = UiChild(object, "Player")->transform();
    // The marker the widget copies for the player's place: a picture has none to show, so it is bare.
    eng::GameObject* marker = UiChild(object, "MarkerTemplate");
    marker->SetActive(false);
    parts->markerPrefab = marker;
    auto* view = object->AddComponent<MapViewWidget>();
    view->parts = parts;
    view->edgeBaseTexture = eng::Texture2D::Create(kEdgeBaseSide, kEdgeBaseSide, "ZoomEdgeBase");
    view->maskTexture = eng::Texture2D::Create(kEdgeBaseSide, kEdgeBaseSide, "ZoomMask");
    for (const char* edge : {"Top", "Left", "Right", "Bottom"}) {
        auto* strip = UiChild(object, fmt::format("Edge{}", edge))->AddComponent<eng::Image>();
        strip->set_raycastTarget(false);
        parts->edgeImages.emplace_back(strip);
        view->edgeTextures.emplace_back(eng::Texture2D::Create(kEdgeLength, kEdgeDepth, "ZoomEdge"));
    }
    return view;
}

std::string ButtonState(const ZoomButtonPart& part) {
    return part.button && part.button->enabled() ? "on" : "off";
}

}  // namespace

bool OpenZoomViewer(ViewerHost& host, eng::GameObject* root, std::string& problem) {
    eng::Sprite* sprite = nullptr;
    std::string pictureName;
    try {
        const std::optional<SampleGallery> gallery = SampleGallery::Load();
        if (!gallery || gallery->places.empty()) {
            problem = fmt::format("the gallery {} lists no place picture to zoom", SampleGallery::kAddress);
            return false;
        }
        pictureName = gallery->places.front().picture;
        sprite = SampleGallery::LoadPicture(pictureName);
    } catch (const std::exception& error) {
        problem = error.what();
        return false;
    }
    if (sprite == nullptr) {
        problem =
            fmt::format("the gallery picture {}{} is missing", SampleGallery::kPictureFolder, pictureName);
        return false;
    }
    ViewerHost* holder = &host;
    eng::GameObject* object = UiChild(root, "Zoom");
    PlaceUiObject(object, 0.0f, 0.0f, kViewWidth + 200.0f, kViewHeight + 300.0f);
    auto* popup = object->AddComponent<ViewerZoomPopup>();
    popup->holder = holder;
    popup->viewer = BuildPictureView(object);
    // The drag area lies over the picture, under nothing else.
    eng::GameObject* area = UiChild(object, "DragArea");
    PlaceUiObject(area, 0.0f, kViewY, kViewWidth, kViewHeight);
    area->AddComponent<eng::Image>();
    popup->dragArea = area->AddComponent<PressHoldEvents>();
    popup->zoomInButton = BuildZoomButton(object, "ZoomIn", -300.0f);
    popup->zoomOutButton = BuildZoomButton(object, "ZoomOut", -100.0f);
    popup->decideButton = ViewerLabeledButton(object, "Decide", 100.0f, kButtonY);
    popup->closeButton = ViewerLabeledButton(object, "Close", 300.0f, kButtonY);
    eng::Ref<PictureZoomPopup> zoom = popup;
    host.describe = [holder, zoom, pictureName] {
        if (!zoom)
            return std::string("no screen");
        const MapViewWidget* view = zoom->viewer.get();
        const eng::Vector2 scroll = view != nullptr ? view->Scroll() : eng::Vector2{};
        const eng::Vector2 pending = view != nullptr ? view->PendingMove() : eng::Vector2{};
        return fmt::format(
            "zoom: \"{}\" {}, zoomed {}, zoom in {}, zoom out {}, scroll ({:.2f}, {:.2f}) moving by ({:.2f}, "
            "{:.2f}), "
            "decided {}",
            pictureName, zoom->isOpen() ? "open" : "closed",
            view != nullptr && view->IsZoomedIn() ? "in" : "out", ButtonState(zoom->zoomInButton),
            ButtonState(zoom->zoomOutButton), scroll.x, scroll.y, pending.x, pending.y,
            holder->DecidedText());
    };
    host.disposers.emplace_back([zoom] {
        if (zoom)
            zoom->Dispose();
    });
    popup->SetUp(nullptr, [holder, pictureName] { holder->decided.push_back(pictureName); });
    // The engine keeps no pixels: the picture's texture is one of the sprite's size, the popup's to clear.
    const eng::Rect rect = sprite->rect();
    eng::Object::Destroy(sprite);
    eng::Texture2D* texture =
        eng::Texture2D::Create(static_cast<int>(rect.width), static_cast<int>(rect.height), pictureName);
    popup->Open(texture, {0.0f, 0.0f}, {0.0f, 1.0f}, nullptr);
    return true;
}

}  // namespace game

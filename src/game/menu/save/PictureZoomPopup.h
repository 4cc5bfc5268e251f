#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Button;
class Graphic;
class Texture2D;
}  // namespace eng

namespace game {

class IMapIconSource;
class LabeledButton;
class MapViewWidget;
class PressHoldEvents;
struct MapViewObjectEntry;

// A zoom button: the button, its picture and its label, greyed together while it is disabled.
struct ZoomButtonPart {
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Graphic> image;
    eng::Ref<eng::Graphic> label;
};

// One picture in a framed viewer: zoom in and out (the button of the zoom in use greyed and disabled),
// dragging by pointer over the drag area (its press begins a drag, its hold drags, its release ends it),
// decide (sound 2 and the caller's action) and close (sound 902). The viewing itself is the map view
// widget's. Main thread only.
class PictureZoomPopup : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;
    using Markers = std::shared_ptr<std::vector<MapViewObjectEntry>>;

    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kCancelSound = 902;
    static constexpr std::int32_t kDecideKey = 479;

    eng::Ref<PressHoldEvents> dragArea;
    ZoomButtonPart zoomInButton;
    ZoomButtonPart zoomOutButton;
    eng::Ref<LabeledButton> closeButton;
    eng::Ref<LabeledButton> decideButton;
    eng::Ref<MapViewWidget> viewer;

    // The viewer set up with the zoom reports, the buttons bound and labelled, the drag area's three events
    // bound to the drag; cleared and closed.
    void SetUp(IMapIconSource* frame, Action onDecide);
    // The picture shown (the viewer picks the zoom) and the popup opened.
    void Open(eng::Texture2D* texture, eng::Vector2 offset, eng::Vector2 frameValue, Markers markers);
    void Decide();
    void Cancel();
    // Cleared and closed without a sound or the action.
    void Close();
    void ShowZoomedIn();
    void ShowZoomedOut();
    // The pointer's drag: its start, each move (the world distance from the start, scaled to the zoom, as
    // the viewer's pending move) and its end (the move kept).
    void BeginDrag();
    void Drag();
    void EndDrag();
    void Dispose();

    bool isOpen() const { return isOpen_; }
    eng::Vector2 dragStart() const { return dragStart_; }

    std::string TypeName() const override { return "PictureZoomPopup"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // Pointer 0 in world coordinates of the main view's camera; none without a pointer.
    virtual std::optional<eng::Vector2> PointerWorldPosition() const;
    // The viewer moved by a drag's world distance: scaled by 4/6 zoomed in and 2/6 zoomed out.
    virtual void DragBy(eng::Vector2 delta);

private:
    void ClearAndClose();
    static void SetZoomButton(const ZoomButtonPart& part, bool enabled);

    eng::Vector2 dragStart_{0.0f, 0.0f};
    Action onDecide_;
    bool isOpen_ = false;
};

}  // namespace game

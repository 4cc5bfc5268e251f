#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/mapview/MapViewWidget.h"

namespace eng {
class Texture2D;
}

namespace game {

class IMapIconSource;
class KeyGuideBar;

// The input and key guide of a full-screen picture viewer over a zoom view: while open the four directions
// pan the picture 5 units a frame (opposite keys cancel), action 1 toggles the zoom and the guide's zoom
// entry follows it, cancel (2) or action 4 closes with 902, and action 3 plays 2, runs the host's close
// action and closes. Its own object is shown exactly while it is open; closed, it reads nothing. Main thread
// only.
class PictureViewerControls : public eng::MonoBehaviour {
public:
    static constexpr float kPanStep = 5.0f;

    // Prefab settings.
    eng::Ref<MapViewWidget> zoomView;
    eng::Ref<KeyGuideBar> guideBar;

    // Once, before the first Open: the zoom view's set-up with this viewer's two guide layouts, the close
    // action kept for action 3; leaves the viewer closed.
    void Setup(IMapIconSource* iconSource, std::function<void()> closeAction);
    // Shows the picture (the zoom view picks its starting zoom and the matching guide) and opens the viewer.
    void Open(eng::Texture2D* picture, const eng::Vector2& centre, const eng::Vector2& facing,
              MapViewWidget::Entries entries);
    // The per-frame step; the engine runs it each frame while the viewer's object is shown, so its owner
    // does not step it again.
    void Update() override;
    void ConfirmAndClose();
    void Close();
    void Release();

    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    // The guide with the zoom entry of the zoomed-in view (A) and of the zoomed-out view (B).
    void ShowGuideA();
    void ShowGuideB();

    std::string TypeName() const override { return "PictureViewerControls"; }

protected:
    // A sound effect of the sound manager (nothing without one).
    virtual void PlaySe(std::int32_t id);

private:
    void ShowGuide(std::int32_t zoomKey);
    void SetZoomViewShown(bool shown);

    std::function<void()> closeAction_;
    bool active_ = false;
};

}  // namespace game

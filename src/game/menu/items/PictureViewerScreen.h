#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/scenes/GalleryModeScreen.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class LabeledButton;
class PicturePager;

// The pointer-driven gallery's viewer (the gallery set's state 2): one picture at a time with its title, the
// pager's arrows, a back button, and a button that hides and shows the controls (the back button and the two
// decorations). It opens on the cache's current picture; back raises `back`, which the set's controller
// turns into the fade to the list. Every part is optional. Main thread only.
class PictureViewerScreen : public eng::MonoBehaviour, public GalleryModeScreen {
public:
    // Prefab settings.
    eng::Ref<LabeledButton> backButton;
    std::array<eng::Ref<eng::GameObject>, 2> decorations;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Button> toggleButton;
    eng::Ref<PicturePager> pager;

    // The view reset, the buttons bound, the pager set up with the title as its picture callback.
    void Init() override;
    // The controls shown, the pager on the cache's current picture, its title.
    void Open() override;
    void Hide() override;
    // Clicks come from the screen's buttons: nothing to do each frame.
    void Frame() override {}
    void Setup();
    void SetTitle(std::int32_t id);
    // The back button and the decorations shown or hidden (the flag is not stored).
    void SetControlsVisible(bool visible);
    void OnToggleControls();
    void OnBack();

    bool controlsVisible() const { return controlsVisible_; }

    std::string TypeName() const override { return "PictureViewerScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    bool controlsVisible_ = true;
    bool takingPicks_ = false;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/system/scenes/GalleryModeScreen.h"

namespace game {

class GalleryPager;
class KeyGuideBar;

// The gallery's viewer: one picture at a time with its record's name as the title, the pager's arrows and
// a key guide whose page entry follows the pages that can be turned to. Decide hides or shows the overlay
// (title and decorations; the arrows come back by the page's state), cancel plays 902 and is the screen's
// `back` pick (the controller's close). Input is read only while the screen is revealed after a fade. Main
// thread only.
class GalleryViewerScreen : public eng::MonoBehaviour, public GalleryModeScreen {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> partsRoot;
    eng::Ref<eng::Text> titleLabel;
    std::vector<eng::Ref<eng::GameObject>> overlayParts;
    eng::Ref<KeyGuideBar> guideBar;
    eng::Ref<GalleryPager> pager;

    void Init() override;
    // Shows the page of the gallery cache's current value (a record id) and its title.
    void Open() override;
    void Frame() override;
    void Hide() override;

    // The name text of the picture record (empty for an unknown one).
    static std::string RecordName(std::int32_t recordId);

    bool overlayShown() const { return overlayShown_; }
    std::int32_t guideState() const { return guideState_; }

    std::string TypeName() const override { return "GalleryViewerScreen"; }

protected:
    // A sound effect of the sound manager (nothing without one).
    virtual void PlaySe(std::int32_t id);

private:
    void OnPageShown(std::int32_t recordId);
    void SetOverlayVisible(bool visible);
    void BuildGuide();
    void UpdatePageGuide(std::int32_t arrowState);

    bool overlayShown_ = true;
    std::int32_t guideState_ = 0;
};

}  // namespace game

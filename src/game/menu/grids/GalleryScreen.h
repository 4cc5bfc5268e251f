#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/system/scenes/GalleryModeScreen.h"

namespace game {

class GalleryGridPanel;
class KeyGuideBar;

namespace grids {

// The gallery's list screen: its title and subtitle, the logo of the configured language, the two-column
// grid of every picture and the key guide (page, select, decide, back). The grid's decide and cancel are
// the screen's picks. Main thread only.
class GalleryScreen : public eng::MonoBehaviour, public GalleryModeScreen {
public:
    static constexpr const char* kLogoGroup = "gallery_screen";
    static constexpr const char* kLogoPrefix = "gallery_logo";
    static constexpr const char* kLogoSuffixA = "_a";
    static constexpr const char* kLogoSuffixB = "_b";

    // Prefab settings.
    eng::Ref<eng::Text> titleLabel;
    eng::Ref<eng::Text> subtitleLabel;
    eng::Ref<eng::Image> logo;
    eng::Ref<KeyGuideBar> guideBar;
    eng::Ref<GalleryGridPanel> grid;

    // Empties the labels, shows the texts, sets the grid up, shows the logo and builds the guide.
    void Init() override;
    // Shows the screen and puts the grid's cursor on the gallery cache's current value.
    void Open() override;
    void Frame() override;
    void Hide() override;
    void ShowTexts();

    // The logo suffix of a configuration language: none for 1, suffix A for 8 and 9, suffix B for 2 to 7
    // and 10 to 12, none for any other.
    static std::string GetLogoSuffix(std::int32_t language);
    // The logo name of the configured language.
    static std::string LogoName();

    std::string TypeName() const override { return "GalleryScreen"; }

private:
    void ShowLogo();
    void BuildGuide();
};

}  // namespace grids
}  // namespace game

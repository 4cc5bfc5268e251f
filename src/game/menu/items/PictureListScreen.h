#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/scenes/GalleryModeScreen.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class PictureListPanel;

// The pointer-driven gallery's list screen (the gallery set's state 1): two headings, the language's title
// picture and the picture list. Its list's confirm raises `chosen` and its back `back`, which the set's
// controller turns into the fade to the viewer or the leave. Every part is optional. Main thread only.
class PictureListScreen : public eng::MonoBehaviour, public GalleryModeScreen {
public:
    static constexpr const char* kPlaceholderA = "...";
    static constexpr const char* kPlaceholderB = "...";
    // The title picture: the base name and the language's suffix, in the pictures' group.
    static constexpr const char* kLanguagePictureGroup = "ui_system";
    static constexpr const char* kLanguagePictureBase = "gallery_title";
    static constexpr const char* kSuffixA = "_a";
    static constexpr const char* kSuffixB = "_b";
    static constexpr std::int32_t kSecondHeading = 486;

    // Prefab settings.
    eng::Ref<eng::Text> headingA;
    eng::Ref<eng::Text> headingB;
    eng::Ref<eng::Image> languagePicture;
    eng::Ref<PictureListPanel> panel;

    // The headings reset, the list set up, the language picture and the headings' texts.
    void Init() override;
    // Shown; the list's cursor on the cache's current picture.
    void Open() override;
    void Hide() override;
    // Clicks come from the screen's buttons: nothing to do each frame.
    void Frame() override {}
    void RefreshTexts();
    void ApplyLanguagePicture();
    // Languages 8 and 9 the second suffix, 2 to 7 and 10 to 12 the first, any other none.
    static std::string GetLanguageSuffix(std::int32_t languageId);

    std::string TypeName() const override { return "PictureListScreen"; }

private:
    void ResetHeadings();
};

}  // namespace game

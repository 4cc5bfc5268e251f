#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/ui/debug/DebugListPage.h"

namespace eng {
class Button;
class InputField;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class DebugDropdown;
class FontApplier;

// The font check page: the developer picks a language and a font, types a text and measures how wide each
// of its characters renders at each of the page's font sizes; the table goes to the system clipboard and the
// result line confirms. Choosing a language also sets the game's current language. The preview text's
// rectangle follows its text's width through the engine's layout pass, so each measurement waits for the
// end of the frame: a text of n characters takes n × (number of sizes) frames. Main thread only.
class FontCheckPage : public DebugListPage {
public:
    // The language whose texts always take the built-in font entry, whatever font is chosen.
    static constexpr std::int32_t kBuiltinFontLanguage = 10;
    static constexpr std::int32_t kBuiltinFontEntry = 7;
    static constexpr std::array<std::int32_t, 5> kDefaultSizes = {40, 32, 30, 27, 24};
    static constexpr const char* kSeparator = "\t";
    static constexpr const char* kTextChanged = "The text changed: check again";
    static constexpr const char* kWaiting = "Loading the fonts...";
    static constexpr const char* kDone = "Fonts loaded";
    static constexpr const char* kWorking = "Measuring...";
    static constexpr const char* kCompleted = "Copied to the clipboard";
    static constexpr const char* kLanguageLabel = "Language: ";
    static constexpr const char* kFontLabel = "Font: ";

    // The option names: the language ids in order (1 first), the font kinds 0 to 7.
    static std::vector<std::string> LanguageNames();
    static std::vector<std::string> FontKindNames();
    // The font entry a choice shows: the built-in entry for the built-in-font language, else the kind.
    static std::int32_t FontEntryFor(std::int32_t language, std::int32_t fontKind);

    std::vector<std::int32_t> fontSizes{kDefaultSizes.begin(), kDefaultSizes.end()};
    eng::Ref<eng::InputField> textField;
    eng::Ref<DebugDropdown> languageDropdown;
    eng::Ref<DebugDropdown> fontDropdown;
    eng::Ref<eng::Button> checkButton;
    eng::Ref<eng::Text> resultLine;
    // The measured text; its rectangle is read for the width.
    eng::Ref<eng::Text> previewText;
    eng::Ref<eng::RectTransform> previewRect;
    eng::Ref<FontApplier> fontAdapter;

    std::string GetTitle() override { return "Fonts"; }
    // The page's set-up: the text field and preview emptied, both choices filled and set to the current
    // language's option, the check button bound, the preview's rectangle and font adapter taken.
    void Initialize() override;
    void SetShown(bool) override {}

    void OnTextChanged();
    // Sets the game's language to the option's and applies its font once the fonts have loaded again.
    void OnLanguageChosen(std::int32_t index);
    void OnFontChosen(std::int32_t index);
    // Starts a measurement of the text field's text (one more beside a running one).
    void Check();

    // Reloads the fonts, then applies the entry and shows the done text.
    eng::Routine FontRoutine(std::int32_t entry);
    // The measurement: a header of the sizes, one row a character with its width at each size, behind the
    // language and font lines; the report goes to the clipboard.
    eng::Routine MeasureGlyphs(std::string text);
    std::int32_t frameCount() const { return measuredFrames_; }

    std::string TypeName() const override { return "FontCheckPage"; }

private:
    std::int32_t measuredFrames_ = 0;
};

}  // namespace game

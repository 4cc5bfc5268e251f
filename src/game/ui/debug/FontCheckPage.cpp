/*
 * Lets a developer switch language and font and measure a text's characters one at a time in a
 * preview label. A choice in either dropdown becomes a font entry, which FontRoutine hands to the
 * preview's font adapter once the fonts are loaded. A check starts MeasureGlyphs, which reuses
 * that same label for each character and size and builds a tab-separated report. Both run as
 * coroutines and tell their progress through the shared result line, so Initialize must have taken
 * the preview's rectangle and adapter before they start.
 */
#include "game/ui/debug/FontCheckPage.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/fonts/FontReloadRoutine.h"
#include "game/ui/debug/DebugDropdown.h"
#include "game/ui/widgets/FontApplier.h"

namespace game {

std::vector<std::string> FontCheckPage::LanguageNames() {
    std::vector<std::string> names;
    for (std::int32_t id = GameLanguage::kFirst; id <= GameLanguage::kLast; ++id)
        names.push_back(GameLanguage::Name(id));
    return names;
}

std::vector<std::string> FontCheckPage::FontKindNames() {
    std::vector<std::string> names;
    for (std::int32_t kind = 0; kind < FontManager::kKindCount; ++kind)
        names.push_back(kind == FontManager::kFallbackKind ? std::string("Built-in")
                                                           : fmt::format("Font {}", kind));
    return names;
}

// Language 10 with kind 3 gives entry 7; language 2 with kind 3 gives entry 3.
std::int32_t FontCheckPage::FontEntryFor(std::int32_t language, std::int32_t fontKind) {
    return language == kBuiltinFontLanguage ? kBuiltinFontEntry : fontKind;
}

void FontCheckPage::Initialize() {
    if (textField) {
        textField->set_text("");
        textField->onValueChanged.AddListener([this](const std::string&) { OnTextChanged(); });
    }
    if (previewText)
        previewText->set_text("");
    const std::int32_t language = ConfigManager::Instance().GetLanguageId();
    // Both choices start at the current language's option (the font choice too, as the page always did).
    const auto fill = [language](DebugDropdown* dropdown, const std::vector<std::string>& names) {
        dropdown->ClearOptions();
        dropdown->AddOptions(names);
        // Options count from 0 and language ids from 1, so language 4 selects option 3.
        dropdown->SetValue(language - 1);
    };
    if (languageDropdown) {
        fill(languageDropdown.get(), LanguageNames());
        // Set after the fill, so the starting value is in place before choices are passed to the
        // page.
        languageDropdown->SetOnChanged([this](std::int32_t index) { OnLanguageChosen(index); });
    }
    if (fontDropdown) {
        fill(fontDropdown.get(), FontKindNames());
        fontDropdown->SetOnChanged([this](std::int32_t index) { OnFontChosen(index); });
    }
    BindButton(checkButton, [this] { Check(); });
    // A missing adapter merely leaves the font unchanged later, but a missing rectangle makes a
    // measurement throw.
    if (previewText) {
        previewRect = previewText->rectTransform();
        fontAdapter = previewText->GetComponent<FontApplier>();
    }
    if (resultLine)
        resultLine->set_text("");
}

void FontCheckPage::OnTextChanged() {
    if (resultLine)
        resultLine->set_text(kTextChanged);
}

// A new language starts from font kind 0, whichever font was chosen before, unless it is the
// language with the built-in entry. The waiting text is set before the coroutine starts, because
// that may finish without waiting and its done text must stay.
void FontCheckPage::OnLanguageChosen(std::int32_t index) {
    const std::int32_t language = GameLanguage::kFirst + index;
    ConfigManager::Instance().SetLanguageId(language, "font check page");
    if (resultLine)
        resultLine->set_text(kWaiting);
    StartCoroutine(FontRoutine(FontEntryFor(language, 0)));
}

void FontCheckPage::OnFontChosen(std::int32_t index) {
    if (resultLine)
        resultLine->set_text(kWaiting);
    StartCoroutine(FontRoutine(FontEntryFor(ConfigManager::Instance().GetLanguageId(), index)));
}

void FontCheckPage::Check() {
    if (resultLine)
        resultLine->set_text("");
    StartCoroutine(MeasureGlyphs(textField ? textField->text() : std::string()));
}

eng::Routine FontCheckPage::FontRoutine(std::int32_t entry) {
    // The entry is captured by value, so a later choice does not change what this reload applies.
    auto apply = [this, entry] {
        if (fontAdapter)
            fontAdapter->SetFontId(entry);
        if (resultLine)
            resultLine->set_text(kDone);
    };
    // Without a font manager there is nothing to reload, so the entry is applied at once.
    if (!FontManager::HasInstance()) {
        apply();
        co_return;
    }
    co_yield FontReloadRoutine(apply);
}

// The text is taken by value because the coroutine goes on over many frames, after the caller's
// string is gone.
eng::Routine FontCheckPage::MeasureGlyphs(std::string text) {
    if (!previewText || !previewRect || !resultLine)
        throw eng::NullReferenceException("FontCheckPage: the page has no preview, rectangle or result line");
    resultLine->set_text(kWorking);
    const std::string fontName = previewText->font() != nullptr ? previewText->font()->name() : std::string();
    // The leading tab leaves the first column of the header row empty, above the characters, so
    // each size stands over its widths.
    std::string table = kSeparator;
    for (const std::int32_t size : fontSizes)
        table += std::to_string(size) + kSeparator;
    table += '\n';
    for (std::size_t at = 0; at < text.size();) {
        // Steps by whole UTF-8 characters, not bytes: a one-byte letter followed by a two-byte one
        // gives offsets 0, 1 and 3, hence two rows. An empty text skips the loop and reports the
        // headings alone.
        const std::size_t next = eng::Utf8::NextOffset(text, at);
        previewText->set_text(text.substr(at, next - at));
        at = next;
        std::string row = previewText->text() + kSeparator;
        for (const std::int32_t size : fontSizes) {
            previewText->set_fontSize(size);
            // The layout pass sizes the rectangle before the end of the frame.
            co_yield eng::WaitForEndOfFrame{};
            ++measuredFrames_;
            row += fmt::format("{}", previewRect->rect().width) + kSeparator;
        }
        table += row + '\n';
    }
    const std::string header =
        fmt::format("{}{}\n{}{}\n", kLanguageLabel,
                    GameLanguage::Name(ConfigManager::Instance().GetLanguageId()), kFontLabel, fontName);
    eng::GUIUtility::set_systemCopyBuffer(header + table);
    resultLine->set_text(header + kCompleted);
}

}  // namespace game

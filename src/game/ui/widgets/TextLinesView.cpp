/*
 * Turns a text asset into a column of labels. The functions do not call one another; they fit
 * together as a chain: LanguagePageName forms the asset's name, LoadText fetches its text,
 * SplitLines cuts that into lines and FillLabels makes one label object per line.
 */
#include "game/ui/widgets/TextLinesView.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/messages/MessageTable.h"

namespace game {

std::string TextLinesView::LanguagePageName(const std::string& base) {
    // Without a message table the default language decides the suffix.
    const std::int32_t language =
        MessageTable::HasInstance() ? MessageTable::Instance()->GetLanguage() : GameLanguage::kDefault;
    return base + "_" + GameLanguage::Suffix(language);
}

std::string TextLinesView::LoadText(const std::string& name) {
    // The registry is asked first, so an unregistered name gives the empty text without a call to
    // the loader.
    if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().Contains(kAssetGroup, name))
        return {};
    const eng::TextAsset* asset = AssetLoader::Instance()->GetByName<eng::TextAsset>(kAssetGroup, name);
    return asset != nullptr ? std::string(asset->text()) : std::string();
}

std::vector<std::string> TextLinesView::SplitLines(const std::string& text) {
    std::vector<std::string> parts;
    const std::string separator = kSeparator;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        // The next search starts behind the separator, so two separators in a row give an empty
        // line.
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    // One empty entry always follows the last piece: "a", separator, "b" gives "a", "b" and "",
    // and an empty text gives two empty entries.
    parts.emplace_back();
    return parts;
}

// Adds to whatever the parent already holds and removes nothing. The parent must not be null when
// there are lines. The returned count includes empty lines, so also the closing one from
// SplitLines.
std::int32_t TextLinesView::FillLabels(const std::vector<std::string>& lines, eng::GameObject* labelPrefab,
                                       eng::GameObject* parent) {
    for (const std::string& line : lines) {
        eng::GameObject* copy = eng::Instantiate(labelPrefab, parent->transform(), false);
        // Switched on explicitly, so the labels show even when the prefab is kept inactive.
        copy->SetActive(true);
        eng::Text* label = copy->GetComponent<eng::Text>();
        UiExtensions::SetTextSafe(label, line);
        UiExtensions::SetColorSafe(label, UiColorTable::GetColor(UiColorTable::kNormalText));
    }
    return static_cast<std::int32_t>(lines.size());
}

}  // namespace game

/*
 * Copies a font manager entry's font and line spacing onto a TextMesh, once on waking and again
 * when the language is set.
 */
#include "game/ui/widgets/TextMeshFontFollower.h"

#include "engine/render/TextMesh.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/fonts/TextMetrics.h"

namespace game {

namespace {
// The built-in font's entry, followed as the first one's.
constexpr std::int32_t kBuiltinEntry = 7;
}  // namespace

void TextMeshFontFollower::Awake() {
    textMesh = GetComponent<eng::TextMesh>();
    if (!FontManager::HasInstance())
        return;
    if (languageIndex == kBuiltinEntry)
        languageIndex = 0;
    ApplyFont(FontManager::Instance()->GetFont(languageIndex));
}

void TextMeshFontFollower::SetLanguage(std::int32_t index) {
    // Stored before the check, so an index given before the text is found is still there for Awake
    // to use.
    languageIndex = index;
    if (eng::Alive(textMesh.get()) && FontManager::HasInstance())
        ApplyFont(FontManager::Instance()->GetFont(index));
}

void TextMeshFontFollower::ApplyFont(const TextMetrics* entry) {
    if (entry == nullptr || entry->font == nullptr || !eng::Alive(textMesh.get()))
        return;
    textMesh->set_font(entry->font);
    // Starts from the base, not from the mesh's present spacing, so repeated language changes do
    // not add up.
    textMesh->set_lineSpacing(baseLineSpacing + entry->lineSpacing);
}

}  // namespace game

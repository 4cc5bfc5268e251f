#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/core/MonoSingleton.h"
#include "game/system/fonts/TextMetrics.h"

namespace game {

// The fonts of the current language: one TextMetrics per font kind (0 to 7; kind 7 is always the engine's
// built-in font), which text components apply to themselves, loaded from the font bundles of languages 1
// and 2 and of the configured language. Also tells which characters its fonts can show. Main thread only.
class FontManager : public MonoSingleton<FontManager> {
public:
    static constexpr std::int32_t kKindCount = 8;
    static constexpr std::int32_t kFallbackKind = 7;
    // The six font files of the font table.
    static constexpr const char* kFontA = "kestrel-a.ttf";
    static constexpr const char* kFontB = "kestrel-b.ttf";
    static constexpr const char* kFontC = "kestrel-c.ttf";
    static constexpr const char* kFontD = "kestrel-d.ttf";
    static constexpr const char* kFontE = "kestrel-e.ttf";
    static constexpr const char* kFontF = "kestrel-f.ttf";

    // A record of the font table for the kind and language, its font not set.
    static TextMetrics CreateTextMetrics(std::int32_t fontKind, std::int32_t language);

    // Loads the fonts and builds the table; with force false it ends at once while the table is loaded.
    eng::Routine LoadRoutine(bool force);
    // Null before the first load. A kind past the table is kind 7's record when the table has more than seven
    // entries; a negative kind (or a short table) is an IndexOutOfRangeException.
    const TextMetrics* GetFont(std::int32_t fontKind) const;
    // The font of kind 0, or null.
    eng::Font* GetDefaultFont() const;
    // Frees every loaded font but the built-in one and drops the table.
    void UnloadFonts();
    bool IsLoaded() const { return loaded_; }
    // What the last load found: the bundles it read and the fonts they held.
    int BundlesRead() const { return bundlesRead_; }
    int FontsFound() const { return fontsFound_; }

    // Control, surrogate and unassigned units are not shown, nor other symbols but the two stars; an
    // unsupported unit is a warning naming its category.
    static bool IsCharSupported(char16_t unit);
    // Over the UTF-16 units of the UTF-8 text; stops at the first unsupported one.
    static bool IsTextSupported(const std::string& text);
    // Unit by unit: supported units stay, an unsupported low surrogate goes, any other unsupported unit
    // becomes '*' (so a character beyond the basic plane is one asterisk, a line break one too).
    static std::string ReplaceMissingGlyphs(const std::string& text);

private:
    std::optional<std::vector<TextMetrics>> table_;
    bool loaded_ = false;
    int bundlesRead_ = 0;
    int fontsFound_ = 0;
};

}  // namespace game

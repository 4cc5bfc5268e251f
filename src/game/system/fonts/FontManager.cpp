/*
 * Picks a font and line spacing for each font kind by language, loads the fonts behind those
 * picks, and decides which characters can be shown. LoadRoutine reads the bundles, builds one
 * record per kind and links each to a loaded font by file name; GetFont and GetDefaultFont read
 * that table until UnloadFonts drops it. The character checks go by Unicode category alone and
 * never look at the loaded fonts.
 */
#include "game/system/fonts/FontManager.h"

#include <fmt/format.h>

#include <array>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/ui/Font.h"
#include "engine/ui/UnicodeCategory.h"
#include "engine/ui/Utf8.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/fonts/FontBundleLoader.h"

namespace game {

namespace {

struct Cell {
    const char* font;
    float lineSpacing;
};

// The font table's row of a kind 0 to 6 for a language column: 0 language 1; 1 languages 2-6 and 12;
// 2 language 11; 3 every other language.
Cell TableCell(std::int32_t kind, int column) {
    using F = FontManager;
    // Kinds 0 to 2 depend on the column, 3 to 6 ignore it. The column is not checked and must be 0
    // to 3, which LanguageColumn guarantees. Kind 0 in language 11 gives column 2, so kFontE with
    // spacing 1.0.
    switch (kind) {
        case 0:
            return std::array<Cell, 4>{
                {{F::kFontA, 0.73f}, {F::kFontC, 1.0f}, {F::kFontE, 1.0f}, {F::kFontF, 1.0f}}}[column];
        case 1:
            return std::array<Cell, 4>{
                {{F::kFontB, 0.66f}, {F::kFontD, 1.0f}, {F::kFontE, 1.0f}, {F::kFontF, 1.0f}}}[column];
        case 2:
            return std::array<Cell, 4>{
                {{F::kFontA, 0.67f}, {F::kFontC, 1.0f}, {F::kFontE, 1.0f}, {F::kFontF, 1.0f}}}[column];
        case 3:
            return {F::kFontB, 0.66f};
        case 4:
            return {F::kFontA, 0.66f};
        case 5:
            return {F::kFontB, 0.6f};
        case 6:
            return {F::kFontC, 1.0f};
        // Kind 7 ends here, as does any kind outside 0 to 6, negative ones included.
        default:
            return {eng::Resources::kBuiltinFontName, 1.2f};
    }
}

int LanguageColumn(std::int32_t language) {
    switch (language) {
        case 1:
            return 0;
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 12:
            return 1;
        case 11:
            return 2;
        default:
            return 3;
    }
}

// The loader's fonts are looked up without extension: "kestrel-a.ttf" becomes "kestrel-a". Only
// the part from the last dot goes.
std::string WithoutExtension(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

// The UTF-16 units of a code point.
int Units(char32_t codePoint, char16_t (&units)[2]) {
    if (codePoint < 0x10000) {
        units[0] = static_cast<char16_t>(codePoint);
        return 1;
    }
    // Splits the 20-bit offset into two halves of 10 bits. U+1F600 has offset 0xF600, whose halves
    // 0x3D and 0x200 give the units 0xD83D and 0xDE00.
    const char32_t offset = codePoint - 0x10000;
    units[0] = static_cast<char16_t>(0xD800 + (offset >> 10));
    units[1] = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    return 2;
}

}  // namespace

TextMetrics FontManager::CreateTextMetrics(std::int32_t fontKind, std::int32_t language) {
    TextMetrics metrics;
    metrics.language = language;
    metrics.fontKind = fontKind;
    const Cell cell = TableCell(fontKind, LanguageColumn(language));
    metrics.fontName = cell.font;
    metrics.lineSpacing = cell.lineSpacing;
    return metrics;
}

eng::Routine FontManager::LoadRoutine(bool force) {
    if (!force && loaded_)
        co_return;
    // The loader lives only as long as this routine, but its map holds plain pointers, so the
    // fonts stay loaded for the table after it is gone.
    auto loader = std::make_unique<FontBundleLoader>();
    // Languages 1 and 2 come first, so their fonts win over a font of the same name in the
    // configured language's bundle. A configured language of 1 or 2 has its bundle read twice, and
    // both reads count.
    co_yield loader->LoadRoutine(FontBundleLoader::BundleName(1));
    co_yield loader->LoadRoutine(FontBundleLoader::BundleName(2));
    const std::int32_t language = ConfigManager::Instance().GetLanguageId();
    co_yield loader->LoadRoutine(FontBundleLoader::BundleName(language));

    // Callers see the old table up to this point. Replacing it invalidates the TextMetrics
    // pointers GetFont gave out before, so they must be fetched again after a reload.
    std::vector<TextMetrics>& table = table_.emplace();
    for (std::int32_t kind = 0; kind < kKindCount; ++kind) {
        TextMetrics record = CreateTextMetrics(kind, language);
        // The built-in font needs no bundle, so kind 7 gets its font here even when no bundle
        // could be read.
        if (record.fontName == eng::Resources::kBuiltinFontName)
            record.font = eng::Resources::GetBuiltinFont(record.fontName);
        table.push_back(std::move(record));
    }
    const auto& fonts = loader->Fonts();
    if (!fonts.empty()) {
        // A set, because kinds share files: in language 1 the kinds 0, 2 and 4 all use kFontA, and
        // its absence should be one warning, not three.
        std::set<std::string> missing;
        for (TextMetrics& record : table) {
            if (record.fontName == eng::Resources::kBuiltinFontName)
                continue;
            const auto found = fonts.find(WithoutExtension(record.fontName));
            if (found != fonts.end())
                record.font = found->second;
            else
                missing.insert(record.fontName);
        }
        // The text components of such a kind keep their own font.
        for (const std::string& name : missing)
            eng::Debug::LogWarning(fmt::format("FontManager: no loaded font bundle holds the font {}", name));
    }
    bundlesRead_ = loader->BundlesRead();
    fontsFound_ = static_cast<int>(fonts.size());
    // Set even when no font was found, so an unforced call does not try again until UnloadFonts or
    // a forced load.
    loaded_ = true;
}

const TextMetrics* FontManager::GetFont(std::int32_t fontKind) const {
    if (!table_)
        return nullptr;
    const auto size = static_cast<std::int32_t>(table_->size());
    if (fontKind >= size && size > kFallbackKind)
        return &(*table_)[kFallbackKind];
    if (fontKind < 0 || fontKind >= size)
        throw eng::IndexOutOfRangeException(fmt::format("font kind {} is outside the font table", fontKind));
    return &(*table_)[static_cast<std::size_t>(fontKind)];
}

eng::Font* FontManager::GetDefaultFont() const {
    return table_ && !table_->empty() ? table_->front().font : nullptr;
}

void FontManager::UnloadFonts() {
    if (!loaded_)
        return;
    std::set<eng::Font*> freed;
    // loaded_ becomes true only once the table is built, so the table is there to dereference.
    for (const TextMetrics& record : *table_) {
        // Several records can point to one font; the insert succeeds only the first time, so each
        // font is unloaded once. It stands last in the test so that null and the built-in font
        // never enter the set.
        if (record.fontKind == kFallbackKind || record.font == nullptr || !freed.insert(record.font).second)
            continue;
        eng::Resources::UnloadAsset(record.font);
    }
    table_.reset();
    loaded_ = false;
}

bool FontManager::IsCharSupported(char16_t unit) {
    const eng::UnicodeCategory category = eng::UnicodeCategories::Of(unit);
    bool supported = true;
    // Both halves of a surrogate pair fall under Surrogate, so a text with any character beyond
    // the basic plane fails IsTextSupported.
    switch (category) {
        case eng::UnicodeCategory::Control:
        case eng::UnicodeCategory::Surrogate:
        case eng::UnicodeCategory::Unassigned:
            supported = false;
            break;
        case eng::UnicodeCategory::OtherSymbol:
            supported = unit == u'\u2605' || unit == u'\u2606';
            break;
        default:
            break;
    }
    if (!supported)
        eng::Debug::LogWarning("FontManager: a character the fonts cannot show: " +
                               eng::UnicodeCategories::Name(category));
    return supported;
}

bool FontManager::IsTextSupported(const std::string& text) {
    // The loop has no step of its own: Decode moves pos past the character it read.
    for (std::size_t pos = 0; pos < text.size();) {
        char16_t units[2];
        const int count = Units(eng::Utf8::Decode(text, pos), units);
        for (int i = 0; i < count; ++i)
            if (!IsCharSupported(units[i]))
                return false;
    }
    return true;
}

std::string FontManager::ReplaceMissingGlyphs(const std::string& text) {
    std::string result;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        char16_t units[2];
        const int count = Units(eng::Utf8::Decode(text, pos), units);
        // A supported single unit is copied as its original bytes, without encoding it again.
        if (count == 1 && IsCharSupported(units[0])) {
            result.append(text, start, pos - start);
            continue;
        }
        // For U+1F600 the high half 0xD83D becomes '*' and the low half 0xDE00 adds nothing, so
        // one character leaves one asterisk.
        for (int i = 0; i < count; ++i) {
            if (IsCharSupported(units[i]))
                eng::Utf8::Append(result, units[i]);
            else if (units[i] < 0xDC00 || units[i] > 0xDFFF)
                result += '*';
        }
    }
    return result;
}

}  // namespace game

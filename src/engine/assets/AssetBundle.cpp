/*
 * Reads a bundle from a JSON manifest in memory and makes its fonts on demand. LoadFromMemory
 * checks the entries up front, so LoadFontAsset can build a Font from them without further tests.
 * Fonts made are remembered by asset name until Unload, after which the bundle stays empty.
 */
#include "engine/assets/AssetBundle.h"

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/json/JsonMapping.h"
#include "engine/ui/Font.h"

namespace eng {

FIELDS(AssetBundle::FontRange, first, last, em);
FIELDS(AssetBundle::FontDocument, name, fontSize, lineHeight, advances);
FIELDS(AssetBundle::Entry, name, kind, font);

namespace {

struct BundleManifest {
    std::vector<AssetBundle::Entry> assets;
};
FIELDS(BundleManifest, assets);

}  // namespace

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes) {
    std::size_t size = bytes.size();
    // Zero bytes after the text are padding and would not parse as JSON: 10 bytes of text followed
    // by 6 zeros give size 10.
    while (size > 0 && bytes[size - 1] == 0)
        --size;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), size);
    std::optional<BundleManifest> manifest;
    try {
        manifest = Json::FromJson<BundleManifest>(text);
    } catch (const Exception& error) {
        // Parse errors are turned into FormatException, the type the checks below throw as well.
        throw FormatException(fmt::format("the bytes are no asset bundle: {}", error.what()));
    }
    if (!manifest)
        throw FormatException("the asset bundle is empty");
    auto bundle = std::make_unique<AssetBundle>();
    for (AssetBundle::Entry& entry : manifest->assets) {
        if (entry.name.empty())
            throw FormatException("an asset of the bundle has no name");
        // Entries of other kinds are kept unchecked: GetAllAssetNames lists them, but
        // LoadFontAsset passes over them.
        if (entry.kind == "font") {
            // Written as a negated comparison so that a NaN line height is refused too; the em
            // test below does the same.
            if (entry.font.fontSize <= 0 || !(entry.font.lineHeight > 0.0f))
                throw FormatException(fmt::format("font {} has no size or line height", entry.name));
            for (const FontRange& range : entry.font.advances)
                if (range.first < 0 || range.last < range.first || range.last > 0x10FFFF ||
                    !(range.em >= 0.0f))
                    throw FormatException(fmt::format("font {} has a bad advance range", entry.name));
        }
        bundle->entries_.push_back(std::move(entry));
    }
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!unloaded_)
        for (const Entry& entry : entries_)
            names.push_back(entry.name);
    return names;
}

Font* AssetBundle::LoadFontAsset(const std::string& name) {
    if (unloaded_)
        return nullptr;
    // Repeated calls give the same font, which is also what lets Unload find it.
    if (const auto made = made_.find(name); made != made_.end())
        return made->second;
    for (const Entry& entry : entries_) {
        if (entry.name != name || entry.kind != "font")
            continue;
        // A font without a name of its own takes the file name without folder and extension:
        // "fonts/Title.json" gives "Title".
        const std::string fontName =
            entry.font.name.empty() ? std::filesystem::path(entry.name).stem().string() : entry.font.name;
        Font* font = Font::Create(fontName, entry.font.fontSize, entry.font.lineHeight);
        for (const FontRange& range : entry.font.advances)
            font->SetAdvance(static_cast<char32_t>(range.first), static_cast<char32_t>(range.last), range.em);
        made_[name] = font;
        return font;
    }
    return nullptr;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Without the flag, fonts already made live on and the bundle merely forgets them.
    if (unloadAllLoadedObjects)
        for (const auto& [name, font] : made_)
            Object::DestroyImmediate(font);
    made_.clear();
    entries_.clear();
    unloaded_ = true;
}

}  // namespace eng

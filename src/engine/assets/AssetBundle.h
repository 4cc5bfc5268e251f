#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

class Font;

// An asset bundle read from bytes in memory, in our own container: a JSON manifest listing the bundle's
// assets in order, each with its name, its kind and its document. Only fonts are held today:
//
//     {"assets": [{"name": "fonts/sans-a.ttf", "kind": "font",
//                  "font": {"name": "sans-a", "fontSize": 32, "lineHeight": 1.2,
//                           "advances": [{"first": 65, "last": 90, "em": 0.6}]}}]}
//
// A font's name defaults to the asset name's file name without its extension; its advances are ranges
// over the default table (see Font). Trailing zero bytes (what a block cipher's padding leaves) are
// ignored.
class AssetBundle {
public:
    // Throws FormatException naming what is wrong for bytes that are not a bundle.
    static std::unique_ptr<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes);

    std::vector<std::string> GetAllAssetNames() const;
    // The font of that asset, made on the first call and the same object afterwards; null for an unknown
    // name or an asset of another kind, and once the bundle is unloaded.
    Font* LoadFontAsset(const std::string& name);
    // Drops the bundle's documents; with unloadAllLoadedObjects the fonts made from it are destroyed too,
    // without it they stay as they are.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return unloaded_; }

    struct FontRange {
        std::int32_t first = 0;
        std::int32_t last = 0;
        float em = 0.0f;
    };
    struct FontDocument {
        std::string name;
        std::int32_t fontSize = 32;
        float lineHeight = 1.2f;
        std::vector<FontRange> advances;
    };
    struct Entry {
        std::string name;
        std::string kind;
        FontDocument font;
    };

private:
    std::vector<Entry> entries_;
    std::map<std::string, Font*> made_;
    bool unloaded_ = false;
};

}  // namespace eng

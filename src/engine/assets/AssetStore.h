#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Material;
class Sprite;
class Texture2D;
class SpriteAtlas;
class TextAsset;

// The kinds of asset the store makes: text assets from files, prefabs from the builders of the prefab
// catalogue, sprites from a sprite file ("ui/cursor" finds "ui/cursor.sprite.json"), sprite atlases from
// their description file (SpriteAtlas::Parse). Any: a prefab when the catalogue has the address, else a
// sprite when there is a sprite file, else a texture, else a material, else a text asset (an atlas is only
// made when asked for).
enum class AssetKind { Any, Text, GameObject, Sprite, SpriteAtlas, Texture, Material };

// The game's data folder as an asset store. An address is a path relative to the data folder, with or without
// its extension ("master/item" finds "master/item.csv"). No address can reach outside the folder: absolute
// paths, ".." steps and links that lead out are refused. An address holds one asset at a time, of one kind.
class AssetStore {
public:
    explicit AssetStore(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The file an address names, or nothing when it does not exist or is refused.
    std::optional<std::filesystem::path> Resolve(const std::string& address) const;
    bool Exists(const std::string& address) const { return Resolve(address).has_value(); }

    // Loads (once) and answers the text asset at the address; null when there is none.
    TextAsset* LoadText(const std::string& address);
    // Builds (once) the prefab registered under the address; null when the catalogue has none.
    GameObject* LoadPrefab(const std::string& address);
    // Reads (once) the sprite file of the address: a JSON object with x, y, width, height (the rectangle,
    // in pixels), pivotX and pivotY (0.5 when left out) and pixelsPerUnit (100). Null when there is no such
    // file; FormatException naming the file for one that does not read.
    Sprite* LoadSprite(const std::string& address);
    // Reads (once) the atlas description file at the address (found as a text file is); the atlas is named
    // after the file. Null when there is no such file; FormatException naming the atlas for one that does
    // not read.
    SpriteAtlas* LoadAtlas(const std::string& address);
    // Reads (once) the texture file of the address: a JSON object with width and height (pixels, each 1 to
    // kMaxTextureSide) and filterMode (0 point, 1 bilinear, 2 trilinear; 1 when left out); its pixels start
    // transparent black. Null when there is no such file; FormatException naming the file for one that does
    // not read.
    Texture2D* LoadTexture(const std::string& address);
    // Reads (once) the material file of the address: a JSON object with shader (the shader's name, not
    // empty); the material is named after the file. Callers that change a material take a copy of it
    // (Material::CreateCopy): the one held here is shared by everyone who loads the address. Null when there
    // is no such file; FormatException naming the file for one that does not read.
    Material* LoadMaterial(const std::string& address);
    // The asset of the kind at the address; null when there is none. An address already holding an asset of
    // another kind answers InvalidCastException naming both kinds.
    Object* Load(const std::string& address, AssetKind kind);
    // Forgets a loaded asset (a prefab is destroyed with its children); the next load makes it again.
    void Release(const std::string& address);

    // The addresses of the assets loaded now, in address order.
    std::vector<std::string> LoadedAddresses() const;
    // The address at which the asset is loaded; nothing for an object that is no loaded asset of the store.
    std::optional<std::string> AddressOf(const Object* asset) const;

    // Extensions tried, in order, for an address without one.
    static const std::vector<std::string>& TextExtensions();
    static constexpr const char* kSpriteExtension = ".sprite.json";
    static constexpr const char* kTextureExtension = ".texture.json";
    static constexpr const char* kMaterialExtension = ".material.json";
    // The longest side a texture file may give: its pixels are held in memory, so a larger one would take
    // gigabytes (a side of 4096 is 256 MiB).
    static constexpr int kMaxTextureSide = 4096;

private:
    // The asset loaded at the address; null (and forgotten) when none is or it was destroyed meanwhile.
    Object* Loaded(const std::string& address);

    std::filesystem::path root_;
    std::map<std::string, Ref<Object>> loaded_;
};

}  // namespace eng

/*
 * Turns addresses into engine objects and remembers them in loaded_, so a second load of an
 * address answers the same object. Load checks what the address already holds and then picks a
 * loader by kind. A loader finds its file through Resolve, or its builder in the prefab catalogue,
 * and records the object only once it is complete, so a load that throws leaves the address empty
 * and the next call tries again. The map is keyed by the address as the caller wrote it, not by
 * the file found, and its Refs read null once an object is destroyed elsewhere.
 */
#include "engine/assets/AssetStore.h"

#include <fstream>
#include <iterator>

#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonMapping.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace eng {

namespace {
// True when `path` (already made absolute and normal) lies inside `root`.
bool Inside(const std::filesystem::path& root, const std::filesystem::path& path) {
    // Compares whole path components, not characters: with root "/data", the path "/database/x"
    // fails because "database" differs from "data", although a plain string prefix test would
    // match.
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty())
            continue;  // a trailing separator
        // A path that ends before the root does lies above it, so it is not inside.
        if (p == path.end() || *p != *r)
            return false;
    }
    return true;
}
// The sprite file's fields.
struct SpriteFile {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float pixelsPerUnit = 100.0f;
};
FIELDS(SpriteFile, x, y, width, height, pivotX, pivotY, pixelsPerUnit);
// The texture file's fields.
struct TextureFile {
    int width = 0;
    int height = 0;
    int filterMode = 1;
};
FIELDS(TextureFile, width, height, filterMode);
// The material file's fields.
struct MaterialFile {
    std::string shader;
};
FIELDS(MaterialFile, shader);

// Binary mode keeps line endings as stored. A file that cannot be opened gives an empty string
// here, not an error.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Used for the wording of Load's type mismatch error. Any falls to the default, which that error
// never reaches because IsOfKind accepts every object for Any.
const char* KindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Text:
            return "TextAsset";
        case AssetKind::GameObject:
            return "GameObject";
        case AssetKind::Sprite:
            return "Sprite";
        case AssetKind::SpriteAtlas:
            return "SpriteAtlas";
        case AssetKind::Texture:
            return "Texture2D";
        case AssetKind::Material:
            return "Material";
        default:
            return "asset";
    }
}

bool IsOfKind(Object* asset, AssetKind kind) {
    switch (kind) {
        case AssetKind::Text:
            return dynamic_cast<TextAsset*>(asset) != nullptr;
        case AssetKind::GameObject:
            return dynamic_cast<GameObject*>(asset) != nullptr;
        case AssetKind::Sprite:
            return dynamic_cast<Sprite*>(asset) != nullptr;
        case AssetKind::SpriteAtlas:
            return dynamic_cast<SpriteAtlas*>(asset) != nullptr;
        case AssetKind::Texture:
            return dynamic_cast<Texture2D*>(asset) != nullptr;
        case AssetKind::Material:
            return dynamic_cast<Material*>(asset) != nullptr;
        default:
            return true;
    }
}
}  // namespace

// The root is kept as given; a relative one is made absolute again on each Resolve, so it follows
// the process's current directory.
AssetStore::AssetStore(std::filesystem::path root) : root_(std::move(root)) {}

const std::vector<std::string>& AssetStore::TextExtensions() {
    // The order decides between files that share a stem: with both item.txt and item.csv present,
    // "master/item" finds item.txt.
    static const std::vector<std::string> extensions{".txt", ".csv", ".json", ".bytes", ".bank"};
    return extensions;
}

// Works in two stages: the address is refused on its text alone, then the file found is checked by
// its real location, because a link can lead out of the root without any suspicious text in the
// address.
std::optional<std::filesystem::path> AssetStore::Resolve(const std::string& address) const {
    // A std::string can hold a zero character, but system file calls end a name there, so the name
    // checked and the name opened could differ.
    if (address.empty() || address.find('\0') != std::string::npos)
        return std::nullopt;
    const std::filesystem::path relative(address);
    // Joining a rooted path with operator/ can replace root_ instead of extending it. The three
    // tests differ on Windows, where "C:x" and "\x" are not absolute but still carry a root.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return std::nullopt;
    // Refused even where the steps would stay inside, as in "ui/../ui/cursor". Only a whole
    // component counts, so a file named "a..b" passes.
    for (const auto& part : relative)
        if (part == "..")
            return std::nullopt;

    std::error_code ec;
    // The root may itself be reached through a link. It is resolved the same way as the candidates
    // below, otherwise files inside it would not compare as inside.
    const auto canonicalRoot = std::filesystem::weakly_canonical(std::filesystem::absolute(root_, ec), ec);
    if (ec)
        return std::nullopt;

    // The exact address comes first, then one candidate per extension. An address such as
    // "ui/cursor.sprite" already has an extension, so nothing is appended to it.
    std::vector<std::filesystem::path> candidates{root_ / relative};
    if (!relative.has_extension())
        for (const auto& ext : TextExtensions()) {
            auto withExt = root_ / relative;
            // Appends to the file name; the / operator would make the extension a component of its
            // own.
            withExt += ext;
            candidates.push_back(withExt);
        }
    for (const auto& candidate : candidates) {
        // Directories are passed over, so a folder "master/item" does not hide "master/item.csv"
        // beside it.
        if (!std::filesystem::is_regular_file(candidate, ec))
            continue;
        // Links are followed, so check where the file really is.
        const auto real = std::filesystem::canonical(candidate, ec);
        // A candidate leading outside is skipped, and the remaining extensions still get their
        // turn.
        if (ec || !Inside(canonicalRoot, real))
            continue;
        // The canonical path is returned, so loaders that name an asset after its file use the
        // name of a link's target.
        return real;
    }
    return std::nullopt;
}

Object* AssetStore::Loaded(const std::string& address) {
    const auto it = loaded_.find(address);
    if (it == loaded_.end())
        return nullptr;
    if (Object* asset = it->second.get())
        return asset;
    // The object was destroyed without Release. Dropping the dead entry lets the caller load the
    // address afresh.
    loaded_.erase(it);
    return nullptr;
}

Object* AssetStore::Load(const std::string& address, AssetKind kind) {
    // This check has to come before the loaders: called directly, they answer null when the
    // address holds another kind, while Load reports the mismatch.
    if (Object* asset = Loaded(address)) {
        if (!IsOfKind(asset, kind))
            throw InvalidCastException("The asset at '" + address + "' is a " + asset->TypeName() +
                                       ", not a " + KindName(kind));
        return asset;
    }
    switch (kind) {
        case AssetKind::Text:
            return LoadText(address);
        case AssetKind::GameObject:
            return LoadPrefab(address);
        case AssetKind::Sprite:
            return LoadSprite(address);
        case AssetKind::SpriteAtlas:
            return LoadAtlas(address);
        case AssetKind::Texture:
            return LoadTexture(address);
        case AssetKind::Material:
            return LoadMaterial(address);
        default:
            if (PrefabCatalog::Contains(address))
                return LoadPrefab(address);
            // The suffix is added to the address as it stands. With Any, "ui/cursor" finds the
            // sprite, but "ui/cursor.sprite.json" matches none of these tests and loads as a text
            // asset holding the JSON; asking for AssetKind::Sprite accepts both forms.
            if (Resolve(address + kSpriteExtension))
                return LoadSprite(address);
            if (Resolve(address + kTextureExtension))
                return LoadTexture(address);
            if (Resolve(address + kMaterialExtension))
                return LoadMaterial(address);
            return LoadText(address);
    }
}

GameObject* AssetStore::LoadPrefab(const std::string& address) {
    if (Object* asset = Loaded(address))
        return dynamic_cast<GameObject*>(asset);
    const PrefabCatalog::Builder* builder = PrefabCatalog::Find(address);
    if (builder == nullptr)
        return nullptr;
    const std::filesystem::path path(address);
    // The root takes the last component of the address: "ui/dialog" gives "dialog".
    GameObject* root = GameObject::Create(path.filename().string());
    // Inactive before anything is on it, so that nothing of the prefab wakes; kept, so that no scene load
    // takes it away.
    root->SetActive(false);
    Object::DontDestroyOnLoad(root);
    (*builder)(root);
    // Recorded after the builder has run, so a builder must not load its own address: it would
    // find nothing here and start itself again. PrefabCatalog::Instantiate later finds the
    // prefab's address through this entry.
    loaded_[address] = root;
    return root;
}

Sprite* AssetStore::LoadSprite(const std::string& address) {
    if (Object* asset = Loaded(address))
        return dynamic_cast<Sprite*>(asset);
    // The short and the full address read the same file but are separate keys in loaded_, so using
    // both makes two sprites.
    const std::string fileAddress =
        address.ends_with(kSpriteExtension) ? address : address + kSpriteExtension;
    const auto file = Resolve(fileAddress);
    if (!file)
        return nullptr;
    std::optional<SpriteFile> read;
    try {
        read = Json::FromJson<SpriteFile>(ReadAll(*file));
    } catch (const std::exception& error) {
        // Rethrown with the file's address, which the parser's own message cannot be relied on to
        // give.
        throw FormatException("The sprite file '" + fileAddress + "' does not read: " + error.what());
    }
    if (!read)
        throw FormatException("The sprite file '" + fileAddress + "' is empty");
    std::string name = file->filename().string();
    // Cuts the whole double extension: "cursor.sprite.json" has 18 characters, less 12 leaves
    // "cursor". stem() would leave "cursor.sprite".
    name.resize(name.size() - std::string(kSpriteExtension).size());
    Sprite* sprite = Sprite::Create(name, Rect(read->x, read->y, read->width, read->height),
                                    Vector2(read->pivotX, read->pivotY), read->pixelsPerUnit);
    loaded_[address] = sprite;
    return sprite;
}

SpriteAtlas* AssetStore::LoadAtlas(const std::string& address) {
    if (Object* asset = Loaded(address))
        return dynamic_cast<SpriteAtlas*>(asset);
    // No suffix is added for atlases, so the extensions of TextExtensions are tried, as for text.
    const auto file = Resolve(address);
    if (!file)
        return nullptr;
    SpriteAtlas* atlas = SpriteAtlas::Parse(file->stem().string(), ReadAll(*file));
    loaded_[address] = atlas;
    return atlas;
}

Texture2D* AssetStore::LoadTexture(const std::string& address) {
    if (Object* asset = Loaded(address))
        return dynamic_cast<Texture2D*>(asset);
    const std::string fileAddress =
        address.ends_with(kTextureExtension) ? address : address + kTextureExtension;
    const auto file = Resolve(fileAddress);
    if (!file)
        return nullptr;
    std::optional<TextureFile> read;
    try {
        read = Json::FromJson<TextureFile>(ReadAll(*file));
    } catch (const std::exception& error) {
        throw FormatException("The texture file '" + fileAddress + "' does not read: " + error.what());
    }
    if (!read)
        throw FormatException("The texture file '" + fileAddress + "' is empty");
    // Checked before Create so that a bad size never reaches the allocation. Zero, the value both
    // sides start from, is refused too.
    if (read->width <= 0 || read->height <= 0 || read->width > kMaxTextureSide ||
        read->height > kMaxTextureSide)
        throw FormatException("The texture file '" + fileAddress + "' gives a size of " +
                              std::to_string(read->width) + " x " + std::to_string(read->height) +
                              " (each side 1 to " + std::to_string(kMaxTextureSide) + ")");
    // Must precede the cast below, which would turn any integer into a FilterMode without
    // complaint.
    if (read->filterMode < 0 || read->filterMode > 2)
        throw FormatException("The texture file '" + fileAddress + "' gives an unknown filter mode " +
                              std::to_string(read->filterMode));
    std::string name = file->filename().string();
    name.resize(name.size() - std::string(kTextureExtension).size());
    Texture2D* texture = Texture2D::Create(read->width, read->height, name);
    texture->filterMode = static_cast<FilterMode>(read->filterMode);
    loaded_[address] = texture;
    return texture;
}

Material* AssetStore::LoadMaterial(const std::string& address) {
    if (Object* asset = Loaded(address))
        return dynamic_cast<Material*>(asset);
    const std::string fileAddress =
        address.ends_with(kMaterialExtension) ? address : address + kMaterialExtension;
    const auto file = Resolve(fileAddress);
    if (!file)
        return nullptr;
    std::optional<MaterialFile> read;
    try {
        read = Json::FromJson<MaterialFile>(ReadAll(*file));
    } catch (const std::exception& error) {
        throw FormatException("The material file '" + fileAddress + "' does not read: " + error.what());
    }
    if (!read)
        throw FormatException("The material file '" + fileAddress + "' is empty");
    // The field starts empty, so this stops a material without a shader before Create.
    if (read->shader.empty())
        throw FormatException("The material file '" + fileAddress + "' names no shader");
    std::string name = file->filename().string();
    name.resize(name.size() - std::string(kMaterialExtension).size());
    Material* material = Material::Create(read->shader, name);
    loaded_[address] = material;
    return material;
}

TextAsset* AssetStore::LoadText(const std::string& address) {
    if (Object* asset = Loaded(address))
        return dynamic_cast<TextAsset*>(asset);
    const auto file = Resolve(address);
    if (!file)
        return nullptr;
    std::ifstream in(*file, std::ios::binary);
    // Opened here and not through ReadAll, so that a file that cannot be opened answers null
    // instead of an empty asset.
    if (!in)
        return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto* asset = new TextAsset(file->stem().string(), std::move(bytes));
    // The engine takes the object made with new; loaded_ only refers to it.
    Engine::Current().Register(asset);
    loaded_[address] = asset;
    return asset;
}

void AssetStore::Release(const std::string& address) {
    auto it = loaded_.find(address);
    if (it == loaded_.end())
        return;
    // Null when the object was destroyed earlier; both branches below are then skipped and only
    // the entry goes.
    Object* asset = it->second.get();
    // An atlas goes with the sprites it read; they would otherwise outlive it as engine objects, one set
    // more for each time the atlas is read again.
    if (auto* atlas = dynamic_cast<SpriteAtlas*>(asset))
        SpriteAtlas::Release(atlas);
    else if (asset != nullptr)
        Engine::Current().DestroyImmediate(asset);
    loaded_.erase(it);
}

std::optional<std::string> AssetStore::AddressOf(const Object* asset) const {
    // Needed before the search: entries of destroyed assets read null and would match a null
    // argument.
    if (asset == nullptr)
        return std::nullopt;
    for (const auto& [address, loaded] : loaded_)
        if (loaded.get() == asset)
            return address;
    return std::nullopt;
}

// Answers copies of the keys, so a caller can release addresses while walking the list. Entries of
// destroyed assets are left out but stay in the map, as this method is const.
std::vector<std::string> AssetStore::LoadedAddresses() const {
    std::vector<std::string> addresses;
    addresses.reserve(loaded_.size());
    for (const auto& [address, asset] : loaded_) {
        if (asset.get() != nullptr)
            addresses.push_back(address);
    }
    return addresses;
}

}  // namespace eng

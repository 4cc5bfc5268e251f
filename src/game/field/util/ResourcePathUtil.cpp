/*
 * Derives asset names from paths, fetches sprites and text by group and name through the
 * AssetLoader, and gathers the warning and exceptions for failed look-ups. Callers of the loading
 * methods pass a group along with the path or name.
 */
#include "game/field/util/ResourcePathUtil.h"

#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/ui/Sprite.h"
#include "game/core/log/Log.h"

namespace game {

std::string ResourcePathUtil::FileNameOf(const std::string& path) {
    // A path without a slash is taken whole, and one ending in a slash gives an empty name.
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string suffix = kFileNameSuffix;
    // The suffix is removed wherever it occurs, not just at the end. Each search restarts at the
    // front, so an occurrence formed by joining the remaining pieces goes too.
    for (std::size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix))
        name.erase(at, suffix.size());
    return name;
}

eng::Sprite* ResourcePathUtil::LoadByFileName(const std::string& group, const std::string& path) {
    // The look-up's result is passed on unchecked, whereas ReadText throws on null.
    return AssetLoader::Instance()->GetByName<eng::Sprite>(group, FileNameOf(path));
}

void ResourcePathUtil::WarnMissingOverride(const std::string& name) {
    Log::Instance().WriteWarning(LogLevel::General, std::string(kMissingOverridePrefix) + name);
}

void ResourcePathUtil::ThrowDuplicateKey(std::int32_t key) {
    throw eng::ArgumentException(
        fmt::format("ResourcePathUtil: the key {} is in the asset table twice", key));
}

void ResourcePathUtil::ThrowUnknownAsset(const std::string& group, const std::string& name) {
    throw eng::InvalidOperationException(
        fmt::format("ResourcePathUtil: the registry has no asset '{}' in the group '{}'", name, group));
}

void ResourcePathUtil::ThrowNotLoaded(const std::string& group, const std::string& name) {
    throw eng::InvalidOperationException(
        fmt::format("ResourcePathUtil: the asset '{}' of the group '{}' did not load", name, group));
}

bool ResourcePathUtil::IsKnown(const std::string& group, const std::string& name) {
    return ObjectRegistry::Instance().Contains(group, name);
}

std::string ResourcePathUtil::ReadText(const std::string& group, const std::string& name) {
    const eng::TextAsset* asset = AssetLoader::Instance()->GetByName<eng::TextAsset>(group, name);
    // This must come before the dereference below; ThrowUnknownAsset does not return.
    if (asset == nullptr)
        ThrowUnknownAsset(group, name);
    return asset->text();
}

}  // namespace game

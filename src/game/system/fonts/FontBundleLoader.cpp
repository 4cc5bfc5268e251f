/*
 * Reads enciphered font bundles from disk and gathers their fonts by name. LoadRoutine reads the
 * whole file, deciphers it and takes the fonts out; a standard exception while reading or opening
 * the bundle ends it with a warning. One loader serves several bundles in turn, and their order
 * decides which supplies a name that two share.
 */
#include "game/system/fonts/FontBundleLoader.h"

#include <fmt/format.h>

#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/ui/Font.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/fonts/FontBundleFile.h"

namespace game {

std::string FontBundleLoader::BundleName(std::int32_t language) {
    return kBundlePrefix + GameLanguage::Suffix(language);
}

std::string FontBundleLoader::BundlePath(const std::string& name) {
    return eng::Application::streamingAssetsPath() + "/" + name + kBundleSuffix;
}

// The name is taken by value because the routine's frame can outlive the caller's argument.
eng::Routine FontBundleLoader::LoadRoutine(std::string name) {
    const std::string path = BundlePath(name);
    std::unique_ptr<eng::AssetBundle> bundle;
    try {
        std::ifstream in(path, std::ios::binary);
        // Thrown into the catch below, so a missing file gets the same warning as an unreadable
        // one.
        if (!in)
            throw std::runtime_error("the file is not there");
        const std::vector<std::uint8_t> stored{std::istreambuf_iterator<char>(in),
                                               std::istreambuf_iterator<char>()};
        bundle = eng::AssetBundle::LoadFromMemory(FontBundleFile::Decipher(stored));
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(fmt::format("FontBundleLoader: font bundle {} was not loaded ({}): {}", name,
                                           path, error.what()));
        co_return;
    }
    for (const std::string& asset : bundle->GetAllAssetNames()) {
        eng::Font* font = bundle->LoadFontAsset(asset);
        if (font == nullptr)
            continue;
        if (fonts_.contains(font->name()))
            eng::Resources::UnloadAsset(font);  // an earlier bundle's font of that name stays
        else
            fonts_.emplace(font->name(), font);
    }
    // The fonts kept in fonts_ must outlive the bundle, hence false.
    bundle->Unload(false);
    ++bundlesRead_;
}

}  // namespace game

// Makes the enciphered font bundles of a data folder from their readable sources: every <name>.json of the
// source folder (an asset bundle manifest, see data/README.md) is checked as a bundle, enciphered with the
// stored-file cipher and written as <name>.bundle into the output folder. scripts/make-font-bundles runs it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "game/system/fonts/FontBundleFile.h"
#include "game/system/fonts/FontBundleLoader.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kestrel_font_bundles SOURCE_DIR OUT_DIR\n";
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path out = argv[2];
    fs::create_directories(out);
    int made = 0;
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        try {
            const auto bundle = eng::AssetBundle::LoadFromMemory(bytes);
            const std::vector<std::uint8_t> stored = game::FontBundleFile::Encipher(bytes);
            const fs::path target =
                out / (entry.path().stem().string() + game::FontBundleLoader::kBundleSuffix);
            std::ofstream(target, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(stored.data()),
                       static_cast<std::streamsize>(stored.size()));
            std::cout << target.string() << ": " << bundle->GetAllAssetNames().size() << " fonts\n";
            ++made;
        } catch (const std::exception& error) {
            std::cerr << entry.path().string() << ": " << error.what() << "\n";
            return 1;
        }
    }
    std::cout << made << " font bundles made\n";
    return 0;
}

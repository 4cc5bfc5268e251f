// A font bundle file as the font loader reads it: the stored bytes deciphered, then read as an asset bundle
// and every font of it made; and the same bytes read as a bundle that was never enciphered.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "game/system/fonts/FontBundleFile.h"
#include "support/FuzzWorld.h"

namespace {

void ReadBundle(std::span<const std::uint8_t> bytes) {
    const std::unique_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromMemory(bytes);
    for (const std::string& name : bundle->GetAllAssetNames())
        bundle->LoadFontAsset(name);
    bundle->Unload(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::span<const std::uint8_t> bytes(data, size);
    fuzz::Expecting([&] { ReadBundle(game::FontBundleFile::Decipher(bytes)); });
    fuzz::Expecting([&] { ReadBundle(bytes); });
    return 0;
}

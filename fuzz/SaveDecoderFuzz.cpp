// The stored-file decoder: Base64, the cipher and inflation. The first byte picks the stage the rest enters
// at: the whole stored text, the deciphered bytes (inflation alone), the Base64 text alone, or a cloud
// copy of a slot (the stored text decoded into a slot record).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/state/save/SaveManager.h"
#include "game/system/storage/Base64.h"
#include "game/system/storage/DeflateCodec.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StoredFileLimits.h"
#include "game/system/storage/StoredFileSecrets.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    // A small cap: its path is the same at any size, and a sanitised build spends seconds on each payload
    // near the real 64 MiB one, which the fuzzer would report as timeouts.
    game::StoredFileLimits::SetMaxPayloadBytes(std::size_t{1} << 16);
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    const std::string text(fuzz::AsText(data + 1, size - 1));
    switch (data[0] % 4) {
        case 0:
            fuzz::Expecting([&] {
                game::SaveFileCodec::DecryptText(text, game::StoredFileSecrets::Password(),
                                                 game::StoredFileSecrets::Salt(),
                                                 game::StoredFileSecrets::Iterations());
            });
            break;
        case 1:
            fuzz::Expecting([&] {
                game::DeflateCodec::DecompressToText(rest, game::StoredFileLimits::MaxPayloadBytes());
            });
            break;
        case 2:
            fuzz::Expecting([&] { game::Base64::Decode(text); });
            break;
        default:
            fuzz::Expecting([&] {
                game::SaveManager::DecodeRecord(std::vector<std::uint8_t>(rest.begin(), rest.end()));
            });
            break;
    }
    return 0;
}

// The slot index file's text: which slots are in use.
#include <cstddef>
#include <cstdint>

#include "game/core/JsonDictionary.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    fuzz::Expecting([&] { game::JsonDictionary<std::int32_t, bool>::TryFromText(fuzz::AsText(data, size)); });
    return 0;
}

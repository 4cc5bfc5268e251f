// The registry table, read at start-up before anything else.
#include <cstddef>
#include <cstdint>

#include "game/system/assets/RegistryTable.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    fuzz::Expecting([&] { game::RegistryTable::Parse(fuzz::AsText(data, size)); });
    return 0;
}

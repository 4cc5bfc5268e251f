// The scroll panel's page texts: one entry a line, fields split by '|'.
#include <cstddef>
#include <cstdint>

#include "game/ui/managers/ScrollPanel.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    fuzz::Expecting([&] { game::ParseScrollEntries(fuzz::AsText(data, size)); });
    return 0;
}

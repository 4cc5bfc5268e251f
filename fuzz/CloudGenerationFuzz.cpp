// The cloud copy's generation record (JSON naming the previous, current and next generation), read as the
// flows read it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/state/save/CloudGenerationInfo.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    fuzz::Expecting([&] { game::CloudGenerationInfo(std::vector<std::uint8_t>(data, data + size)); });
    return 0;
}

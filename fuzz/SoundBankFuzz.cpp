// A sound bank in the sound engine stand-in's text format.
#include <cstddef>
#include <cstdint>

#include "engine/native/sound/VornData.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld::Engine().BeginInput();
    fuzz::Expecting([&] { eng::vorn::VornData::ParseBank(fuzz::AsText(data, size)); });
    return 0;
}

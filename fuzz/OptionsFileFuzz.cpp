// The options file's text, applied to the configuration store.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/state/save/OptionsFile.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::string text(fuzz::AsText(data, size));
    fuzz::Expecting([&] { game::OptionsFile::Instance().Apply(text); });
    return 0;
}

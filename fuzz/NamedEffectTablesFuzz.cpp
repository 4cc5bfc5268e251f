// The named command effects' tables: effect names by role, the element list, the capture, chance, reward and
// borrow tables and the message keys, as a JSON text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/battle/results/NamedEffectTables.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::string text(fuzz::AsText(data, size));
    fuzz::Expecting([&] { static_cast<void>(game::NamedEffectTables::Read(text)); });
    return 0;
}

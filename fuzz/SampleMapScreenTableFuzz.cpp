// The sample's map screen table: maps by name with their picture, places, entries and marker numbers, as a
// JSON text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/app/SampleMapScreenTable.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::string text(fuzz::AsText(data, size));
    fuzz::Expecting(
        [&] { static_cast<void>(game::SampleMapScreenTable::FindInText(text, "mistwood_road")); });
    return 0;
}

// The system data file's text (flags, counters and the running total), taken into the store (which reads it
// as a system record), and the same bytes as a cloud copy.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/state/save/SystemDataStore.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::string text(fuzz::AsText(data, size));
    fuzz::Expecting([&] { game::SystemDataStore::Instance().SetFromJson(text); });
    fuzz::Expecting(
        [&] { game::SystemDataStore::FromCloudBytes(std::vector<std::uint8_t>(data, data + size)); });
    return 0;
}

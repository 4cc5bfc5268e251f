// A foe's battle data: named lists of whole numbers as a JSON text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/battle/core/MonsterBattleData.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::string text(fuzz::AsText(data, size));
    const game::MonsterBattleData read = game::MonsterBattleData::Read(text, "fuzz");
    // Find answers the first entry of a name.
    for (const game::MonsterBattleData::Entry& entry : read.entries)
        if (read.Find(entry.first) == nullptr)
            std::abort();
    return 0;
}

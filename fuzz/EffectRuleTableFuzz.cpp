// The effect rule table: named 32-bit integers under a "rules" object of a JSON text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/system/assets/EffectRuleTable.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::string text(fuzz::AsText(data, size));
    fuzz::Expecting([&] { game::EffectRuleTable::Instance().BuildFromText(text, "fuzz"); });
    return 0;
}

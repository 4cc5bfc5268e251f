// The saved script variables (flag banks and value tables).
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/state/script/ScriptVariables.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::string text(fuzz::AsText(data, size));
    fuzz::Expecting([&] { game::ScriptVariables::Instance().FromJson(text); });
    return 0;
}

// The field HUD's settings: a JSON object of the mode table (three rows of three true/false values), the
// confirm sound id, the default icon name and the icon table of names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/field/render/FieldHudSettings.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::string text(fuzz::AsText(data, size));
    fuzz::Expecting([&] { (void)game::FieldHudSettings::Parse(text); });
    return 0;
}

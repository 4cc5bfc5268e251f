// A save's time stamp, in the fixed form and the older text form.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/DateTime.h"
#include "game/state/save/SaveTimeStamp.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::string text(fuzz::AsText(data, size));
    fuzz::Expecting([&] { game::SaveTimeStamp::Parse(text); });
    fuzz::Expecting([&] { eng::DateTime::TryParse(text); });
    return 0;
}

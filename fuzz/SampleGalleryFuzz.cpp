// The gallery list of the host's gallery viewer: the foes' pictures by entry and the places, each a map
// record, a flag and a picture name, as a JSON text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/app/SampleGallery.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::string text(fuzz::AsText(data, size));
    fuzz::Expecting([&] { static_cast<void>(game::SampleGallery::Parse(text)); });
    return 0;
}

// The host's input script text.
#include <cstddef>
#include <cstdint>

#include "engine/input/InputScript.h"
#include "support/FuzzWorld.h"

// Parses the whole input as one script and drops the result; no byte is picked off first, so empty
// input needs no early return.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    fuzz::Expecting([&] { eng::InputScript::Parse(fuzz::AsText(data, size)); });
    return 0;
}

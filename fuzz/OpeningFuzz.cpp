// The opening's settings text (its length in frames).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/managers/OpeningSequence.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    // Made on the first input only: later inputs configure this same component, so a setting that
    // Configure leaves alone can still hold an earlier input's value.
    static const eng::Ref<game::OpeningSequence> opening =
        eng::GameObject::Create("Opening")->AddComponent<game::OpeningSequence>();
    const std::string text(fuzz::AsText(data, size));
    // Empty input is not skipped: Configure then gets an empty text.
    fuzz::Expecting([&] { opening->Configure(text, "opening.txt"); });
    return 0;
}

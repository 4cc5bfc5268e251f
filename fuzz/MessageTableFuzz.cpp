// A message file: its key/text lines, then every text with its variables filled in, the file's own texts
// serving as the variables.
#include <cstddef>
#include <cstdint>

#include "game/system/messages/KeyValueText.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/OrderedStringMap.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    fuzz::Expecting([&] {
        const game::OrderedStringMap entries = game::KeyValueText::Parse(fuzz::AsText(data, size));
        for (const auto& [key, text] : entries)
            game::MessageTable::SubstituteVariables(text, entries);
    });
    return 0;
}

// The cloud copy's container file (Base64 of its JSON, holding the stored-file text of every slot and of the
// system data), read back as a download reads it: the container, then each slot text as a slot record and
// the system text as system data.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/state/save/CloudContainer.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SystemDataStore.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    fuzz::Expecting([&] {
        const game::CloudContainer container =
            game::CloudContainer::FromBytes(std::vector<std::uint8_t>(data, data + size));
        for (const auto& text : container.slotTexts) {
            if (!text.empty())
                fuzz::Expecting([&] { game::SaveManager::DecodeRecord({text.begin(), text.end()}); });
        }
        if (!container.systemText.empty())
            game::SystemDataStore::FromCloudBytes({container.systemText.begin(), container.systemText.end()});
    });
    return 0;
}

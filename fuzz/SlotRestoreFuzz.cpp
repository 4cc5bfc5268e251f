// A save slot's text as the save manager reads it: the record, its summary (the user data and the party),
// then the restore of the game from it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/state/save/SaveManager.h"
#include "game/state/save/SaveSlotRecord.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Game().BeginInput();
    const std::string text(fuzz::AsText(data, size));
    std::optional<game::SaveSlotRecord> record;
    fuzz::Expecting([&] { record = game::SaveSlotRecord::FromJson(text); });
    if (!record)
        return 0;
    fuzz::Expecting([&] { record->BuildSummary(); });
    fuzz::Expecting([&] { game::SaveManager::Instance().ApplySlot(&*record); });
    return 0;
}

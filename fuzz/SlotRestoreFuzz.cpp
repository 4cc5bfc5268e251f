// A save slot's text as the save manager reads it: the record, its summary (the user data and the party),
// then the restore of the game from it. A text that is not a record must leave the store as it was, a new
// game's; a store that changed all the same is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "game/state/save/SaveManager.h"
#include "game/state/save/SaveSlotRecord.h"
#include "support/FuzzWorld.h"

// The world before the first input, so that what making it reaches is not counted as an input's coverage
// (fuzz/README.md).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FuzzWorld::Game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::Game();
    fuzz::InputScope input = world.BeginInput();
    std::optional<game::SaveSlotRecord> record;
    fuzz::Expecting([&] { record = game::SaveSlotRecord::FromJson(fuzz::AsText(data, size)); });
    if (!record) {
        if (!world.StoreIsNewGames()) {
            std::cerr << "SlotRestoreFuzz: a text that is not a slot record changed the store\n";
            std::abort();
        }
        // Still a new game's: no store to make again for the next input.
        input.StoreShownUnchanged();
        return 0;
    }
    fuzz::Expecting([&] { record->BuildSummary(); });
    bool applied = false;
    fuzz::Expecting([&] { applied = game::SaveManager::Instance().ApplySlot(&*record); });
    // A refused slot leaves the running game as it was, and one that stopped part-way may not: the store
    // is kept only when it is shown to be a new game's still.
    if (!applied && world.StoreIsNewGames())
        input.StoreShownUnchanged();
    return 0;
}

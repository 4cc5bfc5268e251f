// The user-data text of a save, put into the store as a load does, at once or a step at a time (both read
// the whole text first). The first byte sets the save flag and picks the path. A text that does not read
// must leave the store as it was, a new game's; a store that changed all the same is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/core/MainThreadContext.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/FuzzWorld.h"

// The world before the first input (an empty one returns at once), so that what making it reaches is not
// counted as an input's coverage (fuzz/README.md).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FuzzWorld::Game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::Game();
    fuzz::InputScope input = world.BeginInput();
    const bool saveFlag = (data[0] & 1) != 0;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    game::UserDataManager& store = game::UserDataManager::Instance();
    bool read = true;
    if ((data[0] & 2) == 0) {
        fuzz::Expecting([&] { read = game::UserDataRestore::FromJson(store, text, saveFlag); });
    } else {
        fuzz::Expecting([&] {
            // Prepare reads the whole text or throws; only its steps touch the store.
            read = false;
            auto routine = game::UserDataRestore::Prepare(store, text, saveFlag);
            read = true;
            while (routine.MoveNext())
                eng::MainThreadContext::Current().Drain();
        });
    }
    if (!read) {
        if (!world.StoreIsNewGames()) {
            std::cerr << "UserDataRestoreFuzz: a text that did not read changed the store\n";
            std::abort();
        }
        // Still a new game's: no store to make again for the next input.
        input.StoreShownUnchanged();
    }
    return 0;
}

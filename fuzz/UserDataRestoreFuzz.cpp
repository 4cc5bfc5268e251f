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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    fuzz::InputScope input = fuzz::FuzzWorld::Game().BeginInput();
    const bool saveFlag = (data[0] & 1) != 0;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    game::UserDataManager& store = game::UserDataManager::Instance();
    // The new game's store that every input starts from, as a whole text; without the save flag, which
    // moves the record to the save location.
    static const std::string before = store.ToJson(false);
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
        if (store.ToJson(false) != before) {
            std::cerr << "UserDataRestoreFuzz: a text that did not read changed the store\n";
            std::abort();
        }
        // Still a new game's: no store to make again for the next input.
        input.StoreShownUnchanged();
    }
    return 0;
}

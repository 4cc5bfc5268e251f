// The user-data text of a save: read completely, then put into the store, at once and a step at a time. The
// first byte sets the save flag and picks the path.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/MainThreadContext.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/userdata/UserDataFields.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    fuzz::FuzzWorld::Game().BeginInput();
    const bool saveFlag = (data[0] & 1) != 0;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    game::UserDataManager& store = game::UserDataManager::Instance();
    fuzz::Expecting([&] { game::UserDataFields::Parse(text); });
    if ((data[0] & 2) == 0) {
        fuzz::Expecting([&] { game::UserDataRestore::FromJson(store, text, saveFlag); });
    } else {
        fuzz::Expecting([&] {
            for (auto routine = game::UserDataRestore::RestoreRoutine(store, text, nullptr, saveFlag);
                 routine.MoveNext();)
                eng::MainThreadContext::Current().Drain();
        });
    }
    return 0;
}

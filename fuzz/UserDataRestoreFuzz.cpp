// The user-data text of a save, put into the store as a load does, at once or a step at a time (both read
// the whole text first). The first byte sets the save flag and picks the path. A text that does not read
// must leave the store as it was, a new game's; a store that changed all the same is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/MainThreadContext.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/userdata/UserDataFields.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/state/userdata/UserRecord.h"
#include "support/FuzzWorld.h"

namespace {

// The store as its user-data text carries it, short of writing that text: the record's values and the text
// of each list, field for field what UserDataManager::ToJson writes. Compared in place of the whole text,
// they tell the same without the writing (which escapes every list's text once more), and the store's own
// record is left as it was.
game::UserRecord SavedForm(game::UserDataManager& store) {
    game::UserRecord record = store.Record().Clone();
    game::UserDataFields::Write(store, record);
    return record;
}

bool SameSavedForm(const game::UserRecord& a, const game::UserRecord& b) {
    std::vector<const void*> fields;
    VisitFields(a, [&fields](const char*, const auto& field) { fields.push_back(&field); });
    std::size_t index = 0;
    bool same = true;
    VisitFields(b, [&](const char*, const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        same = same && *static_cast<const Field*>(fields[index]) == field;
        ++index;
    });
    return same;
}

}  // namespace

// The world before the first input (an empty one returns at once), so that what making it reaches is not
// counted as an input's coverage (fuzz/README.md).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FuzzWorld::Game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    fuzz::InputScope input = fuzz::FuzzWorld::Game().BeginInput();
    const bool saveFlag = (data[0] & 1) != 0;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    game::UserDataManager& store = game::UserDataManager::Instance();
    // The new game's store that every input starts from, as its text carries it; without the save flag,
    // which moves the record to the save location.
    static const game::UserRecord before = SavedForm(store);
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
        if (!SameSavedForm(SavedForm(store), before)) {
            std::cerr << "UserDataRestoreFuzz: a text that did not read changed the store\n";
            std::abort();
        }
        // Still a new game's: no store to make again for the next input.
        input.StoreShownUnchanged();
    }
    return 0;
}

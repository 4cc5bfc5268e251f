// One saved character's text, restored into the store and repaired against the data (the first byte sets
// the save flag), then written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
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
    const fuzz::InputScope input = fuzz::FuzzWorld::Game().BeginInput();
    const std::string text(fuzz::AsText(data + 1, size - 1));
    fuzz::Expecting([&] { game::CharacterCreation::RestoreFromJson(text, (data[0] & 1) != 0); });
    // What a restored character writes must restore again; the texts are taken first, since a restore
    // adds to the list.
    std::vector<std::string> written;
    fuzz::Expecting([&] {
        for (const auto& character : game::UserDataManager::Instance().Characters())
            written.push_back(character->ToJson());
    });
    for (const std::string& again : written)
        fuzz::Expecting([&] { game::CharacterCreation::RestoreFromJson(again, false); });
    return 0;
}

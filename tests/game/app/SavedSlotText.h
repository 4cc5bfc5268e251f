#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/state/save/SaveManager.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StoredFileSecrets.h"

namespace play_script {

// The save record of a slot as the game stored it under the save folder (wherever below it the game put the
// file), as text; empty when the slot has no file.
inline std::string SavedSlotText(const std::filesystem::path& saves, int slot) {
    const std::string name =
        game::SaveFileCodec::HashName(std::string(game::SaveManager::kSlotFilePrefix) + std::to_string(slot) +
                                      game::SaveManager::kFileSuffix);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(saves)) {
        if (!entry.is_regular_file() || entry.path().filename() != name)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (stored.starts_with("\xEF\xBB\xBF"))
            stored.erase(0, 3);
        return game::SaveFileCodec::DecryptText(stored, game::StoredFileSecrets::Password(),
                                                game::StoredFileSecrets::Salt(),
                                                game::StoredFileSecrets::Iterations());
    }
    return {};
}

}  // namespace play_script

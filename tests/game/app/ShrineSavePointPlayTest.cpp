// The Lantern Shrine's save point (`use_shrine_save_point.txt`): the walk of walk_lantern_shrine.txt as far
// as the shrine's first floor, a step to the save point by its entrance and decide. Its event opens the save
// point's panel with a row per party member; clicks on the caption, the dialog's yes and its OK save the game
// into the quick-save slot (22); Backspace on the rows closes the panel, the save dialog's slot list follows,
// and Backspace and yes leave it unsaved, which ends the event. The save folder holds slot 22's file
// afterwards, and no other slot's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "game/menu/party/SavePointPanel.h"
#include "game/state/save/SaveManager.h"
#include "game/system/storage/SaveFileCodec.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The stored files under the save folder, by the names they are stored under.
std::vector<std::string> StoredFiles(const fs::path& saves) {
    std::vector<std::string> names;
    if (!fs::exists(saves))
        return names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(saves))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    return names;
}

bool Stored(const std::vector<std::string>& files, std::int32_t slot) {
    const std::string name = game::SaveFileCodec::HashName(
        game::SaveManager::kSlotFilePrefix + std::to_string(slot) + game::SaveManager::kFileSuffix);
    return std::find(files.begin(), files.end(), name) != files.end();
}

TEST(ShrineSavePointPlayTest, TheShrinesSavePointShowsThePartyAndSavesIntoTheQuickSaveSlot) {
    testing_support::TempFolder temp{"kestrel-shrine-save-point"};
    std::ostringstream out;
    std::ostringstream err;
    const fs::path saves = temp.Path() / "saves";
    const int status = play_script::Play("use_shrine_save_point.txt", saves, out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line :
         {"[General] Field: entered map 3 (lantern_shrine_1f) at tile (8, 4) facing 4",
          "[General] Event 'shrine_save_point' started",
          "[General] Save point: the panel opens, member rows: Ada, Brann, Cela, Dorn",
          "[General] Save point: the panel closes", "[General] Event 'shrine_save_point' ended: end kind 0",
          "kestrel: stage 8 of 12, Herb Tonic: ",
          // Two steps right of the entrance, facing the save point.
          "map 3 (lantern_shrine_1f) at tile (10, 4) facing 2; played as far as the input script goes"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    const std::vector<std::string> files = StoredFiles(saves);
    EXPECT_TRUE(Stored(files, game::SavePointPanel::kSlot)) << "the quick-save slot was written";
    for (std::int32_t slot = 1; slot <= game::SaveManager::kSpecialSlotA; ++slot)
        EXPECT_FALSE(Stored(files, slot)) << "slot " << slot << " was not written";
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

// The Lantern Shrine's save point into slot 2 and its treasure room's chest (`shrine_save_and_chest.txt`):
// a new game walks into the shrine; the save point's event opens its party panel and then the save dialog's
// slot list, where the player saves into slot 2, and again over it after the dialog asks; the chest in the
// treasure room gives Smelling Salts. A second run of the host on the same save folder loads slot 2 from the
// title, stands where the game saved, on the save point's tile, and the save point answers decide there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "game/state/save/SaveManager.h"
#include "game/system/storage/SaveFileCodec.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

bool ShrineSlotStored(const fs::path& saves, std::int32_t slot) {
    const std::string name = game::SaveFileCodec::HashName(
        game::SaveManager::kSlotFilePrefix + std::to_string(slot) + game::SaveManager::kFileSuffix);
    if (!fs::exists(saves))
        return false;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(saves))
        if (entry.is_regular_file() && entry.path().filename() == name)
            return true;
    return false;
}

// The lines in this order, each after the one before it.
void ShrineExpectInOrder(const std::string& printed, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
}

TEST(ShrineSaveAndChestPlayTest, TheSavePointSavesIntoSlot2WhichLoadsAgainAndTheChestGivesItsSaltsOnce) {
    testing_support::TempFolder temp{"kestrel-shrine-save-chest"};
    const fs::path saves = temp.Path() / "saves";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(play_script::Play("shrine_save_and_chest.txt", saves, out, err), game::HostRun::kSucceeded)
        << out.str() << err.str();
    const std::string printed = out.str() + err.str();
    ShrineExpectInOrder(
        printed,
        {"[General] Field: entered map 3 (lantern_shrine_1f) at tile (8, 4) facing 4",
         "[General] Event 'shrine_save_point' started",
         "[General] Save point: the panel opens, member rows: Ada, Brann, Cela, Dorn",
         "[General] Save point: the panel closes", "[General] Save: slot 2 saved (result 1)",
         "[General] Save dialog: slot 2 is used; asks before writing over it",
         "[General] Save: slot 2 saved (result 1)", "[General] Event 'shrine_save_point' ended: end kind 0",
         "[General] Message field.pickup.found: Found Smelling Salts.",
         "kestrel: stage 8 of 12, Herb Tonic: ", "Smelling Salts 0 -> 1",
         // Beside the chest, facing it.
         "map 3 (lantern_shrine_1f) at tile (4, 5) facing 8; played as far as the input"});
    EXPECT_EQ(play_script::CountOf(printed, "Save: slot 2 saved (result 1)"), 2u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "asks before writing over it"), 1u) << "only the used slot asks";
    EXPECT_EQ(play_script::CountOf(printed, "Found Smelling Salts"), 1u) << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
    EXPECT_TRUE(ShrineSlotStored(saves, 2)) << "slot 2 was written";
    EXPECT_FALSE(ShrineSlotStored(saves, 1)) << "no slot was current, so nothing else was saved";
    EXPECT_FALSE(ShrineSlotStored(saves, 22)) << "the party panel was left without its quick save";

    // The host again on the same folder: the title's Load takes the newest save, slot 2, back to the save
    // point's tile, where the save point still stands with the party and answers decide. Facing 2 is right
    // (the direction bits: 1 up, 2 right, 4 down, 8 left), as the party stood when it saved: it stepped right
    // onto the save point's tile, and the talk there turns no one (the two share the tile).
    std::ostringstream again;
    std::ostringstream againErr;
    ASSERT_EQ(play_script::Play("shrine_save_point_load.txt", saves, again, againErr),
              game::HostRun::kSucceeded)
        << again.str() << againErr.str();
    const std::string loaded = again.str() + againErr.str();
    ShrineExpectInOrder(loaded,
                        {"[General] Load: slot 2 loaded; map 3 requested",
                         "[General] Field: entered map 3 (lantern_shrine_1f) at tile (10, 4) facing 2",
                         "[General] Event 'shrine_save_point' started",
                         "[General] Save point: the panel opens, member rows: Ada, Brann, Cela, Dorn"});
    EXPECT_NE(loaded.find(", 0 errors), 0 exceptions"), std::string::npos) << loaded;
}

}  // namespace

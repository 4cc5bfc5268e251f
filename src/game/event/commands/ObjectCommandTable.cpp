/*
 * Pairs command names with handler functions in the one table object scripts use, taking the
 * handlers from two classes. Register fetches the shared table by reference, stops if it already
 * holds something, and otherwise passes name and handler pairs one by one to AddObjectCommand,
 * which refuses a name that is already there. The two families share one name space, so an object
 * command and a sound command cannot have the same name.
 */
#include "game/event/commands/ObjectCommandTable.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/event/commands/SoundScriptCommands.h"
#include "game/event/interpreter/ObjectScriptCommands.h"

namespace game {

namespace {

// The name is copied into a std::string key, so the table does not depend on the view's storage.
// emplace leaves an existing entry untouched and reports false in second, so a repeated name
// throws with the first handler still in place instead of silently replacing it.
void AddObjectCommand(EventScriptCommands::CommandTable& table, std::string_view name,
                      EventCommandFunc handler) {
    if (!table.emplace(std::string(name), handler).second)
        throw eng::InvalidOperationException(
            fmt::format("The object command table already holds the command '{}'", name));
}

}  // namespace

// The guard tests the table as a whole, not single names: one entry put in earlier by other code
// makes this return without adding anything. Code that adds its own object commands therefore has
// to run after this call.
void ObjectCommandTable::Register() {
    EventScriptCommands::CommandTable& table = ObjectScriptCommands::Table();
    if (!table.empty())
        return;
    using O = ObjectScriptCommands;
    AddObjectCommand(table, O::kPlayMotion, &O::PlayMotion);
    AddObjectCommand(table, O::kChangeMotion, &O::ChangeMotion);
    AddObjectCommand(table, O::kStepInDirection, &O::StepInDirection);
    AddObjectCommand(table, O::kWalkAlongAxis, &O::WalkAlongAxis);
    AddObjectCommand(table, O::kStepWithSpeedChange, &O::StepWithSpeedChange);
    AddObjectCommand(table, O::WalkToTileName, &O::WalkToTile);
    AddObjectCommand(table, O::kJumpToTile, &O::JumpToTile);
    AddObjectCommand(table, O::kPlaceAtTile, &O::PlaceAtTile);
    AddObjectCommand(table, O::kFaceDirection, &O::FaceDirection);
    AddObjectCommand(table, O::kFaceObject, &O::FaceObject);
    AddObjectCommand(table, O::kShow, &O::Show);
    AddObjectCommand(table, O::kHide, &O::Hide);
    AddObjectCommand(table, O::kAdjustLevel, &O::AdjustLevel);
    AddObjectCommand(table, O::kNop, &O::Nop);
    AddObjectCommand(table, O::kSetTone, &O::SetTone);
    AddObjectCommand(table, O::kSetCompanionOnlyMotion, &O::SetCompanionOnlyMotion);
    AddObjectCommand(table, O::kClearCompanionOnlyMotion, &O::ClearCompanionOnlyMotion);
    // The main table's sound and music family in its order, less its 16th and 17th entries.
    using S = SoundScriptCommands;
    AddObjectCommand(table, S::kPreloadMusic, &S::PreloadMusic);
    AddObjectCommand(table, S::kPreloadSoundEffect, &S::PreloadSoundEffect);
    AddObjectCommand(table, S::kPlayMusic, &S::PlayMusic);
    AddObjectCommand(table, S::kPlayChannelSound, &S::PlayChannelSound);
    AddObjectCommand(table, S::kPlaySoundEffect, &S::PlaySoundEffect);
    AddObjectCommand(table, S::kFadeCategoryVolume, &S::FadeCategoryVolume);
    AddObjectCommand(table, S::kWaitMusicLoaded, &S::WaitMusicLoaded);
    AddObjectCommand(table, S::kWaitSoundEffectLoaded, &S::WaitSoundEffectLoaded);
    AddObjectCommand(table, S::kWaitMusicEnd, &S::WaitMusicEnd);
    AddObjectCommand(table, S::kWaitSoundEffectEnd, &S::WaitSoundEffectEnd);
    AddObjectCommand(table, S::kStopMusic, &S::StopMusic);
    AddObjectCommand(table, S::kStopChannelSound, &S::StopChannelSound);
    AddObjectCommand(table, S::kStopSoundEffect, &S::StopSoundEffect);
    AddObjectCommand(table, S::kPauseMusic, &S::PauseMusic);
    AddObjectCommand(table, S::kPauseChannelSound, &S::PauseChannelSound);
    AddObjectCommand(table, S::kSetChannelSoundPitch, &S::SetChannelSoundPitch);
    AddObjectCommand(table, S::kSetSoundEffectPitch, &S::SetSoundEffectPitch);
    AddObjectCommand(table, S::kRestartMusic, &S::RestartMusic);
}

}  // namespace game

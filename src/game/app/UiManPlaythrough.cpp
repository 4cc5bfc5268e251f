// The viewer set's music player left to run (a script with the line `stages uiman-music`): from the title's
// Scenes route, the play mode switched to play all, the battle track played to its end: its fade down over
// its last seconds, the wait after it, and the player going round to the first track by itself; decide then
// pauses that track and cancel leaves for the title. Its walking scene while a track plays (`stages
// uiman-walkers`): the digit keys send walkers in, each meeting the leader in its own routine: one jumps
// over the leader, who leaps, one changes places with the leader, and one looks back before it goes on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "game/app/Playthrough.h"
#include "game/menu/grids/MusicPlayerScreen.h"
#include "game/menu/grids/MusicTrackList.h"
#include "game/menu/grids/MusicTrackRow.h"
#include "game/menu/grids/PartyLeader.h"
#include "game/menu/grids/PartyWalkScene.h"
#include "game/menu/grids/PartyWalker.h"

namespace game {

namespace {

// The rows the play plays: the battle track (the list's last row) and the first, which play all goes round
// to after it.
constexpr std::int32_t kUiManLastRow = 3;
// Both constants are matched against a row's index, which counts from zero: with the battle track
// at any index but 3, the stages that wait for it would not pass.
constexpr std::int32_t kUiManFirstRow = 0;

// The open music player's track list once the player has set itself up, or null.
const grids::MusicTrackList* UiManTrackList() {
    // The screen is looked up again on each call and no pointer is kept between checks, so a check
    // made while no player is open gets null.
    const auto* screen = eng::FindObjectOfType<grids::MusicPlayerScreen>();
    if (screen == nullptr || !screen->Initialised())
        return nullptr;
    // The list has its own check: an initialised screen is not taken as proof that its list is
    // alive.
    const grids::MusicTrackList* list = screen->trackList.get();
    return eng::Alive(list) ? list : nullptr;
}

// The list's current row (the track played last), or null.
const grids::MusicTrackRow* UiManCurrent(const grids::MusicTrackList& list) {
    // A row here does not mean that a track is heard. The checks for the ended and the paused
    // track read it while the list's playing flag is off, so callers test that flag themselves.
    const grids::MusicTrackRow* row = list.current.get();
    return eng::Alive(row) ? row : nullptr;
}

std::string UiManDescribeRow(const grids::MusicTrackRow& row) {
    // The elapsed time has one decimal and the duration is printed as stored: 12.34 played of 90
    // reads "12.3 s of 90 s played".
    return fmt::format("row {} \"{}\" (music {}), {:.1f} s of {} s played", row.index, row.info.title,
                       row.info.musicId, row.GetElapsed(), row.info.duration);
}

// The walking scene's walker on screen once it has met the leader in the routine `routine`, or null. The
// first walker is the one on screen: one walks at a time.
const grids::PartyWalker* UiManWalkerDone(std::int32_t routine) {
    const auto* screen = eng::FindObjectOfType<grids::MusicPlayerScreen>();
    const grids::PartyWalkScene* scene = screen != nullptr ? screen->scene.get() : nullptr;
    // The order matters: the scene must be alive before its walkers are read, and there must be a
    // walker before front() is called, which is undefined on an empty vector.
    if (!eng::Alive(scene) || scene->Walkers().empty())
        return nullptr;
    const grids::PartyWalker* walker = scene->Walkers().front().get();
    // Both the routine and the done flag must match. A walker still on its way to the leader gives
    // null, and so does one that has finished another routine, so a stage cannot pass on the wrong
    // walker.
    if (!eng::Alive(walker) || walker->State() != routine || !walker->done)
        return nullptr;
    return walker;
}

std::string UiManDescribeWalker(const grids::PartyWalker& walker) {
    const grids::PartyLeader* leader = walker.leader.get();
    // UiManWalkerDone does not check the leader, so it is tested here: without a live one the line
    // still prints, with state -1 and x 0.
    return fmt::format(
        "the walker in routine {} (pair {}/{}) met the leader and walks on at x {:.0f}, the "
        "leader in state {} at x {:.0f}",
        walker.State(), walker.pairing.walkerRoutine, walker.pairing.leaderRoutine,
        walker.transform()->localPosition().x, eng::Alive(leader) ? leader->State() : -1,
        eng::Alive(leader) ? leader->transform()->localPosition().x : 0.0f);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::UiManMusicStages() {
    // Built by the lambda on the first call and kept for the rest of the run, so the returned
    // reference stays valid and later calls do not build the table again.
    static const std::vector<RoadStage> stages = [] {
        // The title's road comes first and the stages below are appended to it. Their order is
        // part of the checks' meaning, as several of them read the same flags and differ only in
        // row or flag values.
        std::vector<RoadStage> made = RoadStagesThrough("title");
        const std::vector<RoadStage> own = {
            {{"music-player", "the music player", "the viewer set's music player to list its tracks", 1200},
             &Playthrough::UiManPlayerOpen},
            {{"play-all", "play all", "the mode key to switch the player to play all", 600},
             &Playthrough::UiManPlayAll},
            {{"last-track", "the last track", "decide on the list's last row to play the battle track", 600},
             &Playthrough::UiManLastTrackPlaying},
            {{"fading", "fading", "the battle track to fade down to half its level over its last seconds",
              6000},
             &Playthrough::UiManTrackFading},
            {{"track-ended", "the track ended", "the faded track to end and the player to wait", 900},
             &Playthrough::UiManTrackEnded},
            {{"went-round", "gone round", "play all to go round to the first track after the wait", 600},
             &Playthrough::UiManWentRound},
            {{"paused", "paused", "decide on the playing first track to pause it", 600},
             &Playthrough::UiManPaused},
            {{"title-again", "the title again", "cancel to leave the player for the title's prompt", 900},
             &Playthrough::TitleShownAgain},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

// Like the other checks here, it gives no value while its state is not reached and a line
// describing that state once it is. A list without rows counts as not yet open.
std::optional<std::string> Playthrough::UiManPlayerOpen() {
    const grids::MusicTrackList* list = UiManTrackList();
    if (list == nullptr || list->rows.empty())
        return std::nullopt;
    std::vector<std::string> titles;
    for (const eng::Ref<grids::MusicTrackRow>& row : list->rows)
        if (const grids::MusicTrackRow* alive = row.get(); eng::Alive(alive))
            titles.push_back(fmt::format("\"{}\" {} s", alive->info.title, alive->info.duration));
    // The count is that of the titles gathered, not of the list's rows: four rows with one no
    // longer alive read as 3 tracks.
    return fmt::format("{} tracks: {}; play mode {}", titles.size(), Joined(titles),
                       list->playAll ? "play all" : "repeat one");
}

std::optional<std::string> Playthrough::UiManPlayAll() {
    const grids::MusicTrackList* list = UiManTrackList();
    // Only the mode flag decides, so the stage passes as soon as the switch has taken effect.
    if (list == nullptr || !list->playAll)
        return std::nullopt;
    return std::string("play mode play all, nothing playing yet");
}

std::optional<std::string> Playthrough::UiManLastTrackPlaying() {
    const grids::MusicTrackList* list = UiManTrackList();
    const grids::MusicTrackRow* row = list != nullptr ? UiManCurrent(*list) : nullptr;
    // The row is null whenever the list is, so testing it first also guards the reads through the
    // list. The checks below rely on the same order.
    if (row == nullptr || !list->playing || row->index != kUiManLastRow)
        return std::nullopt;
    return fmt::format("{}, at level {:.2f}, its fade due at {} s", UiManDescribeRow(*row), row->level,
                       row->info.fadeStart);
}

std::optional<std::string> Playthrough::UiManTrackFading() {
    const grids::MusicTrackList* list = UiManTrackList();
    const grids::MusicTrackRow* row = list != nullptr ? UiManCurrent(*list) : nullptr;
    // The fade being due would already hold at its start, and a low level alone could have another
    // cause, so both are asked for. From a start level of 1.00 the check passes at 0.50 but not at
    // 0.51. The track must still be playing, so this state has to be seen before the track ends.
    if (row == nullptr || !list->playing || row->index != kUiManLastRow || !row->IsFadeDue() ||
        row->level > list->startLevel / 2.0f)
        return std::nullopt;
    return fmt::format("{}, its level down from {:.2f} to {:.2f}", UiManDescribeRow(*row), list->startLevel,
                       row->level);
}

std::optional<std::string> Playthrough::UiManTrackEnded() {
    const grids::MusicTrackList* list = UiManTrackList();
    const grids::MusicTrackRow* row = list != nullptr ? UiManCurrent(*list) : nullptr;
    // Playing off with pending on is the wait between two tracks; the pending flag tells it from a
    // pause. The current row is still the last one during that wait.
    if (row == nullptr || list->playing || !list->pending || row->index != kUiManLastRow)
        return std::nullopt;
    // The elapsed time is reported, not tested.
    return fmt::format("row {} \"{}\" ended, its time back at {:.1f} s; the player waits {:.0f} s",
                       row->index, row->info.title, row->GetElapsed(), list->autoAdvanceDelay);
}

std::optional<std::string> Playthrough::UiManWentRound() {
    const grids::MusicTrackList* list = UiManTrackList();
    const grids::MusicTrackRow* row = list != nullptr ? UiManCurrent(*list) : nullptr;
    // Pending must be off again as well as playing on, so the wait itself does not pass.
    if (row == nullptr || !list->playing || list->pending || row->index != kUiManFirstRow)
        return std::nullopt;
    // The cursor is read from the list because it is held apart from the current row.
    return fmt::format("{}, the cursor on row {}", UiManDescribeRow(*row), list->CursorIndex());
}

std::optional<std::string> Playthrough::UiManPaused() {
    const grids::MusicTrackList* list = UiManTrackList();
    const grids::MusicTrackRow* row = list != nullptr ? UiManCurrent(*list) : nullptr;
    // With both flags off the track is paused; testing pending keeps the wait after a track from
    // passing as a pause.
    if (row == nullptr || list->playing || list->pending || row->index != kUiManFirstRow)
        return std::nullopt;
    return fmt::format("{}, paused", UiManDescribeRow(*row));
}

const std::vector<Playthrough::RoadStage>& Playthrough::UiManWalkerStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("title");
        // A stage for the empty scene stands between two walkers because UiManWalkerDone looks
        // only at the front walker: one still on screen would hide the next. The last walker needs
        // no such stage, as nothing follows it.
        const std::vector<RoadStage> own = {
            {{"music-player", "the music player", "the viewer set's music player to list its tracks", 1200},
             &Playthrough::UiManPlayerOpen},
            {{"town-track", "the town track", "decide on the list's second row to play the town track", 600},
             &Playthrough::UiManTownTrackPlaying},
            {{"jumped", "jumped over", "key 7's walker to jump over the leader, who leaps", 1800},
             &Playthrough::UiManWalkerJumped},
            {{"jumped-gone", "the jump's walker gone", "the walker who jumped over to leave the scene", 1800},
             &Playthrough::UiManSceneClear},
            {{"changed", "changed places", "key 8's walker to change places with the leader", 1800},
             &Playthrough::UiManWalkerChanged},
            {{"changed-gone", "the change's walker gone", "the walker who changed places to leave the scene",
              1800},
             &Playthrough::UiManSceneClear},
            {{"looked-back", "looked back", "key 4's walker to look back at the leader", 1800},
             &Playthrough::UiManWalkerLookedBack},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::UiManTownTrackPlaying() {
    const grids::MusicTrackList* list = UiManTrackList();
    const grids::MusicTrackRow* row = list != nullptr ? UiManCurrent(*list) : nullptr;
    // Rows count from zero, so 1 is the list's second row. The play mode is not looked at.
    if (row == nullptr || !list->playing || row->index != 1)
        return std::nullopt;
    return UiManDescribeRow(*row);
}

std::optional<std::string> Playthrough::UiManWalkerJumped() {
    // The number is the walker's routine, not the digit key: key 7 gives routine 3, key 8 routine
    // 4 and key 4 routine 2.
    const grids::PartyWalker* walker = UiManWalkerDone(3);
    if (walker == nullptr)
        return std::nullopt;
    return UiManDescribeWalker(*walker);
}

std::optional<std::string> Playthrough::UiManWalkerChanged() {
    const grids::PartyWalker* walker = UiManWalkerDone(4);
    if (walker == nullptr)
        return std::nullopt;
    return UiManDescribeWalker(*walker);
}

// Serves two stages, each placed after a walker has met the leader. An empty scene looks the same
// before a walker enters, so only that order makes it mean that the walker has left.
std::optional<std::string> Playthrough::UiManSceneClear() {
    const auto* screen = eng::FindObjectOfType<grids::MusicPlayerScreen>();
    const grids::PartyWalkScene* scene = screen != nullptr ? screen->scene.get() : nullptr;
    // A missing scene is not a clear one: it gives no value, so closing the player cannot pass
    // this stage.
    if (!eng::Alive(scene) || !scene->Walkers().empty())
        return std::nullopt;
    const grids::PartyLeader* leader = scene->leader.get();
    return fmt::format("no walker on screen, the leader in state {}",
                       eng::Alive(leader) ? leader->State() : -1);
}

std::optional<std::string> Playthrough::UiManWalkerLookedBack() {
    // The same test as for the other two walkers, so it passes once the look back is done and not
    // when the walker comes in.
    const grids::PartyWalker* walker = UiManWalkerDone(2);
    if (walker == nullptr)
        return std::nullopt;
    return UiManDescribeWalker(*walker);
}

}  // namespace game

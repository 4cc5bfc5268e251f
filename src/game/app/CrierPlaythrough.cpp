// The town crier's festival day (a script with the line `stages town-crier`): the stages of a new game as far
// as its opening scene, then Emberford's town crier at tile (7, 14), whose event runs the festival: the
// pipers' tune quick on music channel 0, held while his bell and the town hall's door sound, the race's
// countdown held, run, kept and set again, the parade's party (Brann leading, Dorn and Cela away), the
// tug-of-war's HP, and at its end the party, the countdown and the town's music as they were before. In the
// evening he shows the Lantern Walk's programme (guide 2), runs the walk's countdown with its seconds left
// kept in script integer 2, and at night puts it away again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/GuideWindowManager.h"
#include "game/ui/managers/NameEntryWindow.h"
#include "game/ui/managers/RenameFlow.h"
#include "game/ui/managers/TextInputService.h"

namespace game {

namespace {

// Builds an ordered list of named stages and supplies the check behind each one, reading the live
// game through its managers. A check returns a line of report once its stage is reached, and
// nothing while its text, sound or window is not there yet. Where the expected moment has come but
// the state is wrong, it calls Stop with a "failed:" message and also returns nothing. The first
// check stores the formation and the party, and the tug-of-war, festival's end and night checks
// measure against those, so it must succeed before them. The helpers in the unnamed namespace only
// read state.
constexpr const char* kCrierTown = "emberford";
// Each stage that waits for a spoken line asks for it by a key of its own, so one stage cannot
// take another's line for its cue.
constexpr const char* kCrierCallKey = "field.crier.call";
constexpr const char* kCrierTuneKey = "field.crier.tune";
constexpr const char* kCrierHushKey = "field.crier.hush";
constexpr const char* kCrierRaceKey = "field.crier.race";
constexpr const char* kCrierRaceOnKey = "field.crier.race_on";
constexpr const char* kCrierParadeKey = "field.crier.parade";
constexpr const char* kCrierTugKey = "field.crier.tug";
constexpr const char* kCrierFallKey = "field.crier.fall";
constexpr const char* kCrierCheerKey = "field.crier.cheer";
constexpr const char* kCrierUpKey = "field.crier.up";
constexpr const char* kCrierLotKey = "field.crier.lot";
constexpr const char* kCrierEndKey = "field.crier.end";
constexpr const char* kCrierEveningKey = "field.crier.evening";
constexpr const char* kCrierLanternsKey = "field.crier.lanterns";
constexpr const char* kCrierNightKey = "field.crier.night";
constexpr const char* kCrierBookKey = "field.crier.book";
constexpr const char* kCrierNamedKey = "field.crier.named";
constexpr const char* kCrierWipeKey = "field.crier.wipe";
// Brann's festival name, as the play types it after his own, and the rename flow's entry and confirmation
// states.
constexpr const char* kCrierLanternName = "Brannlight";
constexpr std::int32_t kCrierEntryState = 1;
constexpr std::int32_t kCrierConfirmState = 2;
// The Lantern Walk's programme (guide record 2, two pages) and the walk's seconds.
constexpr std::int32_t kCrierProgramme = 2;
constexpr std::size_t kCrierProgrammePages = 2;
constexpr std::int32_t kCrierWalkSeconds = 45;
// The festival tune and the town's, both on music channel 0; the bell (its handle in local 0) and the door
// (on channel sound 0).
constexpr std::int32_t kCrierFestivalTune = 105;
constexpr std::int32_t kCrierTownTune = 70;
// The same number serves two different lookups: the music channel that carries both tunes, and the
// channel sound on which the door is heard. Moving one of them to another channel means splitting
// this constant.
constexpr std::int32_t kCrierChannel = 0;
constexpr std::int32_t kCrierBellLocal = 0;
constexpr std::int32_t kCrierDoorSound = 14;
// The race's minute, kept in script integer 2; the tug-of-war's cost to each member.
constexpr std::int32_t kCrierRaceSeconds = 60;
// The race and the Lantern Walk share this one integer. The checks at the festival's end, the wipe
// and the night therefore want it back at 0, so that seconds left from one countdown are not read
// as belonging to the other.
constexpr std::int32_t kCrierKeptIndex = 2;
// The cost is checked exactly: a member who called at 80 HP must stand at 70 after the tug.
constexpr std::int32_t kCrierTugCost = 10;
// The knock-out (condition record 1, of the down kind) the tug-of-war gives Dorn, and the lot's local and
// its highest number.
constexpr std::int32_t kCrierKnockedOut = 1;
constexpr std::int32_t kCrierLotLocal = 1;
constexpr std::int32_t kCrierLotMost = 6;
// The parade's leader and the two who leave the party for it.
constexpr const char* kCrierParadeLeader = "Brann";
// Dorn is also the one followed through the fall, the cheer and the salts, so he has to be back in
// the party by then: CrierMember finds him only among the party's characters.
constexpr const char* kCrierBanner = "Dorn";
constexpr const char* kCrierSinger = "Cela";

// Asks HasInstance first, so a rename flow that does not exist comes back as null for the caller
// to test. The pointer is borrowed and must not be deleted or stored.
RenameFlow* CrierRename() {
    return RenameFlow::HasInstance() ? RenameFlow::Instance().get() : nullptr;
}

// The rename flow on its confirmation with that name, or null.
const RenameFlow* CrierConfirming(const std::string& name) {
    const RenameFlow* flow = CrierRename();
    return flow != nullptr && flow->IsRunning() && flow->CurrentState() == kCrierConfirmState &&
                   flow->GetName() == name
               ? flow
               : nullptr;
}

// Null when there is no sound manager. The music stages treat that like a tune that has not
// started: they report nothing and do not fail.
SoundManager* CrierSound() {
    return SoundManager::HasInstance() ? SoundManager::Instance().get() : nullptr;
}

// The countdown the field shows, or null.
std::shared_ptr<TimeLimit> CrierCountdown() {
    // No main entry and an entry without a timer both come out as null, which the stages read as
    // "no countdown". The returned shared pointer keeps the timer alive while a stage asks it
    // several questions.
    const std::shared_ptr<TimedEntry>& entry = TimerManager::Instance().GetMainEntry();
    return entry == nullptr ? nullptr : entry->timer;
}

// Reads the integer afresh on each call. The value 0 stands for "nothing kept": the running stages
// reject it and the clean-up stages require it.
std::int32_t CrierKeptSeconds() {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kCrierKeptIndex);
}

// The active formation in place order: "Ada row 1, Brann row 1, -, Dorn row 2" (an empty place a dash).
std::string CrierFormation() {
    std::vector<std::string> places;
    for (const auto& entry : UserDataManager::Instance().Formation()) {
        // A place is empty when its entry is null or its character id is 0, and an id that the
        // lookup cannot find is shown as a dash as well. Empty places stay in the text, so a
        // member who moves from the second place to the third changes the result.
        const OwnedCharacter* member = entry == nullptr || entry->GetCharacterId() == 0
                                           ? nullptr
                                           : CharacterLookup::Find(entry->GetCharacterId());
        places.push_back(member == nullptr
                             ? std::string("-")
                             : fmt::format("{} row {}", member->GetName(), entry->GetPlacement()));
    }
    // Later stages compare this whole text with the one stored at the crier's call. A changed
    // order, row or name is enough to make the two differ.
    return fmt::format("{}", fmt::join(places, ", "));
}

// A copy of the party member of that name (the party's queries hand out copies), or null.
std::shared_ptr<OwnedCharacter> CrierMember(const std::string& name) {
    // Names are compared whole and the first match wins. A member who is away from the party is
    // not found, even if the player still owns that character.
    for (const auto& character : UserDataManager::Instance().GetPartyCharacters())
        if (character != nullptr && character->GetName() == name)
            return character;
    return nullptr;
}

// Whether the member holds the knock-out, and its HP as "70/80 HP".
bool CrierKnockedOut(const OwnedCharacter& member) {
    // A member without parameters counts as not knocked out, and null entries among the conditions
    // are passed over.
    const PartyMemberStatus* status = member.GetParameters();
    if (status == nullptr)
        return false;
    for (const ConditionRecord* held : status->Conditions())
        if (held != nullptr && held->GetId() == kCrierKnockedOut)
            return true;
    return false;
}

std::string CrierMemberHp(const OwnedCharacter& member) {
    const PartyMemberStatus* status = member.GetParameters();
    // The text is for reports only; no stage decides anything by it. A member without parameters
    // gives "no HP" in place of numbers.
    return status == nullptr ? std::string("no HP")
                             : fmt::format("{}/{} HP", status->GetCurrentHp(), status->GetMaxHp());
}

// Whole names are compared, not beginnings, so "Brann" is not found in a party that holds
// "Brannlight". The check after the rename depends on that.
bool CrierInParty(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& member : names)
        if (member == name)
            return true;
    return false;
}

}  // namespace

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid and later calls cost nothing. Each entry pairs a stage's description with
// the member function that checks it.
const std::vector<Playthrough::RoadStage>& Playthrough::CrierStages() {
    // A new game as the playthrough starts it, then the crier's festival.
    static const std::vector<RoadStage> stages = [] {
        // Starts from the shared stages up to and including "opening", so the crier's stages
        // follow them in the same list. Their order is the order of the event: several checks rely
        // on what an earlier one stored or on what the event has already undone.
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"crier", "the town crier", "the crier's call, faced from tile (8, 14)", 1800},
                        &Playthrough::CrierCalled});
        made.push_back({{"festival-tune", "the festival tune",
                         "the festival tune (music 105) quick on music channel 0 and its line", 600},
                        &Playthrough::CrierTunePlayed});
        made.push_back({{"tune-held", "the crier's bell",
                         "the tune held while the crier's bell and the hall's door sound, and its line", 600},
                        &Playthrough::CrierTuneHeld});
        made.push_back({{"race-held", "the race's sandglass",
                         "a minute on the countdown, held until the runners are ready, and its line", 600},
                        &Playthrough::CrierRaceHeld});
        made.push_back(
            {{"race-run", "the race",
              "the countdown run, its seconds kept and set again from script integer 2, and its line", 600},
             &Playthrough::CrierRaceRun});
        made.push_back(
            {{"parade", "the parade",
              "Brann leading the party, Dorn gone with the banner and Cela in reserve, and its line", 600},
             &Playthrough::CrierParade});
        made.push_back({{"tug", "the tug-of-war", "every member 10 HP down, and its line", 600},
                        &Playthrough::CrierTug});
        // The next three stages follow one knock-out: "fallen" waits for it to appear, "cheer"
        // fails if it has gone, and "salts" waits for it to go. Swapping them would turn a correct
        // event into a failed or endless wait.
        made.push_back({{"fallen", "the fall", "Dorn knocked out (condition 1), and its line", 600},
                        &Playthrough::CrierFell});
        made.push_back(
            {{"cheer", "the cheer", "Dorn still down after the cheer that lifts only a party all down", 600},
             &Playthrough::CrierCheered});
        made.push_back({{"salts", "the salts", "Dorn up at 1 HP without the knock-out, and its line", 600},
                        &Playthrough::CrierRevived});
        made.push_back(
            {{"lot", "the prize's lot", "a lot of 1 to 6 in the event's local 1, and its line", 600},
             &Playthrough::CrierLotDrawn});
        made.push_back(
            {{"festival-over", "the festival's end",
              "the party, its HP, the countdown and the town's music as they were, and its line", 600},
             &Playthrough::CrierFestivalOver});
        made.push_back({{"evening", "the evening", "the crier's evening line after the festival", 600},
                        &Playthrough::CrierEveningCalled});
        made.push_back({{"programme", "the Lantern Walk's programme",
                         "guide 2 open on its first page of two, its title the walk's", 600},
                        &Playthrough::CrierProgrammeShown});
        made.push_back({{"lantern-walk", "the Lantern Walk",
                         "the walk's 45 s countdown running, its whole seconds left kept in script integer "
                         "2, and its line",
                         600},
                        &Playthrough::CrierLanternWalk});
        // The naming comes after the walk's countdown has been checked and before "wipe" wants it
        // gone. The everyday name has to be restored before "night", which compares names with
        // those stored at the call.
        made.push_back(
            {{"lantern-book", "the lantern's name", "the crier asking for Brann's lantern name", 600},
             &Playthrough::CrierLanternBook});
        made.push_back({{"lantern-entry", "the name entry",
                         "the event's name entry open on Brann's name, the text input waiting", 600},
                        &Playthrough::CrierNameEntryOpen});
        made.push_back({{"lantern-confirm", "the festival name",
                         "the typed name \"Brannlight\" shown for confirmation", 600},
                        &Playthrough::CrierFestivalNameAsked});
        made.push_back({{"lantern-named", "the lantern named",
                         "Brann named Brannlight in the party, the rename over, and its line", 600},
                        &Playthrough::CrierLanternNamed});
        made.push_back(
            {{"wipe", "the paint wiped", "the walk's countdown put away, and the wipe's line", 600},
             &Playthrough::CrierPaintWiped});
        made.push_back({{"wipe-confirm", "the everyday name",
                         "the name cut back to \"Brann\" shown for confirmation", 600},
                        &Playthrough::CrierEverydayNameAsked});
        made.push_back(
            {{"night", "the night",
              "the guide closed, no countdown, script integer 2 at 0 and the party as it was, and its line",
              600},
             &Playthrough::CrierNight});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::CrierCalled() {
    const std::string line = ShownText(kCrierCallKey);
    // Needs both the spoken line and a known position in the town. Only the map's name is tested;
    // the tile goes into the report through Describe.
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !spot || spot->mapName != kCrierTown)
        return std::nullopt;
    // This is the baseline for the whole day, taken only once the line shows in the right town and
    // before the event changes party, rows or HP. Taken any later, the comparisons at the
    // festival's end and at night would accept a changed party as the original.
    crierFormation_ = CrierFormation();
    crierParty_ = Party();
    return fmt::format("the crier calls: \"{}\"; {}; formation {}", line, Describe(spot), crierFormation_);
}

std::optional<std::string> Playthrough::CrierTunePlayed() {
    const std::string line = ShownText(kCrierTuneKey);
    SoundManager* sound = CrierSound();
    if (line.empty() || sound == nullptr ||
        sound->GetMusicChannelSoundId(kCrierChannel) != kCrierFestivalTune)
        return std::nullopt;
    // Besides the channel's present state, the stage wants the recorded text of the start, here
    // "Event music: music 105 on channel 0". The wording must match what the event music writes,
    // or the stage is never reached.
    const std::string started =
        fmt::format("Event music: music {} on channel {}", kCrierFestivalTune, kCrierChannel);
    if (!Seen(started))
        return std::nullopt;
    return fmt::format("the pipers play: \"{}\"; music {} on music channel {} (\"{}\")", line,
                       kCrierFestivalTune, kCrierChannel, started);
}

std::optional<std::string> Playthrough::CrierTuneHeld() {
    const std::string line = ShownText(kCrierHushKey);
    SoundManager* sound = CrierSound();
    // A held tune is a paused channel, not an empty one. The suspension must also have been
    // recorded, so a pause without that text does not count.
    if (line.empty() || sound == nullptr || !sound->IsMusicChannelPaused(kCrierChannel))
        return std::nullopt;
    if (!Seen(fmt::format("Event music: channel {} suspended", kCrierChannel)))
        return std::nullopt;
    // The bell's handle is read from the event's local 0, where the script keeps it. It is used
    // only to report "ringing" or "silent"; a bell that has already faded does not hold the stage
    // up.
    const std::int32_t bell = ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, kCrierBellLocal);
    // The door's sound does decide: until sound 14 is the first one on the channel, the stage goes
    // on waiting and does not fail.
    const std::int32_t door = sound->GetFirstChannelSoundId(kCrierChannel);
    if (door != kCrierDoorSound)
        return std::nullopt;
    return fmt::format(
        "the tune is held (music channel {} paused): \"{}\"; the bell's handle {} in local {} "
        "({}), channel sound {} plays sound {}",
        kCrierChannel, line, bell, kCrierBellLocal, sound->IsActiveByHandle(bell) ? "ringing" : "silent",
        kCrierChannel, door);
}

std::optional<std::string> Playthrough::CrierRaceHeld() {
    const std::string line = ShownText(kCrierRaceKey);
    // The glass must exist and be paused. A countdown that is already running belongs to the next
    // stage and is not accepted here.
    const std::shared_ptr<TimeLimit> countdown = CrierCountdown();
    if (line.empty() || countdown == nullptr || !countdown->IsPaused())
        return std::nullopt;
    // A held minute may show 60 s or less but not more: 60.0 passes and 60.4 fails. The failure
    // prints one decimal, since rounding to whole seconds would show 60.4 as 60 and hide the
    // reason.
    const float left = countdown->GetRemainingSeconds();
    if (left > static_cast<float>(kCrierRaceSeconds)) {
        Stop(fmt::format("failed: the race's countdown holds {:.1f} s, more than its {} s", left,
                         kCrierRaceSeconds));
        return std::nullopt;
    }
    return fmt::format("the race's countdown is held at {:.0f} s of {} s: \"{}\"", left, kCrierRaceSeconds,
                       line);
}

std::optional<std::string> Playthrough::CrierRaceRun() {
    const std::string line = ShownText(kCrierRaceOnKey);
    const std::shared_ptr<TimeLimit> countdown = CrierCountdown();
    // The reverse of the held stage: the countdown must be present, released and not yet run out.
    // Until all of that is true the stage waits.
    if (line.empty() || countdown == nullptr || countdown->IsPaused() || countdown->IsExpired())
        return std::nullopt;
    // By the time this line shows, the script has kept the seconds, so a value outside 1 to 60 is
    // an error and not a reason to wait. A 0 would mean that nothing was kept.
    const std::int32_t kept = CrierKeptSeconds();
    if (kept <= 0 || kept > kCrierRaceSeconds) {
        Stop(
            fmt::format("failed: the race's kept seconds (script integer {}) are {}", kCrierKeptIndex, kept));
        return std::nullopt;
    }
    return fmt::format("the race runs again from the {} s kept in script integer {}: {:.0f} s left: \"{}\"",
                       kept, kCrierKeptIndex, countdown->GetRemainingSeconds(), line);
}

std::optional<std::string> Playthrough::CrierParade() {
    const std::string line = ShownText(kCrierParadeKey);
    if (line.empty())
        return std::nullopt;
    // Party order matters here, because the first name is taken as the leader.
    std::vector<std::string> names;
    for (const Member& member : Party())
        names.push_back(member.name);
    // The empty test has to come first, as front() on an empty vector is undefined. The line is
    // already showing, so a wrong party ends the run at once instead of using up the wait.
    if (names.empty() || names.front() != kCrierParadeLeader || CrierInParty(names, kCrierBanner) ||
        CrierInParty(names, kCrierSinger)) {
        Stop(fmt::format("failed: the parade's party is {}, not led by {} without {} and {}", Joined(names),
                         kCrierParadeLeader, kCrierBanner, kCrierSinger));
        return std::nullopt;
    }
    return fmt::format("the parade: \"{}\"; formation {}", line, CrierFormation());
}

std::optional<std::string> Playthrough::CrierTug() {
    const std::string line = ShownText(kCrierTugKey);
    if (line.empty())
        return std::nullopt;
    const std::vector<Member> party = Party();
    // Each present member is matched by name with the party stored at the crier's call. With 80 HP
    // then, 70 passes while 69 and 71 both fail. A member whose name was not in the stored party
    // fails too, since there is nothing to measure against.
    for (const Member& member : party) {
        const Member* before = nullptr;
        for (const Member& was : crierParty_)
            if (was.name == member.name)
                before = &was;
        if (before == nullptr || member.hp != before->hp - kCrierTugCost) {
            Stop(fmt::format("failed: after the tug-of-war {}", DescribeParty(party)));
            return std::nullopt;
        }
    }
    return fmt::format("the tug-of-war: \"{}\"; {}", line, DescribeParty(party));
}

std::optional<std::string> Playthrough::CrierFell() {
    const std::string line = ShownText(kCrierFallKey);
    // The line alone is not enough: the stage waits until Dorn is in the party and holds condition
    // 1. His HP is only reported.
    const std::shared_ptr<OwnedCharacter> dorn = CrierMember(kCrierBanner);
    if (line.empty() || dorn == nullptr || !CrierKnockedOut(*dorn))
        return std::nullopt;
    return fmt::format("{} is knocked out (condition {}) at {}: \"{}\"", kCrierBanner, kCrierKnockedOut,
                       CrierMemberHp(*dorn), line);
}

std::optional<std::string> Playthrough::CrierCheered() {
    const std::string line = ShownText(kCrierCheerKey);
    const std::shared_ptr<OwnedCharacter> dorn = CrierMember(kCrierBanner);
    if (line.empty() || dorn == nullptr)
        return std::nullopt;
    // Here a missing knock-out is a failure, where the stage before merely waited for it. The
    // cheer is meant for a party that is all down, so with the others standing it must leave Dorn
    // as he was.
    if (!CrierKnockedOut(*dorn)) {
        Stop(fmt::format("failed: the cheer for a party all down lifted {} alone", kCrierBanner));
        return std::nullopt;
    }
    return fmt::format("{} is still down at {} (the rest stand): \"{}\"", kCrierBanner, CrierMemberHp(*dorn),
                       line);
}

std::optional<std::string> Playthrough::CrierRevived() {
    const std::string line = ShownText(kCrierUpKey);
    // Waits for the condition to be gone while Dorn is in the party. Until then the result is
    // empty, so salts that take a moment to work do not fail the stage.
    const std::shared_ptr<OwnedCharacter> dorn = CrierMember(kCrierBanner);
    if (line.empty() || dorn == nullptr || CrierKnockedOut(*dorn))
        return std::nullopt;
    return fmt::format("{} is up again at {}: \"{}\"", kCrierBanner, CrierMemberHp(*dorn), line);
}

std::optional<std::string> Playthrough::CrierLotDrawn() {
    const std::string line = ShownText(kCrierLotKey);
    if (line.empty())
        return std::nullopt;
    // The lot is random, so only its range can be checked: 1 and 6 pass, 0 and 7 stop the run. It
    // sits in local 1, clear of the bell's handle in local 0.
    const std::int32_t lot = ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, kCrierLotLocal);
    if (lot < 1 || lot > kCrierLotMost) {
        Stop(fmt::format("failed: the prize's lot is {}, not 1 to {}", lot, kCrierLotMost));
        return std::nullopt;
    }
    return fmt::format("the lot drawn is {} of 1 to {} (local {}): \"{}\"", lot, kCrierLotMost,
                       kCrierLotLocal, line);
}

std::optional<std::string> Playthrough::CrierFestivalOver() {
    const std::string line = ShownText(kCrierEndKey);
    SoundManager* sound = CrierSound();
    // The return of music 70 to the channel is the cue. Before that the event may still be putting
    // things back, so nothing is judged yet.
    if (line.empty() || sound == nullptr || sound->GetMusicChannelSoundId(kCrierChannel) != kCrierTownTune)
        return std::nullopt;
    // The channel now holds the town's tune and can no longer show what became of the festival's.
    // The restart and the stop are therefore confirmed from their recorded texts, and both are
    // needed.
    const std::string restarted = fmt::format("Event music: music {} on channel {} from its beginning",
                                              kCrierFestivalTune, kCrierChannel);
    const std::string stopped = fmt::format("Event music: channel {} stopped", kCrierChannel);
    if (!Seen(restarted) || !Seen(stopped))
        return std::nullopt;
    const std::vector<Member> party = Party();
    const std::string formation = CrierFormation();
    const std::shared_ptr<TimeLimit> countdown = CrierCountdown();
    // Four things must hold together: the same formation text, the same party description, no
    // countdown and 0 in the script integer. The descriptions are compared as text, so whatever
    // DescribeParty prints has to be back as it was at the call.
    if (formation != crierFormation_ || DescribeParty(party) != DescribeParty(crierParty_) ||
        countdown != nullptr || CrierKeptSeconds() != 0) {
        Stop(
            fmt::format("failed: after the festival formation {}, {}, {} countdown, kept seconds {} (before: "
                        "formation {}, {})",
                        formation, DescribeParty(party), countdown == nullptr ? "no" : "a",
                        CrierKeptSeconds(), crierFormation_, DescribeParty(crierParty_)));
        return std::nullopt;
    }
    return fmt::format(
        "the festival is over: \"{}\"; the tune restarted and stopped, music {} on music channel "
        "{} again; no countdown; formation {}; {}",
        line, kCrierTownTune, kCrierChannel, formation, DescribeParty(party));
}

std::optional<std::string> Playthrough::CrierEveningCalled() {
    // The line is the only condition, since the state after the festival was settled by the stage
    // before.
    const std::string line = ShownText(kCrierEveningKey);
    if (line.empty())
        return std::nullopt;
    return fmt::format("evening falls: \"{}\"", line);
}

std::optional<std::string> Playthrough::CrierProgrammeShown() {
    // The programme is recognised by its window and not by a spoken line. No manager, an idle one
    // or another guide's number all mean that it is not open yet.
    if (!GuideWindowManager::HasInstance())
        return std::nullopt;
    const GuideWindowManager& guide = *GuideWindowManager::Instance();
    if (!guide.IsBusy() || guide.GuideId() != kCrierProgramme)
        return std::nullopt;
    // PageIndex counts from 0, so the first page is index 0 and the message adds 1: index 1 is
    // reported as page 2.
    if (guide.Pages().size() != kCrierProgrammePages || guide.PageIndex() != 0) {
        Stop(fmt::format("failed: guide {} shows page {} of {}, not the first of {}", kCrierProgramme,
                         guide.PageIndex() + 1, guide.Pages().size(), kCrierProgrammePages));
        return std::nullopt;
    }
    return fmt::format("the programme (guide {}) \"{}\" is open on page 1 of {}", kCrierProgramme,
                       guide.Title(), guide.Pages().size());
}

std::optional<std::string> Playthrough::CrierLanternWalk() {
    const std::string line = ShownText(kCrierLanternsKey);
    const std::shared_ptr<TimeLimit> countdown = CrierCountdown();
    if (line.empty() || countdown == nullptr)
        return std::nullopt;
    // With 45 s kept, 44.2 s left passes because 45 is not above 45.2, while 43.9 s left fails
    // because 45 is above 44.9. The one second of slack covers the kept value being whole while
    // the glass runs in fractions.
    const std::int32_t kept = CrierKeptSeconds();
    const float left = countdown->GetRemainingSeconds();
    // The seconds were kept when the glass was set, so they are at most one above what is left now and
    // never more than the walk's.
    if (countdown->IsPaused() || countdown->IsExpired() || kept <= 0 || kept > kCrierWalkSeconds ||
        static_cast<float>(kept) > left + 1.0f) {
        Stop(fmt::format("failed: the walk's countdown {} with {:.1f} s left, script integer {} at {}",
                         countdown->IsPaused() ? "held" : "running", left, kCrierKeptIndex, kept));
        return std::nullopt;
    }
    return fmt::format(
        "the Lantern Walk runs: {} s of {} s chalked in script integer {}, the glass not held, "
        "{:.0f} s left: \"{}\"",
        kept, kCrierWalkSeconds, kCrierKeptIndex, left, line);
}

std::optional<std::string> Playthrough::CrierNight() {
    const std::string line = ShownText(kCrierNightKey);
    if (line.empty())
        return std::nullopt;
    // A guide manager that does not exist counts as a closed guide, as Instance is asked only
    // after HasInstance.
    const bool guideOpen = GuideWindowManager::HasInstance() && GuideWindowManager::Instance()->IsBusy();
    const std::string party = DescribeParty(Party());
    // The formation text contains names, so this also proves that the rename was undone:
    // "Brannlight row 1" would not equal the stored "Brann row 1".
    const std::string formation = CrierFormation();
    if (guideOpen || CrierCountdown() != nullptr || CrierKeptSeconds() != 0 ||
        party != DescribeParty(crierParty_) || formation != crierFormation_) {
        Stop(fmt::format(
            "failed: at night the guide is {}, {} countdown, script integer {} at {}, formation {}, "
            "{} (before: formation {}, {})",
            guideOpen ? "open" : "closed", CrierCountdown() == nullptr ? "no" : "a", kCrierKeptIndex,
            CrierKeptSeconds(), formation, party, crierFormation_, DescribeParty(crierParty_)));
        return std::nullopt;
    }
    return fmt::format(
        "night: \"{}\"; the programme closed, no countdown, script integer {} at 0; formation {}; {}", line,
        kCrierKeptIndex, formation, party);
}

std::optional<std::string> Playthrough::CrierLanternBook() {
    // Only the question is checked here. The name entry it leads to has a stage of its own, so a
    // window that fails to open shows up there and not under this line.
    const std::string line = ShownText(kCrierBookKey);
    if (line.empty())
        return std::nullopt;
    return fmt::format("the crier asks for the lantern's name: \"{}\"", line);
}

std::optional<std::string> Playthrough::CrierNameEntryOpen() {
    const RenameFlow* flow = CrierRename();
    if (flow == nullptr || !flow->IsRunning() || flow->CurrentState() != kCrierEntryState)
        return std::nullopt;
    // The cast gives null when the flow has no entry window or has one of another type, and either
    // case counts as not open yet.
    const auto* window = dynamic_cast<const NameEntryWindow*>(flow->nameEntry());
    // The window must be shown and the text input busy at the same time. Otherwise the stage could
    // be reported before typed letters have anywhere to go.
    const bool waiting = TextInputService::HasInstance() && TextInputService::Instance()->IsBusy();
    if (window == nullptr || !window->IsShown() || !waiting)
        return std::nullopt;
    // The entry has to begin with the member's present name, which also shows that the event chose
    // the right character. Another name stops the run, since waiting would not change whom the
    // window was opened for.
    if (window->GetName() != kCrierParadeLeader) {
        Stop(fmt::format("failed: the name entry opened on \"{}\", not {}", window->GetName(),
                         kCrierParadeLeader));
        return std::nullopt;
    }
    return fmt::format("the name entry \"{}\" is open on \"{}\", the text input waiting", window->GetTitle(),
                       window->GetName());
}

std::optional<std::string> Playthrough::CrierFestivalNameAsked() {
    // Reached only when the flow stands on its confirmation with the full name "Brannlight". A
    // half-typed name, or the entry state still open, just leaves the stage waiting.
    if (CrierConfirming(kCrierLanternName) == nullptr)
        return std::nullopt;
    return fmt::format("\"{}\" is typed and shown for confirmation", kCrierLanternName);
}

std::optional<std::string> Playthrough::CrierLanternNamed() {
    const std::string line = ShownText(kCrierNamedKey);
    if (line.empty())
        return std::nullopt;
    // This line should follow the finished rename, so a flow that still runs is a failure. A flow
    // that no longer exists is as good as a finished one.
    const RenameFlow* flow = CrierRename();
    if (flow != nullptr && flow->IsRunning()) {
        Stop("failed: the festival name's line shows while the rename still runs");
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const Member& member : Party())
        names.push_back(member.name);
    // Both halves are needed: the new name must be in the party and the old one gone. Finding
    // "Brannlight" alone would not show that it replaced "Brann".
    if (!CrierInParty(names, kCrierLanternName) || CrierInParty(names, kCrierParadeLeader)) {
        Stop(fmt::format("failed: after the rename the party is {}", Joined(names)));
        return std::nullopt;
    }
    return fmt::format("{} walks as {}: \"{}\"; party {}", kCrierParadeLeader, kCrierLanternName, line,
                       Joined(names));
}

std::optional<std::string> Playthrough::CrierPaintWiped() {
    const std::string line = ShownText(kCrierWipeKey);
    if (line.empty())
        return std::nullopt;
    // Once the line shows, the walk's glass and its chalked seconds must both be gone already.
    // This is asked before the second rename, so a countdown left over is reported here and not
    // first at night.
    if (CrierCountdown() != nullptr || CrierKeptSeconds() != 0) {
        Stop(fmt::format("failed: after the walk {} countdown, script integer {} at {}",
                         CrierCountdown() == nullptr ? "no" : "a", kCrierKeptIndex, CrierKeptSeconds()));
        return std::nullopt;
    }
    return fmt::format("the walk is over, no countdown, script integer {} at 0: \"{}\"", kCrierKeptIndex,
                       line);
}

std::optional<std::string> Playthrough::CrierEverydayNameAsked() {
    // The same test as for the festival name, now with "Brann". The first name entry also stood on
    // "Brann", but in state 1, so it cannot be taken for this confirmation in state 2.
    if (CrierConfirming(kCrierParadeLeader) == nullptr)
        return std::nullopt;
    return fmt::format("\"{}\" is cut back to \"{}\" and shown for confirmation", kCrierLanternName,
                       kCrierParadeLeader);
}

}  // namespace game

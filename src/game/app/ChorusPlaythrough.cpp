// The shrine chorus on the Lantern Shrine's first floor (a script with the line `stages shrine-chorus`): the
// stages of a new game out to the shrine's first floor, then the chorus lantern's battle. Its battle event
// sings the chorus over the party, Ada leading: each verse plays its notes (party effects) on the other
// members one after another, and the battle is won with the lantern dimmed on the field.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// The lantern's formation, its name key, the event that starts it, the map and its return's line.
constexpr std::int32_t kChorusFormation = 1640;
constexpr const char* kChorusLanternKey = "enemy.chorus.lantern";
constexpr const char* kChorusEventStarted = "Event 'shrine_chorus' started";
constexpr const char* kChorusHushedKey = "field.chorus.hushed";
constexpr const char* kChorusShrineMap = "lantern_shrine_1f";
// The song's leader, whom no note is played on.
constexpr const char* kChorusLeader = "Ada";
// The notes the song's leader is left out of, by verse, and each verse's line.
struct Verse {
    std::vector<std::int32_t> notes;
    const char* lineKey;
};
const std::vector<Verse>& Verses() {
    static const std::vector<Verse> verses{{{2900, 2902, 2907}, "battle.chorus.first"},
                                           {{2908, 2910}, "battle.chorus.second"},
                                           {{2911, 2913}, "battle.chorus.third"},
                                           {{2909}, "battle.chorus.last"}};
    return verses;
}

std::string NotePlayedOn(std::int32_t note, const std::string& member) {
    return fmt::format("Battle: effect {} plays on {}", note, member);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::ChorusStages() {
    // A new game out to the shrine as shrine_tinker.txt walks it, then the chorus lantern's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"chorus", "the chorus lantern",
                         "the chorus lantern's event to start its battle (formation 1640)", 1800},
                        &Playthrough::ChorusMet});
        made.push_back(
            {{"chorus-first", "the first verse",
              "the notes 2900, 2902 and 2907 played on each member but Ada, with the first verse's line",
              1800},
             &Playthrough::ChorusFirstVerse});
        made.push_back(
            {{"chorus-second", "the second verse",
              "the notes 2908 and 2910 played on two members at once and on the third once the battle "
              "settled, with the second verse's line",
              1800},
             &Playthrough::ChorusSecondVerse});
        made.push_back(
            {{"chorus-sung", "the third verse",
              "the notes 2911 and 2913 played on two members at once and on the third once the battle "
              "settled, with the third verse's line",
              1800},
             &Playthrough::ChorusThirdVerse});
        made.push_back(
            {{"chorus-coda", "the coda",
              "the note 2909 played on two members at once and on the third once the battle settled, "
              "with the last line",
              1800},
             &Playthrough::ChorusCoda});
        made.push_back({{"chorus-won", "the chorus lantern dimmed", kSideFightWonWaitsFor, 5400},
                        &Playthrough::ChorusWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::ChorusMet() {
    const BattleUnit* lantern = SideFoe(kChorusFormation, kChorusLanternKey);
    if (lantern == nullptr || !Seen(kChorusEventStarted))
        return std::nullopt;
    chorusSingers_.clear();
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && SideUnitName(*unit) != kChorusLeader)
            chorusSingers_.push_back(SideUnitName(*unit));
    if (chorusSingers_.size() != 3) {
        Stop(fmt::format("failed: the chorus needs three members beside {}, the battle has {} ({})",
                         kChorusLeader, chorusSingers_.size(), fmt::join(chorusSingers_, ", ")));
        return std::nullopt;
    }
    return fmt::format("in the battle with formation {} from the lantern's event: {} at {}/{} HP; {}",
                       kChorusFormation, SideUnitName(*lantern), lantern->GetParameters()->GetCurrentHp(),
                       lantern->GetParameters()->GetMaxHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::ChorusVerse(std::size_t verse) {
    const Verse& sung = Verses().at(verse);
    if (SideFoe(kChorusFormation, kChorusLanternKey) == nullptr || ShownText(sung.lineKey).empty())
        return std::nullopt;
    // Every note of the verse on each singer, the leader never.
    for (const std::int32_t note : sung.notes) {
        if (Seen(NotePlayedOn(note, kChorusLeader))) {
            Stop(fmt::format("failed: note {} was played on the song's leader, {}", note, kChorusLeader));
            return std::nullopt;
        }
        for (const std::string& singer : chorusSingers_) {
            if (!Seen(NotePlayedOn(note, singer)))
                return std::nullopt;
        }
    }
    return fmt::format("the notes {} played on {} in turn, {} leading; the line \"{}\"",
                       fmt::join(sung.notes, ", "), fmt::join(chorusSingers_, ", "), kChorusLeader,
                       ShownText(sung.lineKey));
}

std::optional<std::string> Playthrough::ChorusFirstVerse() {
    return ChorusVerse(0);
}

std::optional<std::string> Playthrough::ChorusSecondVerse() {
    return ChorusVerse(1);
}

std::optional<std::string> Playthrough::ChorusThirdVerse() {
    return ChorusVerse(2);
}

std::optional<std::string> Playthrough::ChorusCoda() {
    return ChorusVerse(3);
}

std::optional<std::string> Playthrough::ChorusWon() {
    return SideFightWon(kChorusShrineMap, kChorusHushedKey);
}

}  // namespace game

// The side fight in Mistwood Road's mossy dell (a script with the line `stages dusk-moths`): the stages of a
// new game as far as the road, then the Dusk Moths' battle, each of its stages with its detector.
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/units/ConditionBehaviour8.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/widgets/ColorFadeWidget.h"

namespace game {

namespace {

// The dell's formation (two Dusk Moths), the event that starts it and its return's line.
constexpr std::int32_t kMothFormation = 300;
// Compared as it stands with what UnitDisplay::GetDisplayName returns, so it has to be the message
// key and not the name in some language.
constexpr const char* kMothKey = "enemy.moth.dusk_moth";
constexpr const char* kMothEventStarted = "Event 'mistwood_moth' started";
constexpr const char* kMothSettledKey = "field.moth.settled";
// The moths' conditions: the moth-glow (its effect shown on a foe), the drowse and the hush (each holding a
// member still), and the dew's regeneration.
constexpr std::int32_t kGlow = 309;
constexpr std::int32_t kDrowse = 8;
constexpr std::int32_t kDew = 25;
constexpr std::int32_t kHush = 17;
constexpr std::int32_t kMoonstruck = 12;
// The effect asset records the moth-glow and the moth dust name.
constexpr std::int32_t kGlowAsset = 300;
constexpr std::int32_t kDustAsset = 301;
// Mistwood Road.
constexpr const char* kDellMap = "mistwood_road";

// Asks for party units as well as the formation's id; the id alone doesn't count as being in the
// battle.
bool InMothBattle() {
    const BattleManager& battle = BattleManager::Instance();
    return !battle.GetPartyUnits().empty() && battle.GetFormationId() == kMothFormation;
}

// The battle's Dusk Moths (none outside their battle).
std::vector<BattleUnit*> Moths() {
    std::vector<BattleUnit*> moths;
    if (!InMothBattle())
        return moths;
    // Units without parameters are dropped here because DescribeMoth dereferences them unchecked.
    // Keep that test if the filter changes.
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr &&
            UnitDisplay::GetDisplayName(unit) == kMothKey)
            moths.push_back(unit);
    return moths;
}

// The first unit of `units` whose behaviours hold the condition and whose view shows its effect.
BattleUnit* ShowingEffect(const std::vector<BattleUnit*>& units, std::int32_t conditionId) {
    // Both tests must hold on the same unit: a foe with the condition but no effect on its view is
    // passed over, and so is the reverse.
    for (BattleUnit* unit : units)
        if (unit != nullptr && BattleConditionManager::HasBehaviour(*unit, conditionId) &&
            ConditionEffectSeams::CountOfCondition(*unit, conditionId) > 0)
            return unit;
    return nullptr;
}

// The party unit whose character is named `name`, or null.
BattleUnit* MemberNamed(const std::string& name) {
    // The member stages keep a name between them and look the unit up again through this, so no
    // BattleUnit pointer is held from one stage to the next.
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetCharacter() != nullptr && unit->GetCharacter()->GetName() == name)
            return unit;
    return nullptr;
}

// The member a line "Battle: NAME <rest>" names, since the stage before (the first such line).
std::optional<std::string> MemberOfLine(const std::vector<std::pair<std::int64_t, std::string>>& lines,
                                        std::int64_t since, const std::string& rest) {
    // `rest` goes into the pattern as regex text, so callers escape its parentheses. With "is held
    // asleep \(condition 8\)", the line "Battle: Brann is held asleep (condition 8)" gives
    // "Brann". The capture takes a run of characters without a space.
    const std::regex pattern("Battle: (\\S+) " + rest);
    for (const auto& [frame, line] : lines) {
        std::smatch match;
        // A line from the stage's first frame counts too. A captured name that no party unit bears
        // doesn't end the search; later lines are still tried.
        if (frame >= since && std::regex_search(line, match, pattern) &&
            MemberNamed(match[1].str()) != nullptr)
            return match[1].str();
    }
    return std::nullopt;
}

// The member view's fade widget, which the drowse runs (null for a view without one).
const ColorFadeWidget* MemberFade(const BattleUnit& member) {
    // The cast gives null for a view of another type, so callers have to test the result before
    // they read the widget.
    const auto* view = dynamic_cast<const PartyUnitView*>(ConditionUnitParts::View(&member));
    return view != nullptr ? view->fadeWidget.get() : nullptr;
}

// Takes a unit whose parameters are known to be there; the callers here pass units that came
// through Moths().
std::string DescribeMoth(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    return fmt::format("Dusk Moth (slot {}) at {}/{} HP", unit.GetSlotIndex(), status.GetCurrentHp(),
                       status.GetMaxHp());
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::MothStages() {
    // A new game out onto Mistwood Road as the playthrough plays it (without the elder), then the dell.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        // The order matters: "drowsy", "hushed" and "moonstruck" store the member's name that
        // "awake", "unhushed" and "released" read, so a storing stage has to pass before the one
        // that reads its name.
        const std::vector<RoadStage> dell = {
            {{"moths", "the Dusk Moths", "the dell's event to start the Dusk Moths' battle (formation 300)",
              1800},
             &Playthrough::MothsMet},
            {{"glow", "the moth-glow", "a moth's Glimmer to show condition 309's effect asset on the moth",
              1800},
             &Playthrough::MothGlowShown},
            {{"drowsy", "drowsy",
              "a moth's Drowsy Dust to hold a member asleep (condition 8, its effect shown)", 1800},
             &Playthrough::MemberDrowsy},
            {{"awake", "awake", "the drowse to wear off: the member wakes and its effect leaves", 1800},
             &Playthrough::MemberAwake},
            {{"dew", "dew-fed", "a moth's Dew Sip to start its regeneration (condition 25) and heal it",
              1800},
             &Playthrough::MothDewFed},
            {{"glow-faded", "the glow faded",
              "the moth-glow to wear off and its effect to leave the moth's view", 1800},
             &Playthrough::MothGlowFaded},
            {{"hushed", "hushed",
              "a moth's Hush Wings to hold a member still (condition 17, its effect shown)", 1800},
             &Playthrough::MemberHushed},
            {{"unhushed", "moving again", "the hush to wear off: the member moves again", 1800},
             &Playthrough::MemberUnhushed},
            {{"moonstruck", "moonstruck",
              "a moth's Moonlure to take a member over (condition 12): a command ordered for it without its "
              "menu",
              1800},
             &Playthrough::MemberMoonstruck},
            {{"released", "released", "the moonstruck member under its own control again", 1800},
             &Playthrough::MemberReleased},
            {{"moths-won", "the dell quiet", kSideFightWonWaitsFor, 5400}, &Playthrough::MothsWon},
        };
        made.insert(made.end(), dell.begin(), dell.end());
        return made;
    }();
    return stages;
}

// Needs the event's line as well as the moths, so that the battle is known to have come from the
// dell's event and not just to be running.
std::optional<std::string> Playthrough::MothsMet() {
    const std::vector<BattleUnit*> moths = Moths();
    if (moths.empty() || !Seen(kMothEventStarted))
        return std::nullopt;
    std::string described;
    // The separator goes in front of a moth once there is text already, so two moths read "A, B"
    // with no comma at either end.
    for (const BattleUnit* moth : moths)
        described += (described.empty() ? "" : ", ") + DescribeMoth(*moth);
    return fmt::format("in the battle with formation {} from the dell's event ({} foes): {}; {}",
                       kMothFormation, BattleManager::Instance().GetEnemyUnits().size(), described,
                       DescribeParty(Party()));
}

// The logged line alone isn't enough: a moth must still hold the condition and show its effect
// when this runs, as the report counts the effect groups on that moth.
std::optional<std::string> Playthrough::MothGlowShown() {
    const std::string shown =
        fmt::format("condition {}'s effect (asset record {}) shows on a foe", kGlow, kGlowAsset);
    BattleUnit* moth = ShowingEffect(Moths(), kGlow);
    if (moth == nullptr || !Seen(shown))
        return std::nullopt;
    return fmt::format(
        "Glimmer: condition {} on {}, its effect (asset record {}) attached to the moth's view "
        "({} effect group(s) of the condition)",
        kGlow, DescribeMoth(*moth), kGlowAsset, ConditionEffectSeams::CountOfCondition(*moth, kGlow));
}

std::optional<std::string> Playthrough::MemberDrowsy() {
    // The log tells who was put to sleep, and the unit's own state then has to agree. The first
    // matching line since the stage began picks the member.
    const std::optional<std::string> name =
        MemberOfLine(lines_, stageFrame_, fmt::format("is held asleep \\(condition {}\\)", kDrowse));
    BattleUnit* member = name ? MemberNamed(*name) : nullptr;
    if (member == nullptr || !BattleConditionManager::HasBehaviour(*member, kDrowse) || !member->IsBusy() ||
        ConditionEffectSeams::CountOfCondition(*member, kDrowse) == 0)
        return std::nullopt;
    // The drowse's colour effect on the member's fade widget, started as it landed.
    const ColorFadeWidget* fade = MemberFade(*member);
    // An elapsed time above zero shows that the fade has begun to run, not merely that its mode
    // was set. A member whose view has no fade widget doesn't pass.
    if (fade == nullptr || fade->GetMode() != ConditionBehaviour8::kFadeMode || fade->GetElapsed() <= 0.0f)
        return std::nullopt;
    // Stored once the checks above have passed, so that MemberAwake follows the same member and
    // not another who falls asleep later.
    drowsyMember_ = *name;
    return fmt::format(
        "Drowsy Dust: {} held asleep (condition {}, busy), the moth dust's effect (asset record "
        "{}) on the member's view, its fade widget's colour effect (mode {}, {} s)",
        *name, kDrowse, kDustAsset, fade->GetMode(), fade->GetLength());
}

std::optional<std::string> Playthrough::MemberAwake() {
    BattleUnit* member = MemberNamed(drowsyMember_);
    // The two lines show that the drowse ended and its effect left; the behaviour and the count
    // show that neither is on the member now.
    if (member == nullptr || BattleConditionManager::HasBehaviour(*member, kDrowse) ||
        !Seen(fmt::format("Battle: {} wakes (condition {} ends)", drowsyMember_, kDrowse)) ||
        !Seen(fmt::format("Battle: condition {}'s effect leaves {}", kDrowse, drowsyMember_)) ||
        ConditionEffectSeams::CountOfCondition(*member, kDrowse) != 0)
        return std::nullopt;
    const ColorFadeWidget* fade = MemberFade(*member);
    // The mirror of the test in MemberDrowsy, which wants an elapsed time above zero. The exact
    // comparison passes for a time put back to zero, not for a fade that has stopped partway.
    if (fade == nullptr || fade->IsRunning() || fade->GetElapsed() != 0.0f)
        return std::nullopt;
    return fmt::format(
        "the drowse wore off: {} awake (condition {} gone, its effect removed from the view, its "
        "fade widget cleared)",
        drowsyMember_, kDrowse);
}

std::optional<std::string> Playthrough::MothDewFed() {
    static const std::regex healed(R"(Battle: a foe's regeneration: (\d+) healed \((\d+) -> (\d+) HP\))");
    // A cheap way out before the loop below, which runs a regex over the logged lines.
    if (!Seen(fmt::format("a foe regenerates (condition {})", kDew)))
        return std::nullopt;
    for (const auto& [frame, line] : lines_) {
        std::smatch match;
        if (frame < stageFrame_ || !std::regex_search(line, match, healed))
            continue;
        // Asks for a real gain in HP: "12 healed (40 -> 52 HP)" goes on, while "0 healed (60 -> 60
        // HP)" is skipped and a later line may still pass. The pattern captures digits alone, so
        // stoi gets a number, though one that must fit an int.
        if (std::stoi(match[3].str()) <= std::stoi(match[2].str()))
            continue;
        // The healing line says "a foe" and names no moth, so a moth that holds the condition now
        // is taken as enough.
        for (const BattleUnit* moth : Moths())
            if (BattleConditionManager::HasBehaviour(*moth, kDew))
                return fmt::format("Dew Sip: condition {} on a moth, which regenerates {} HP ({} -> {})",
                                   kDew, match[1].str(), match[2].str(), match[3].str());
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::MothGlowFaded() {
    // State alone can't show that a glow faded, since a moth that never glowed looks the same.
    // These lines prove the change, and the loop below then finds a moth without the condition or
    // its effect.
    if (!Seen(fmt::format("condition {} leaves a foe", kGlow)) ||
        !Seen(fmt::format("condition {}'s effect leaves a foe", kGlow)))
        return std::nullopt;
    for (BattleUnit* moth : Moths())
        if (!BattleConditionManager::HasBehaviour(*moth, kGlow) &&
            ConditionEffectSeams::CountOfCondition(*moth, kGlow) == 0)
            return fmt::format("the moth-glow wore off: {} without condition {} or its effect",
                               DescribeMoth(*moth), kGlow);
    return std::nullopt;
}

std::optional<std::string> Playthrough::MemberHushed() {
    const std::optional<std::string> name =
        MemberOfLine(lines_, stageFrame_, fmt::format("is held still \\(condition {}\\)", kHush));
    BattleUnit* member = name ? MemberNamed(*name) : nullptr;
    // Judged like the drowse, by behaviour, busy state and effect count, but with no test of the
    // fade widget.
    if (member == nullptr || !BattleConditionManager::HasBehaviour(*member, kHush) || !member->IsBusy() ||
        ConditionEffectSeams::CountOfCondition(*member, kHush) == 0)
        return std::nullopt;
    hushedMember_ = *name;
    return fmt::format(
        "Hush Wings: {} held still (condition {}, busy), the moth dust's effect (asset record {}) "
        "on the member's view",
        *name, kHush, kDustAsset);
}

std::optional<std::string> Playthrough::MemberUnhushed() {
    BattleUnit* member = MemberNamed(hushedMember_);
    // Here the condition's end and its line are enough. The effect's count isn't asked for, and
    // the report makes no claim about it.
    if (member == nullptr || BattleConditionManager::HasBehaviour(*member, kHush) ||
        !Seen(fmt::format("Battle: {} moves again (condition {} ends)", hushedMember_, kHush)))
        return std::nullopt;
    return fmt::format("the hush wore off: {} moves again (condition {} gone)", hushedMember_, kHush);
}

std::optional<std::string> Playthrough::MemberMoonstruck() {
    const std::optional<std::string> name = MemberOfLine(
        lines_, stageFrame_,
        fmt::format("is taken over \\(condition {}\\): its commands are chosen automatically", kMoonstruck));
    BattleUnit* member = name ? MemberNamed(*name) : nullptr;
    // No busy test here, unlike the drowse and the hush: a member taken over goes on acting, and
    // the order found below is the proof.
    if (member == nullptr || !BattleConditionManager::HasBehaviour(*member, kMoonstruck))
        return std::nullopt;
    // After the take-over, a command the member orders without its command menu opening first.
    const std::string takenOver = fmt::format("Battle: {} is taken over", *name);
    const std::string menu = fmt::format("the command menu opens for {}", *name);
    const std::regex ordered("Battle: " + *name + R"( orders command (\d+) on)");
    // True while the latest of the two marker lines is the take-over. "taken over", then "orders
    // command 5 on" passes; "taken over", "the command menu opens", then the same order doesn't,
    // since the menu line clears the flag until another take-over line sets it.
    bool after = false;
    for (const auto& [frame, line] : lines_) {
        if (frame < stageFrame_)
            continue;
        // Both markers are plain text searches, so their parentheses and dots need no escaping,
        // unlike the patterns given to MemberOfLine.
        if (line.find(takenOver) != std::string::npos || line.find(menu) != std::string::npos) {
            after = line.find(takenOver) != std::string::npos;
            continue;
        }
        std::smatch match;
        if (!after || !std::regex_search(line, match, ordered))
            continue;
        // Stored when an order has been found, not at the take-over itself, so MemberReleased
        // follows the member whose automatic command was seen.
        moonstruckMember_ = *name;
        return fmt::format(
            "Moonlure: {} taken over (condition {}): command {} ordered for it without its menu", *name,
            kMoonstruck, match[1].str());
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::MemberReleased() {
    BattleUnit* member = MemberNamed(moonstruckMember_);
    // The line is built from the stored name, so another member's release doesn't pass for this
    // one.
    if (member == nullptr || BattleConditionManager::HasBehaviour(*member, kMoonstruck) ||
        !Seen(fmt::format("Battle: {} is under its own control again (condition {} ends)", moonstruckMember_,
                          kMoonstruck)))
        return std::nullopt;
    return fmt::format("the moonlure wore off: {} under its own control again (condition {} gone)",
                       moonstruckMember_, kMoonstruck);
}

std::optional<std::string> Playthrough::MothsWon() {
    // The end of the fight is judged by the shared side-fight check; what belongs to the dell is
    // the map's name and the key of its line.
    return SideFightWon(kDellMap, kMothSettledKey);
}

}  // namespace game

// The road's first battle on the key-driven battle menu with its target selector moved by keys (a script
// with the line `stages targets-road`): a new game out onto Mistwood Road, then Brann's Herb Tonic on one
// member moved down to the next and ordered on him; Cela's Attack; Dorn's Ember on one foe moved down, up
// and down again between the two foes and ordered on the foe it stands on; then the battle won.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/BattleTargetSelector.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

using lists::BattleCommandMenu;

constexpr const char* kTargetsFirst = "Brann";
constexpr const char* kTargetsSecond = "Cela";
constexpr const char* kTargetsThird = "Dorn";

// The key-driven battle menu while the battle menu host runs it, or null.
BattleCommandMenu* TargetsMenu() {
    if (!MenuWindowHost::HasInstance())
        return nullptr;
    auto* root = dynamic_cast<lists::BattleMenuRoot*>(MenuWindowHost::Instance()->GetController());
    return root != nullptr ? root->commandMenu() : nullptr;
}

// The menu in `state` for the member named `actor`, its selector in `selectorState`, or null.
const lists::BattleTargetSelector* TargetsSelectorIn(std::int32_t state, std::int32_t selectorState,
                                                     const std::string& actor) {
    const BattleCommandMenu* menu = TargetsMenu();
    if (menu == nullptr || menu->CurrentState() != state || menu->actor() == nullptr ||
        !menu->targetSelector || menu->targetSelector->CurrentState() != selectorState)
        return nullptr;
    const OwnedCharacter* character = menu->actor()->GetCharacter();
    if (character == nullptr || character->GetName() != actor)
        return nullptr;
    return menu->targetSelector.get();
}

std::string TargetsUnitName(const BattleUnit* unit) {
    if (unit == nullptr)
        return "nobody";
    const OwnedCharacter* character = unit->GetCharacter();
    return character != nullptr ? character->GetName() : fmt::format("foe slot {}", unit->GetSlotIndex());
}

// The one unit the selector points at on the side, or empty.
std::string TargetsPointedAt(const lists::BattleTargetSelector& selector, bool party) {
    const std::vector<BattleUnit*> units = party ? selector.GetPartyTargets() : selector.GetEnemyTargets();
    return units.size() == 1 ? TargetsUnitName(units.front()) : std::string{};
}

// The unit the selector pointed at before the stage's move, to tell the move.
std::string targetsBefore;

// The log line of the member's order on one target, with the unit the cursor stood on, once `seen`.
std::optional<std::string> TargetsOrdered(bool seen, const std::string& ordered) {
    if (!seen)
        return std::nullopt;
    return fmt::format("the log: \"{}\" (the cursor on {})", ordered, targetsBefore);
}

std::string TargetsOrderLine(const char* actor, std::int32_t command) {
    return fmt::format("Battle: {} orders command {} on 1 target", actor, command);
}

std::optional<std::string> TargetsCommandsOf(const std::string& actor) {
    const BattleCommandMenu* menu = TargetsMenu();
    if (menu == nullptr || menu->CurrentState() != BattleCommandMenu::kCommand || menu->actor() == nullptr ||
        menu->actor()->GetCharacter() == nullptr || menu->actor()->GetCharacter()->GetName() != actor)
        return std::nullopt;
    return fmt::format("{}'s command list on the key-driven battle menu", actor);
}

// The selector in `selectorState` pointing at a unit of the side other than the one before: the move.
std::optional<std::string> TargetsMovedFrom(std::int32_t state, std::int32_t selectorState,
                                            const std::string& actor, bool party, const char* how) {
    const lists::BattleTargetSelector* selector = TargetsSelectorIn(state, selectorState, actor);
    if (selector == nullptr)
        return std::nullopt;
    const std::string now = TargetsPointedAt(*selector, party);
    if (now.empty() || now == targetsBefore)
        return std::nullopt;
    const std::string before = targetsBefore;
    targetsBefore = now;
    return fmt::format("{}: the cursor from {} to {}", how, before, now);
}

// The selector opened in `selectorState`: the unit it points at and where the side's markers stand.
std::optional<std::string> TargetsOpened(std::int32_t state, std::int32_t selectorState,
                                         const std::string& actor, bool party) {
    const lists::BattleTargetSelector* selector = TargetsSelectorIn(state, selectorState, actor);
    if (selector == nullptr)
        return std::nullopt;
    targetsBefore = TargetsPointedAt(*selector, party);
    if (targetsBefore.empty())
        return std::nullopt;
    return fmt::format("{}'s target selector in state {} on {}", actor, selectorState, targetsBefore);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::BattleTargetsStages() {
    // A new game out onto Mistwood Road with the elder's blessing, then the road's first battle by keys and
    // taps on the selector's markers.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("tr-commands", "Brann's commands", "Brann's command list on the key-driven menu", 1800,
            &Playthrough::TargetsFirstCommands);
        add("tr-member", "the tonic on one member",
            "Items and the Herb Tonic to the target selector on one member", 600,
            &Playthrough::TargetsTonicMember);
        add("tr-member-down", "the next member", "down to move the cursor to the next member", 600,
            &Playthrough::TargetsTonicMemberDown);
        add("tr-tonic-ordered", "the tonic ordered", "decide to order it on that member", 600,
            &Playthrough::TargetsTonicOrdered);
        add("tr-second-commands", "Cela's commands", "Cela's command list on the key-driven menu", 1800,
            &Playthrough::TargetsSecondCommands);
        add("tr-third-commands", "Dorn's commands",
            "Cela's Attack on the foes by decide, then Dorn's command list", 1800,
            &Playthrough::TargetsThirdCommands);
        add("tr-foe", "Ember on one foe", "Magic and Ember to the target selector on one foe", 600,
            &Playthrough::TargetsEmberFoe);
        add("tr-foe-down", "the next foe", "down to move the cursor to the other foe", 600,
            &Playthrough::TargetsEmberFoeDown);
        add("tr-foe-up", "the first foe again", "up to move it back", 600, &Playthrough::TargetsEmberFoeUp);
        add("tr-foe-down-again", "the other foe again", "down again to the other foe", 600,
            &Playthrough::TargetsEmberFoeDownAgain);
        add("tr-ember-ordered", "Ember ordered", "decide to order it on that foe", 600,
            &Playthrough::TargetsEmberOrdered);
        made.push_back({PlaythroughStage::Named("battle"), &Playthrough::BattleWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TargetsFirstCommands() {
    return TargetsCommandsOf(kTargetsFirst);
}

std::optional<std::string> Playthrough::TargetsTonicMember() {
    return TargetsOpened(BattleCommandMenu::kItemTargets, 1, kTargetsFirst, true);
}

std::optional<std::string> Playthrough::TargetsTonicMemberDown() {
    return TargetsMovedFrom(BattleCommandMenu::kItemTargets, 1, kTargetsFirst, true, "down");
}

std::optional<std::string> Playthrough::TargetsTonicOrdered() {
    const std::string ordered = TargetsOrderLine(kTargetsFirst, 10);
    return TargetsOrdered(Seen(ordered), ordered);
}

std::optional<std::string> Playthrough::TargetsSecondCommands() {
    return TargetsCommandsOf(kTargetsSecond);
}

std::optional<std::string> Playthrough::TargetsThirdCommands() {
    return TargetsCommandsOf(kTargetsThird);
}

std::optional<std::string> Playthrough::TargetsEmberFoe() {
    return TargetsOpened(BattleCommandMenu::kAbilityTargets, 3, kTargetsThird, false);
}

std::optional<std::string> Playthrough::TargetsEmberFoeDown() {
    return TargetsMovedFrom(BattleCommandMenu::kAbilityTargets, 3, kTargetsThird, false, "down");
}

std::optional<std::string> Playthrough::TargetsEmberFoeUp() {
    return TargetsMovedFrom(BattleCommandMenu::kAbilityTargets, 3, kTargetsThird, false, "up");
}

std::optional<std::string> Playthrough::TargetsEmberFoeDownAgain() {
    return TargetsMovedFrom(BattleCommandMenu::kAbilityTargets, 3, kTargetsThird, false, "down again");
}

std::optional<std::string> Playthrough::TargetsEmberOrdered() {
    const std::string ordered = TargetsOrderLine(kTargetsThird, 13);
    return TargetsOrdered(Seen(ordered), ordered);
}

}  // namespace game

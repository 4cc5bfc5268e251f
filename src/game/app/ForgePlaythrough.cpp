// The forge in Emberford (a script with the line `stages forge-strikes`): the stages of a new game as far as
// the town, the walk up the start column to the forge below the forge yard, then the smith's trial bout, in
// which her apprentice Kit fights for the party alone and the player orders his forge strokes: the Hammer
// Chain, whose effect shows the striking hammer among its weapon sprites, and the Mould Cast, whose mould
// holds a copy of the dummy's own figure. The bout won, the four friends come back and Kit goes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/effects/EffectPrefabHolder.h"
#include "game/battle/effects/EffectWeaponSprite.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

namespace {

// The bout's formation, its foe, the event that starts it and the return event's line.
constexpr std::int32_t kForgeFormation = 1528;
constexpr const char* kForgeDummyKey = "enemy.forge.dummy";
constexpr const char* kForgeEventStarted = "Event 'emberford_forge' started";
constexpr const char* kForgeDoneKey = "field.forge.done";
constexpr const char* kForgeReturnEnded = "Event 'emberford_forge_won' ended";
// Kit, the smith's apprentice (character 17), and his strokes: the chain's command record (104, the one whose
// weapon sprite shows) and the mould's (1529), which share the forge's strike effect (record 1528).
constexpr std::int32_t kForgeApprentice = 17;
constexpr std::int32_t kForgeChain = 104;
constexpr std::int32_t kForgeMould = 1529;
constexpr const char* kForgeEffect = "1528";

// Emberford, and the tile right of the forge (at (8, 4)), facing left.
constexpr std::int32_t kForgeTownMap = 1;
constexpr const char* kForgeTownName = "emberford";
constexpr std::int32_t kForgeStandX = 9;
constexpr std::int32_t kForgeStandY = 4;
constexpr std::int32_t kForgeFacingLeft = 8;

// Kit's unit in the running battle, or null.
const BattleUnit* ForgeApprentice() {
    return Playthrough::PartyUnitOf(kForgeApprentice);
}

// The battle's loaded effect of the name, or null while it is not loaded (asked quietly, as a stage is asked
// every frame).
eng::GameObject* ForgeEffect(const char* name) {
    if (!AssetLoader::HasInstance())
        return nullptr;
    const AssetLoader& loader = *AssetLoader::Instance();
    if (!loader.IsLoadedByName(BattleResourceSet::kEffectGroup, name))
        return nullptr;
    return loader.GetByName<eng::GameObject>(BattleResourceSet::kEffectGroup, name);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::ForgeStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the forge and the bout.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"forge", "the forge", "the walk up to the forge, facing it at (8, 4)", 1800},
                        &Playthrough::ForgeReached});
        made.push_back(
            {{"forge-met", "the trial bout",
              "the smith's event to start the bout (formation 1528) with Kit alone in the party", 1800},
             &Playthrough::ForgeMet});
        made.push_back({{"forge-turn1", "Kit's first turn", "the battle menu open for Kit", 1800},
                        &Playthrough::ForgeTurn});
        made.push_back({{"forge-chain", "the hammer chain",
                         "Kit's Hammer Chain (command 104, kind 16) played by its chain task, the hammer's "
                         "sprite on its effect",
                         1800},
                        &Playthrough::ForgeChained});
        made.push_back({{"forge-turn2", "Kit's second turn", "the battle menu open for Kit", 1800},
                        &Playthrough::ForgeTurn});
        made.push_back(
            {{"forge-mould", "the mould cast",
              "Kit's Mould Cast (command 1529, kind 611) played by its task, the dummy's figure in "
              "its mould",
              1800},
             &Playthrough::ForgeMoulded});
        made.push_back(
            {{"forge-won", "the smith's praise", kSideFightWonWaitsFor, 3600}, &Playthrough::ForgeWon});
        made.push_back({{"forge-done", "the friends back",
                         "the return event over: Kit gone, the four friends in the party again", 600},
                        &Playthrough::ForgeDone});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::ForgeReached() {
    return SpotReached(kForgeTownMap, kForgeStandX, kForgeStandY, kForgeFacingLeft);
}

std::optional<std::string> Playthrough::ForgeMet() {
    const BattleUnit* dummy = SideFoe(kForgeFormation, kForgeDummyKey);
    const BattleUnit* kit = ForgeApprentice();
    if (dummy == nullptr || kit == nullptr || !Seen(kForgeEventStarted))
        return std::nullopt;
    return fmt::format("in the bout with formation {} from her event: {}; {}", kForgeFormation,
                       UnitAtHp(*dummy), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::ForgeTurn() {
    // The battle menu ready with Kit's commands: his turn has come.
    return GuestTurnCome(kForgeApprentice);
}

std::optional<std::string> Playthrough::ForgeChained() {
    const BattleUnit* kit = ForgeApprentice();
    const BattleUnit* dummy = SideFoe(kForgeFormation, kForgeDummyKey);
    if (kit == nullptr || dummy == nullptr ||
        !Seen(fmt::format("Battle: {} plays command {} through ChainStrikeTask", SideUnitName(*kit),
                          kForgeChain)))
        return std::nullopt;
    // The chain's effect as its task left it: the weapon part's renderer on the striking weapon's sprite.
    const eng::GameObject* effect = ForgeEffect(kForgeEffect);
    const EffectWeaponSprite* weapon =
        effect == nullptr ? nullptr : effect->GetComponentInChildren<EffectWeaponSprite>(true);
    const eng::SpriteRenderer* renderer = weapon == nullptr ? nullptr : weapon->renderer.get();
    const eng::Sprite* shown = renderer == nullptr ? nullptr : renderer->sprite();
    if (shown == nullptr)
        return std::nullopt;
    std::size_t index = 0;
    while (index < weapon->sprites.size() && weapon->sprites[index].get() != shown)
        ++index;
    return fmt::format(
        "command {} through ChainStrikeTask; its effect's {} shows weapon sprite {} ('{}') of "
        "{}, {}; {}",
        kForgeChain, weapon->gameObject()->name(), index, shown->name(), weapon->sprites.size(),
        weapon->gameObject()->activeSelf() ? "shown" : "hidden", UnitAtHp(*dummy));
}

std::optional<std::string> Playthrough::ForgeMoulded() {
    const BattleUnit* kit = ForgeApprentice();
    const BattleUnit* dummy = SideFoe(kForgeFormation, kForgeDummyKey);
    if (kit == nullptr || dummy == nullptr ||
        !Seen(fmt::format("Battle: {} plays command {} through Command611Task", SideUnitName(*kit),
                          kForgeMould)))
        return std::nullopt;
    // The mould's holder as the task left it: a copy of the dummy's figure under it.
    const eng::GameObject* effect = ForgeEffect(kForgeEffect);
    const EffectPrefabHolder* holder =
        effect == nullptr ? nullptr : effect->GetComponentInChildren<EffectPrefabHolder>(true);
    const eng::GameObject* held = holder == nullptr ? nullptr : holder->GetHeld();
    if (held == nullptr)
        return std::nullopt;
    return fmt::format("command {} through Command611Task; its effect's {} holds '{}'; {}", kForgeMould,
                       holder->gameObject()->name(), held->name(), UnitAtHp(*dummy));
}

std::optional<std::string> Playthrough::ForgeWon() {
    return SideFightWon(kForgeTownName, kForgeDoneKey);
}

std::optional<std::string> Playthrough::ForgeDone() {
    return FriendsBackAfter(kForgeReturnEnded, "Kit");
}

}  // namespace game

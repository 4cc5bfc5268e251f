#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/time/DefaultBattleRules.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/SpriteUnitView.h"
#include "game/state/owned/GameRules.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/AssetPreloader.h"

// The spawner's unit sprite sets: they read the views and the battle rules' naming, so this part of the
// spawner lives above both.
namespace game {

std::string BattleObjectSpawner::UnitSpriteGroup(std::int32_t groupId, std::int32_t id, std::int32_t lookId) {
    if (std::find(kLookOverrideIds.begin(), kLookOverrideIds.end(), lookId) == kLookOverrideIds.end())
        return BattleLoopSeams::AssetPathName(groupId, id);
    return DefaultBattleRules::CurrentSpriteGroupName(groupId, id) + GameRules::TextForId(0, lookId);
}

// The set's parts are the asset preloader's part list: the names the preload loads in every look group.
BattleObjectSpawner::SpriteSet BattleObjectSpawner::GetSpriteSet(std::int32_t groupId, std::int32_t id,
                                                                 std::int32_t lookId) {
    const std::string group = UnitSpriteGroup(groupId, id, lookId);
    SpriteSet set;
    for (const std::string& name : AssetPreloader::PartNames()) {
        eng::Sprite* sprite = nullptr;
        if (!group.empty() && HasInRegistryGroup(group, name) && AssetLoader::HasInstance() &&
            AssetLoader::Instance()->IsLoadedByName(group, name))
            sprite = AssetLoader::Instance()->GetByName<eng::Sprite>(group, name);
        set.emplace(name, sprite);
    }
    return set;
}

void BattleObjectSpawner::SetUnitSprites(BattleUnitView& view, std::int32_t groupId, std::int32_t id,
                                         std::int32_t lookId) {
    SpriteSet set = GetSpriteSet(groupId, id, lookId);
    const std::vector<std::string> parts = AssetPreloader::PartNames();
    const eng::Sprite* first = parts.empty() ? nullptr : set[parts.front()];
    // A set without its first part keeps the view's quad: a 0 by 0 quad would hide the body.
    // A sprite unit view sizes its quad and hands the set over itself.
    auto* spriteView = dynamic_cast<SpriteUnitView*>(&view);
    if (first != nullptr && view.body) {
        const auto width = static_cast<std::int32_t>(first->rect().width);
        const auto height = static_cast<std::int32_t>(first->rect().height);
        if (spriteView != nullptr)
            spriteView->SetUpSize(width, height, {0.0f, 0.0f}, {0.0f, 0.0f});
        else
            view.Setup(width, height, {0.0f, 0.0f}, {0.0f, 0.0f});
    }
    if (spriteView != nullptr)
        spriteView->SetSpriteSet(std::move(set));
    else
        view.spriteAnimation.SetSpriteSet(std::move(set));
}

}  // namespace game

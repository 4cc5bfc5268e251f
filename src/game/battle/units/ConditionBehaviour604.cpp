/*
 * Swaps the body's material to a status look while the condition holds, and filters which commands
 * may affect the unit meanwhile. The start saves two material properties under one key before
 * changing them, and the end restores them by that key. Both steps do nothing for a unit without a
 * body.
 */
#include "game/battle/units/ConditionBehaviour604.h"

#include <algorithm>

#include "engine/math/Color.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr std::array<std::int32_t, 12> kLookExcludedCommands = {9301, 9302, 9303, 9304, 9305, 9306,
                                                                9307, 9308, 9309, 9310, 9311, 9312};

}  // namespace

ConditionBehaviour604::ConditionBehaviour604() : excludedIds_(kLookExcludedCommands) {}

BattleSpriteRenderer* ConditionBehaviour604::Body() const {
    BattleUnitView* view = ConditionUnitParts::View(GetUnit());
    return view == nullptr ? nullptr : view->body.get();
}

void ConditionBehaviour604::OnStart() {
    SetConditionId(kConditionId);
    BattleSpriteRenderer* body = Body();
    if (body == nullptr)
        return;
    // Both properties must be saved before the writes below, or the end would restore the look's
    // own values instead of the earlier ones.
    body->SaveProperty(kSavedLookKey, BattleSpriteRenderer::kStatusAmountProperty,
                       body->GetFloat(BattleSpriteRenderer::kStatusAmountProperty));
    body->SaveProperty(kSavedLookKey, BattleSpriteRenderer::kStatusColorProperty,
                       body->GetColor(BattleSpriteRenderer::kStatusColorProperty));
    const bool enemy = BattleUtility::IsNotPartyUnit(GetUnit());
    float amount = 0.0f;
    // The combined look wins over the side: a foe that also holds 621 gets that look with amount
    // 0, not 0.5. A foe without it gets the amount alone and no look switch.
    if (UnitHolds(kCombinedConditionId, true))
        body->SetFloat(BattleSpriteRenderer::kCombinedLookProperty, 1.0f);
    else if (enemy)
        amount = kEnemyAmount;
    else
        body->SetFloat(BattleSpriteRenderer::kStoneLookProperty, 1.0f);
    body->SetFloat(BattleSpriteRenderer::kStatusAmountProperty, amount);
    eng::Color colour = body->GetColor(BattleSpriteRenderer::kStatusColorProperty);
    // Only the alpha changes; the red, green and blue are written back as they were read.
    colour.a = 0.0f;
    body->SetColor(BattleSpriteRenderer::kStatusColorProperty, colour);
}

void ConditionBehaviour604::OnEnd() {
    BattleSpriteRenderer* body = Body();
    if (body == nullptr)
        return;
    // Both look switches are cleared whichever one the start chose, since the choice isn't
    // recorded.
    body->SetFloat(BattleSpriteRenderer::kStoneLookProperty, 0.0f);
    // The amount and colour as the start found them.
    body->RestoreProperties(kSavedLookKey);
    body->SetFloat(BattleSpriteRenderer::kCombinedLookProperty, 0.0f);
}

bool ConditionBehaviour604::AcceptsCommand(const MasterRecord* command, bool /*strict*/) const {
    if (command == nullptr)
        return false;
    // The id list is tested before the kind, so record 9305 is refused even when its category
    // would match.
    if (std::find(excludedIds_.begin(), excludedIds_.end(), command->GetId()) != excludedIds_.end())
        return false;
    return MatchesKind(command);
}

}  // namespace game

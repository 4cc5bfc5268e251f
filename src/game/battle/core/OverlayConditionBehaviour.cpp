/*
 * Recolours a unit's body material while a condition is on it, with an ordered list of condition
 * ids deciding between competing overlays. OnStart, OnUpdate and OnEnd all go through Refresh,
 * which compares the wanted state with `shown` and touches the material only on a change.
 * ApplyWithPrecedence then looks at the unit's other overlays, gives way to a shown stronger one
 * and takes off shown weaker ones. `material`, `special` and `shown` carry over from one call to
 * the next.
 */
#include "game/battle/core/OverlayConditionBehaviour.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/render/Renderer.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/RecolourRules.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

constexpr std::int32_t kOverlayVariant6 = 6;

}  // namespace

const std::vector<std::int32_t>& OverlayConditionBehaviour::OverlayOrder() {
    // Stands in when there is no current run, so callers can loop over the result without a null
    // test.
    static const std::vector<std::int32_t> none;
    const RunContext* run = SharedContext::GetCurrent();
    return run != nullptr ? run->battle.overlayOrder : none;
}

std::string OverlayConditionBehaviour::FindOverlayKey(std::int32_t conditionId) {
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr)
        return {};
    for (const BattleContextData::OverlayKey& entry : run->battle.overlayKeys)
        if (entry.conditionId == conditionId)
            return entry.key;
    return {};
}

void OverlayConditionBehaviour::OnStart() {
    // Set before Refresh, so that the first pass does not take the starting state for a change of
    // `special` and clear an overlay that was never applied.
    special = HoldsSpecial();
    // Fetches the material before Refresh, which may already use it to remove other recolours.
    BodyMaterial();
    Refresh(true);
    OnOverlayStart();
}

void OverlayConditionBehaviour::OnUpdate() {
    Refresh(true);
    OnOverlayTick();
}

void OverlayConditionBehaviour::OnEnd() {
    Refresh(false);
    OnOverlayEnd();
}

bool OverlayConditionBehaviour::HoldsSpecial() const {
    return std::any_of(specialIds.begin(), specialIds.end(),
                       [this](std::int32_t id) { return UnitHolds(id, true); });
}

std::int32_t OverlayConditionBehaviour::MemberValue() const {
    return BattleUtility::GetPartyMemberValue28(GetUnit() != nullptr ? GetUnit()->GetParameters() : nullptr);
}

// The variant is the unit's parameter key, except under config variant 6. There the look condition
// wins over everything, and otherwise `special` shifts the key by kSpecialVariantOffset. The
// result depends on `special`, so it changes as soon as that field does.
std::int32_t OverlayConditionBehaviour::GetColourVariant() const {
    const std::int32_t key =
        BattleUtility::GetParameterKey(GetUnit() != nullptr ? GetUnit()->GetParameters() : nullptr);
    if (ConfigManager::GetVariantId() != kOverlayVariant6)
        return key;
    if (UnitHolds(kLookVariantConditionId, true))
        return kLookVariant;
    return special ? key + kSpecialVariantOffset : key;
}

// Looks the renderer and material up again and stores both, or null for each when the unit, view
// or renderer is missing.
eng::Material* OverlayConditionBehaviour::BodyMaterial() {
    const ActorView* view = GetUnit() != nullptr ? FindActorView(GetUnit()->GetView().get()) : nullptr;
    engineRenderer = view != nullptr ? view->GetBodyRenderer() : nullptr;
    material = engineRenderer != nullptr ? engineRenderer->material() : nullptr;
    return material;
}

// Needs a unit; Refresh has tested for one before it calls ApplyWithPrecedence, which comes here.
// A condition the unit does not have gives null, while one listed in the order whose behaviour is
// of another type is an error.
OverlayConditionBehaviour* OverlayConditionBehaviour::FindOverlay(std::int32_t conditionId) const {
    for (const auto& behaviour : GetUnit()->GetConditionBehaviours()) {
        if (behaviour == nullptr || behaviour->GetConditionId() != conditionId)
            continue;
        auto* overlay = dynamic_cast<OverlayConditionBehaviour*>(behaviour.get());
        if (overlay == nullptr)
            throw eng::InvalidCastException("condition " + std::to_string(conditionId) + " on the " +
                                            BattleUtility::DescribeUnit(*GetUnit()) +
                                            " is in the overlay order but has no overlay behaviour");
        return overlay;
    }
    return nullptr;
}

void OverlayConditionBehaviour::Clear(const std::string& key, std::int32_t colourVariant) {
    if (key.empty())
        return;
    RecolourRules::RemoveRecolour(material, key, colourVariant, MemberValue());
}

void OverlayConditionBehaviour::Refresh(bool show) {
    if (GetUnit() == nullptr)
        return;
    const bool held = HoldsSpecial();
    // A held special condition skips this test; otherwise a behaviour from the look priority list
    // hides the overlay.
    if (show && !held) {
        const auto& looks = BattleUtility::kLookPriorityIds;
        if (std::any_of(looks.begin(), looks.end(), [this](std::int32_t id) {
                return BattleConditionManager::HasBehaviour(*GetUnit(), id);
            }))
            show = false;
    }
    // Runs before `special` is updated, so GetColourVariant still gives the variant of the old
    // state to be cleared. Resetting `shown` makes a wanted overlay count as new below, so it is
    // applied again with the new variant.
    if (held != special) {
        shown = false;
        Clear(GetOverlayKey(), GetColourVariant());
    }
    special = held;
    // OnUpdate asks for the overlay on each call, and this stops it from being applied again and
    // again.
    if (show == shown)
        return;
    shown = show;
    if (show)
        ApplyWithPrecedence();
    else
        Clear(GetOverlayKey(), GetColourVariant());
}

void OverlayConditionBehaviour::ApplyWithPrecedence() {
    const std::string key = GetOverlayKey();
    if (key.empty())
        return;
    const std::vector<std::int32_t>& order = OverlayOrder();
    const std::int32_t own = GetConditionId();
    // Earlier entries are stronger. With an order of 7, 8, 9 and an own id of 8, this loop checks
    // 7 and the reverse loop below checks 9. An own id that is not in the list counts all entries
    // as stronger.
    for (auto entry = order.begin(); entry != order.end() && *entry != own; ++entry)
        if (const OverlayConditionBehaviour* stronger = FindOverlay(*entry);
            stronger != nullptr && stronger->IsShown())
            return;
    const std::int32_t colourVariant = GetColourVariant();
    for (auto entry = order.rbegin(); entry != order.rend() && *entry != own; ++entry)
        if (const OverlayConditionBehaviour* weaker = FindOverlay(*entry);
            weaker != nullptr && weaker->IsShown())
            RecolourRules::RemoveRecolour(material, weaker->GetOverlayKey(), colourVariant, MemberValue());
    // Renews the stored material, so the recolour goes to the one the body renderer has now.
    BodyMaterial();
    paletteEntry = RecolourRules::FindColourSet(key, colourVariant, MemberValue());
    RecolourRules::ApplyRecolour(material, key, colourVariant, MemberValue());
}

}  // namespace game

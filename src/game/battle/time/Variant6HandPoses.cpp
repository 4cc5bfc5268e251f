/*
 * Turns a party view and a hand into the actor state key of a pose. The four pose getters differ
 * in the arguments they give Pose, which may answer with no state for the current action and
 * otherwise takes the weapon form from GetWeaponForm, its block from BlockOf, and adds the pose's
 * offset. The form is looked up afresh on each call from the party units, the run context and the
 * view's hands, so nothing here has to be kept up to date.
 */
#include "game/battle/time/Variant6HandPoses.h"

#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/state/owned/BattleAction.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

const PartyUnitView* HandPoseViewOf(const eng::Object* view) {
    return dynamic_cast<const PartyUnitView*>(view != nullptr ? FindActorView(view) : nullptr);
}

// Finds the member by identity: its view must resolve to the very same PartyUnitView object. Null
// when no party unit matches, in which case GetWeaponForm goes on to the hand's own look.
const PartyBattleUnit* HandPoseMemberOf(const PartyUnitView& view) {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        const auto* member = dynamic_cast<const PartyBattleUnit*>(unit);
        if (member != nullptr && FindActorView(member->GetView().get()) == &view)
            return member;
    }
    return nullptr;
}

// The first behaviour of this type in the unit's list decides, should there be several.
const ConditionBehaviour616* HandPoseTransformation(const BattleUnit& unit) {
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (const auto* form = dynamic_cast<const ConditionBehaviour616*>(behaviour.get()))
            return form;
    return nullptr;
}

// The weapon form the run's form entries give a transformation's form: the first entry of that form; the
// bare-hand form without a run context or an entry.
std::int32_t HandPoseFormOfTransformation(std::int32_t form) {
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr)
        return Variant6HandPoses::kBareHandForm;
    for (const auto& [key, weaponForm] : context->weaponFormEntries)
        if (key == form)
            return weaponForm;
    return Variant6HandPoses::kBareHandForm;
}

}  // namespace

// Each block spans four consecutive keys, so the starts lie at least four apart: forms 2 and 8
// share 35 to 38, form 4 has 39 to 42, form 3 has 51 to 54. A new block must keep clear of these
// ranges, and 0 stays reserved for no block.
std::int32_t Variant6HandPoses::BlockOf(std::int32_t form) {
    switch (form) {
        case 2:
        case 8:
            return 35;
        case 3:
            return 51;
        case 4:
            return 39;
        case 5:
            return 43;
        case 6:
            return 47;
        case 7:
            return 55;
        default:
            return 0;
    }
}

const BattleWeaponSprite* Variant6HandPoses::GetHandEntry(const eng::Object* view, bool secondHand) {
    const PartyUnitView* party = HandPoseViewOf(view);
    if (party == nullptr)
        return nullptr;
    return secondHand ? party->secondHand.get() : party->firstHand.get();
}

std::int32_t Variant6HandPoses::GetWeaponForm(const eng::Object* view, bool secondHand) const {
    const PartyUnitView* party = HandPoseViewOf(view);
    if (party == nullptr)
        return kBareHandForm;
    if (const PartyBattleUnit* member = HandPoseMemberOf(*party)) {
        // A transformation settles the form even when it has no entry and yields the bare-hand
        // form; the display values and the hand are not consulted then. Like the display values,
        // it gives both hands the same form.
        if (const ConditionBehaviour616* transformation = HandPoseTransformation(*member))
            return HandPoseFormOfTransformation(transformation->GetTransformId());
        if (member->displayValueA != 0)
            return member->displayValueA;
        if (member->displayValueB != 0)
            return member->displayValueB;
    }
    const BattleWeaponSprite* hand = GetHandEntry(view, secondHand);
    return hand != nullptr ? hand->GetLookKind() : kBareHandForm;
}

std::int32_t Variant6HandPoses::Pose(const eng::Object* view, bool secondHand, bool noStateOnPlainAction,
                                     std::int32_t offset, std::int32_t fallback) const {
    // Tested before the form, so a pose that asks for this gets no state even where the form has
    // no block.
    if (noStateOnPlainAction) {
        const BattleAction* action = BattleManager::Instance().FindCurrentAction();
        if (action != nullptr && action->kind == kPlainActionKind)
            return kNoState;
    }
    const std::int32_t block = BlockOf(GetWeaponForm(view, secondHand));
    // With form 5 and offset 3 the key is 43 + 3 = 46; form 1 has no block and gives the fallback.
    return block == 0 ? fallback : block + offset;
}

std::int32_t Variant6HandPoses::GetPoseA(const eng::Object* view) const {
    // Poses A and B read the first hand, C and D the second. Each fallback equals 12 plus the
    // offset, here 12 + 3 = 15, so the fallbacks follow the same order as a block.
    return Pose(view, false, true, 3, 15);
}
std::int32_t Variant6HandPoses::GetPoseB(const eng::Object* view) const {
    return Pose(view, false, false, 1, 13);
}
std::int32_t Variant6HandPoses::GetPoseC(const eng::Object* view) const {
    return Pose(view, true, false, 0, 12);
}
std::int32_t Variant6HandPoses::GetPoseD(const eng::Object* view) const {
    return Pose(view, true, true, 2, 14);
}

}  // namespace game

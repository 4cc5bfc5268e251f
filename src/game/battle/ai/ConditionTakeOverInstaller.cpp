/*
 * Connects the conditions that take control of a unit with that unit's AiController. Register
 * hands ConditionControlTakeOver two functions: the installer turns a request into a behaviour and
 * sets it on the controller, and the restorer decides what the unit runs afterwards. The two
 * transform kinds are handled in the installer itself, because they also involve the behaviour
 * held by the unit's 616 condition; BehaviourFor builds the rest.
 */
#include "game/battle/ai/ConditionTakeOverInstaller.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/ai/AiController.h"
#include "game/battle/ai/AiRecords.h"
#include "game/battle/ai/Condition506AiBehaviour.h"
#include "game/battle/ai/FixedActionBehaviour.h"
#include "game/battle/ai/ForcedAttackBehaviour.h"
#include "game/battle/ai/PatternChoice.h"
#include "game/battle/ai/RandomAttackBehaviour.h"
#include "game/battle/ai/RandomCommandBehaviour.h"
#include "game/battle/ai/RandomPoolBehaviour.h"
#include "game/battle/ai/SidePatternBehaviour.h"
#include "game/battle/ai/SteadyActionBehaviour.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/BattleUnitRuleHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// A missing controller and one of another type both make the cast null and so throw; callers use
// the reference without a check.
AiController& ControllerOf(BattleUnit& unit) {
    auto* controller = dynamic_cast<AiController*>(unit.GetController());
    if (controller == nullptr)
        throw eng::NullReferenceException(
            fmt::format("a condition's take-over of the unit in slot {}: it has no action controller",
                        unit.GetSlotIndex()));
    return *controller;
}

// The unit's transformation behaviour (616); null without one.
ConditionBehaviour616* TransformationOf(const BattleUnit& unit) {
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (auto* transformation = dynamic_cast<ConditionBehaviour616*>(behaviour.get()))
            return transformation;
    return nullptr;
}

// The side-pattern behaviour the unit's transformation holds; null without one.
SidePatternBehaviour* TransformedBehaviourOf(const BattleUnit& unit) {
    const ConditionBehaviour616* transformation = TransformationOf(unit);
    // The cast also gives null when the transformation holds no behaviour or one of another type.
    return transformation == nullptr
               ? nullptr
               : dynamic_cast<SidePatternBehaviour*>(transformation->GetAiBehaviour().get());
}

std::shared_ptr<AiBehaviourBase> BehaviourFor(BattleUnit& unit, const TakeOverRequest& request) {
    const std::int32_t ownSide = BattleUtility::IsNotPartyUnit(&unit) ? 1 : 0;
    switch (request.kind) {
        case TakeOverKind::kAutomatic:
            return std::make_shared<RandomAttackBehaviour>();
        case TakeOverKind::kRandomPool:
            return std::make_shared<RandomPoolBehaviour>();
        case TakeOverKind::kRandomCommands:
            return std::make_shared<RandomCommandBehaviour>(0);
        case TakeOverKind::kOwnCommand: {
            auto fixed = std::make_shared<FixedActionBehaviour>();
            // The meaning of request.value depends on the kind: an ability id here, the key of a
            // pattern row for kPattern, and an on/off flag for kTransformMode.
            fixed->SetAction(AiRecords::Ability(request.value), &unit);
            return fixed;
        }
        case TakeOverKind::kForcedAttack:
            return std::make_shared<ForcedAttackBehaviour>(ownSide);
        case TakeOverKind::kPattern: {
            const MasterRecord* entry = PatternChoice::FindEntry(request.value);
            if (entry == nullptr)
                Log::Instance().WriteWarning(
                    LogLevel::Battle,
                    fmt::format(
                        "a condition's take-over of the unit in slot {}: no pattern row has int 4 = {}; "
                        "the unit is given nothing to do",
                        unit.GetSlotIndex(), request.value));
            // Built even when no row was found: the unit then gets a pattern behaviour configured
            // with a null entry, not a null behaviour.
            auto pattern = std::make_shared<PatternAiBehaviour>();
            pattern->Configure(entry, &unit);
            return pattern;
        }
        case TakeOverKind::kAutoCommand:
            return std::make_shared<Condition685AiBehaviour>();
        case TakeOverKind::kOutOfTurn:
            return std::make_shared<Condition506AiBehaviour>();
        // The installer deals with both transform kinds and returns before it would call
        // BehaviourFor, so they build nothing here.
        case TakeOverKind::kTransformMode:
        case TakeOverKind::kTransform:
            break;
    }
    return nullptr;
}

}  // namespace

void ConditionTakeOverInstaller::Register() {
    ConditionControlTakeOver::SetInstaller([](BattleUnit& unit, const TakeOverRequest& request) {
        if (request.kind == TakeOverKind::kTransformMode) {
            // Changes the behaviour held by the 616 condition and leaves the controller alone;
            // without such a behaviour the request has no effect.
            if (SidePatternBehaviour* held = TransformedBehaviourOf(unit))
                held->SetSideFlag(request.value != 0);
            return;
        }
        if (request.kind == TakeOverKind::kTransform) {
            auto form = std::make_shared<SidePatternBehaviour>(request.value, request.flag);
            // A transformation named by the request takes precedence; the unit's own list is
            // searched only when the request names none.
            ConditionBehaviour616* transformation =
                request.transformation != nullptr ? request.transformation : TransformationOf(unit);
            // The pointer is copied here and moved into the controller afterwards, so both are
            // given the same object. Moving it first would leave the condition with null. Without
            // a transformation the controller still gets the form.
            if (transformation != nullptr)
                transformation->SetAiBehaviour(form);
            ControllerOf(unit).SetBehaviour(std::move(form), request.keep, 0);
            return;
        }
        AiController& controller = ControllerOf(unit);
        // Only the type is compared, not the row: a unit already running a pattern behaviour keeps
        // it even when request.value names another pattern.
        if (request.unlessHeld && request.kind == TakeOverKind::kPattern &&
            dynamic_cast<PatternAiBehaviour*>(controller.GetBehaviour()) != nullptr)
            return;
        controller.SetBehaviour(BehaviourFor(unit, request), request.keep, 0);
    });
    ConditionControlTakeOver::SetRestorer([](BattleUnit& unit) {
        AiController& controller = ControllerOf(unit);
        const BattleUnitRuleHook& rules = ServiceHub::Instance().GetSideHook<BattleUnitRuleHook>();
        // Conditions on the unit at this moment are asked first, so another one that forces a
        // behaviour takes over directly. Under ConditionAiSelector's rules, a unit that no longer
        // holds 34 but still holds 410 gets random attacks. The controller creates its own
        // behaviour only when nothing is forced.
        if (std::shared_ptr<AiBehaviourBase> forced = rules.SelectForConditions(unit))
            controller.SetBehaviour(std::move(forced), false, 0);
        else
            controller.CreateBehaviour();
    });
}

}  // namespace game

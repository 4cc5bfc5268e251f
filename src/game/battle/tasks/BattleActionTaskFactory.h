#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/battle/apply/StandardResultApplier.h"
#include "game/battle/core/ActionResultHandler.h"
#include "game/battle/core/ActionTaskFactory.h"

namespace game {

class BattleAction;
class BattleUnit;

// The applier and handler classes of the factory's tables, one per kind (or shared by kinds). The kinds of
// the standard applier without a class of their own get the standard applier (PlainEffectEntry,
// DefaultEffectEntry and StandardEntryOfKind), and every handler without one works nothing out.
class PlainEffectEntry : public StandardResultApplier {};
class DefaultEffectEntry : public StandardResultApplier {};
template <int Kind>
class StandardEntryOfKind : public StandardResultApplier {
public:
    static constexpr int kEntryKind = Kind;
};
class DefaultResultEntry : public EffectHandler {};
template <int Kind>
class ResultEntryOfKind : public EffectHandler {
public:
    static constexpr int kEntryKind = Kind;
};

// The task factory of build variant 6: before it chooses a task it rewrites the action in its rule cases (a
// weapon casting a spell, a special weapon's chance, a replayed action's kind, a rider item, a chained
// command without a target, a controlled actor), then gives the task of the command's kind, or a notice
// task when the command may not run or has no target. Stateless but for its tables. Main thread only.
class BattleActionTaskFactory : public ActionTaskFactory {
public:
    static constexpr std::int32_t kVariantId = 6;
    // The item whose weapon may cast a spell, the chance (of 0 to 100) and the spell's command.
    static constexpr std::int32_t kSpellWeaponItem = 6;
    static constexpr std::int32_t kSpellChance = 24;
    static constexpr std::int32_t kSpellCommand = 9;

    // Made when a battle starts (the registry selects a fresh factory): resets the chain strikes' counter.
    BattleActionTaskFactory();

    std::int32_t GetVariantId() const override { return kVariantId; }
    std::unique_ptr<BattleTaskBase> Create(BattleAction& action) override;
    std::unique_ptr<ActionResultHandler> CreateEffectEntry(std::int32_t kind) override;
    std::unique_ptr<EffectHandler> CreateResultEntry(std::int32_t kind) override;
    // The handler classes of the effect kinds that have one (see the README of battle/apply); null for the
    // other kinds.
    static std::unique_ptr<EffectHandler> CreateHandlerOfKind(std::int32_t kind);

    // The rider items of command kind 609 and the kind each stands for.
    static const std::set<std::int32_t>& RiderItemIds();
    static const std::map<std::int32_t, std::int32_t>& RiderKindByItem();
    // The text a weapon's name key contains when it is a special weapon; an empty text marks none.
    static std::string& SpecialWeaponText();
    // The name key (text 0) of the command that spends money: it needs money left; an empty text marks none.
    static std::string& MoneyCommandKey();
    // The command a foe held by condition 601 is made to use in place of one it may not, and the menu
    // command (of the command table) the forced action comes from.
    static constexpr std::int32_t kForcedCommand = 778;
    static constexpr std::int32_t kForcedSource = 1;

    // The forced action of a foe held by condition 601: command kForcedCommand from menu command
    // kForcedSource, aimed at one unit drawn among the live units of the side it attacks (the party; the
    // foes while it holds condition 515). Null when no such unit is left (nothing to aim at).
    static std::shared_ptr<BattleAction> BuildForcedAction(BattleUnit& actor, std::int32_t kind);
    // The money the actor may still spend: the party's money less what this battle spent for a party unit,
    // a foe's remaining money for a foe's.
    static std::int32_t AvailableMoney(const BattleUnit& actor);

    // Whether a guard (a condition-612 behaviour) takes the action: the first party unit carrying one answers
    // through its first such behaviour (GetInterceptingUnits not empty); when no party unit carries one, the
    // first foe that does.
    static bool IsIntercepted(const BattleAction& action);

    // The unit of the other side that the actor is linked with (its linked unit when that stands on the
    // other side); null when none.
    static BattleUnit* FindLinkedPartner(const BattleUnit& actor);

    // Registers the factory among the variant implementations and makes the battle's task seam ask the
    // selected factory (ActionTaskFactoryRegistry).
    static void Register();

private:
    std::unique_ptr<BattleTaskBase> CreateChainTask(BattleAction& action);
    std::unique_ptr<BattleTaskBase> CreateForKind(BattleAction& action, std::int32_t kind, bool hasKind);
};

}  // namespace game

/*
 * Offers the battle's implementation classes to their type tables and later selects among them in
 * eight numbered steps. Register fills the tables and installs InitSelector as the stage's
 * selector step, so it has to run before any selection. InitSelector initialises one registry or
 * selector per step, and steps 0 and 4 also install the seams through which the damage rules reach
 * the chosen objects. InitAtBattleStart runs all the steps in order in a single call.
 */
#include "game/battle/time/BattleImplementations.h"

#include "engine/core/StaticReset.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/GameUnitFacingRules.h"
#include "game/battle/core/IdBehaviourFactory.h"
#include "game/battle/core/Variant6EffectFactoryA.h"
#include "game/battle/core/Variant6EffectFactoryB.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/battle/formulas/GameFormulaRules.h"
#include "game/battle/time/BattleWideEffects.h"
#include "game/battle/time/DefaultBattleRules.h"
#include "game/battle/units/ConditionBehaviour618.h"
#include "game/battle/units/ConditionBehaviourFactory.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/state/owned/BattleSeams.h"
#include "game/system/config/VariantImplSelector.h"

namespace game {

void BattleImplementations::Register() {
    static bool registered = false;
    // The reset hook clears the flag, so a static reset lets Register offer the classes again.
    ENG_REGISTER_STATIC_RESET([] { registered = false; });
    if (registered)
        return;
    registered = true;
    VariantTypes<BattleObjectProvider>::Register<DefaultBattleRulesProvider>();
    VariantTypes<BattleFormulaRules>::Register<GameFormulaRules>();
    VariantTypes<BattleVariantProvider>::Register<BattleVariant6>();
    VariantTypes<BattleEffectFactoryProvider>::Register<BattleEffectFactory>();
    VariantTypes<ConditionBehaviourFactoryProvider>::Register<ConditionBehaviourFactory>();
    // Both answer variant 6 in the unit visual registry; the later one offered is the one it keeps, so the
    // facing rules are what the battle turns views with and the factory is made and dropped at each start.
    VariantTypes<UnitVisualProvider>::Register<Variant6EffectFactoryA>();
    VariantTypes<UnitVisualProvider>::Register<GameUnitFacingRules>();
    VariantTypes<StartupSpareProvider>::Register<Variant6EffectFactoryB>();
    // Only installs the step function; no selection runs during registration.
    BattleStageSeams::Current().initSelector = [](int step) { InitSelector(step); };
}

void BattleImplementations::InitSelector(int step) {
    switch (step) {
        case 0:
            // The damage rules read the selected formula rules through the battle seam.
            BattleSeams::Current().formulaRules = [] { return BattleRulesRegistry::Instance().Current(); };
            // The three formula seams look up the current rules at each call rather than storing a
            // pointer, so they may be installed before Init and follow a later selection. Without
            // rules the target count is 0.
            BattleSeams::Current().formulaTargetCount = [] {
                const BattleFormulaRules* rules = BattleRulesRegistry::Instance().Current();
                return rules == nullptr ? 0 : rules->GetCalcInfo().targetCount;
            };
            // The info goes into the rules and is read back, so the caller receives the rules' own
            // form of it; without rules it comes back unchanged.
            BattleSeams::Current().completeCalcInfo = [](const CalcInfo& info) {
                BattleFormulaRules* rules = BattleRulesRegistry::Instance().Current();
                if (rules == nullptr)
                    return info;
                rules->SetCalcInfo(info);
                return rules->GetCalcInfo();
            };
            BattleRulesRegistry::Instance().Init();
            break;
        case 1:
            BattleVariantRegistry::Instance().Init();
            break;
        case 2:
            VariantImplSelector::InitC();
            break;
        case 3:
            ActionTaskFactoryRegistry::Instance().Init();
            break;
        case 4:
            ConditionBehaviourFactoryRegistry::Instance().Init();
            // The damage rules reach condition 618's block chance on the unit.
            BattleSeams::Current().rollBlockChance = [](BattleUnit& unit, const MasterRecord* command) {
                // A unit without this behaviour gets false and no chance is rolled.
                ConditionBehaviour618* block = ConditionBehaviour618::Of(unit);
                return block != nullptr && block->RollChance(command);
            };
            break;
        case 5:
            BattleEffectFactoryRegistry::Instance().Init();
            break;
        case 6:
            UnitVisualRegistry::Instance().Init();
            break;
        case 7:
            StartupSpareRegistry::Instance().Init();
            break;
        // A step outside 0 to 7 does nothing.
        default:
            break;
    }
}

void BattleImplementations::InitAtBattleStart() {
    // A new case in InitSelector is reached from here only if kSelectorCount grows with it.
    for (int step = 0; step < kSelectorCount; ++step)
        InitSelector(step);
}

}  // namespace game

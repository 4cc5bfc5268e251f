#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

// A result applier that shows the value of each target's result as a popup over the target. Beside the
// standard applier it is the other direct kind of applier: it works every target's result out afresh with a
// calculator of its own (a result already in the table is replaced), keeps the calculators per target, shows
// one value popup per target its show test lets through, applies target by target and is done once every
// popup it showed is gone. Its subclasses choose the calculator, the show test and what applying a target
// does; the base's calculator is the effect handler of its kind, it shows every target and applies nothing.
class ValuePopupResultHandler : public ActionResultHandler {
public:
    // For every target in order: a new calculator is given the actor's parameters, the target's, the first
    // command and the first used item, kept among the target's records, and the target's result becomes a
    // copy of the calculator's. The first form lets the variant's rules adjust the action first (its
    // targets may change). Both answer the number of targets. A target without parameters, or an applier
    // never bound, is a NullReferenceException.
    std::int32_t CalculateTargets();
    std::int32_t CalculateTargetsPlain();
    // The popup of the unit's result value, when the show test lets the unit through (shown with the show
    // test's answer as its second style). A unit without a result is a KeyNotFoundException.
    void ShowValue(BattleUnit* unit);
    // Every popup shown is gone (true with none).
    bool ArePopupsGone() const;
    // Every calculator kept for a target runs its effect (its Apply), target by target, in order; each runs
    // once, also for a target listed twice.
    void RunRecords();
    // Applies every target in order (ApplyTarget); answers the number of targets.
    std::int32_t ApplyAll();

    const PopupList& GetPopups() const { return popups_; }

protected:
    // The result calculator of one target: the effect handler of the applier's kind with its three
    // parameters and the action's target type.
    virtual std::unique_ptr<EffectHandler> CreateCalculator();
    // Whether the unit's value is shown.
    virtual bool ShowsValueOf(const BattleUnit* /*unit*/) const { return true; }
    // What applying one target does.
    virtual void ApplyTarget(BattleUnit* /*target*/) {}
    // The popup of a value: the battle utility shows the number (and plays its sound); the popup object
    // comes with the battle's number display, so the popup is over at once.
    virtual std::shared_ptr<Popup> CreatePopup(const BattleUnit* unit, std::int32_t value, bool styleA,
                                               bool styleB);

private:
    std::int32_t CalculateEach(BattleAction& action);

    PopupList popups_;
};

}  // namespace game

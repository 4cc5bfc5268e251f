#pragma once

#include <cstdint>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

class BattleAction;
class EffectSetRecord;

// Stands for the appliers of another effect set, chosen by the action's target type: parameter B's set for a
// whole side or both sides (target types 2, 4 and 5), parameter A's otherwise. Its compute step makes that
// set's appliers, binds them to its own action and result tables (so that they all read and write the same
// results), runs each one's set-up step (Init, as the action's own appliers get it when they are bound) and
// runs the first one's compute step; the apply and show steps go to each in turn, and it is
// done, ended and at its hit frame when every one of them is.
class TargetTypeGroupResultApplier : public ActionResultHandler {
public:
    static constexpr int kItemPrimaryCommandColumn = 19;
    static constexpr int kItemSecondaryCommandColumn = 14;

    const EffectSetRecord* GetEffectSet(std::int32_t targetType) const;

    void Prepare() override;
    void Start() override;
    void ShowFirst() override;
    void ShowSecond() override;
    bool IsHitFrameReached() const override;
    bool HasDoneTest() const override { return true; }
    bool IsDone() override;
    bool HasEndTest() const override { return true; }
    bool IsEnded() const override;

    // The command path: the appliers of the first command's effect set, each followed by the further
    // appliers it brings. A target-type group applier of that set is left out of the list: its own further
    // appliers would be this list again, without end.
    EntryList GetCommandFollowEntries(BattleAction& action) override;
    // The item path: the command the first item's equipment record names (a weapon's int 19, an armour
    // piece's int 14) becomes the action's command and its set's appliers are the list; an item without
    // either record gives its own set's appliers.
    EntryList GetItemFollowEntries(BattleAction& action) override;

    const EntryList& GetSubAppliers() const { return subAppliers_; }

private:
    EntryList subAppliers_;
};

}  // namespace game

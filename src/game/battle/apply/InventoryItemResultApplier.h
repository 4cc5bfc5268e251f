#pragma once

#include <cstdint>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

// Effect kind 48: one of item A from the battle's stock is used on the targets (its formula result, shared
// among the targets its effect can reach, restores their HP); with none left every target is missed and the
// actor performs command B instead. The stock loses one item per use, whatever the number of targets.
class InventoryItemResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kKind = 48;
    // The condition kind (condition record int 1) of a target the item's share leaves out.
    static constexpr std::int32_t kLeftOutConditionKind = 5;

    void Prepare() override { ComputeResults(); }
    void Start() override { ApplyResults(); }
    void ShowFirst() override { ShowResults(); }
    bool HasDoneTest() const override { return true; }
    // Every number popup is over.
    bool IsDone() override;

    void ComputeResults();
    void ApplyResults();
    void ShowResults();
    const PopupList& GetPopups() const { return popups_; }

private:
    PopupList popups_;
};

}  // namespace game

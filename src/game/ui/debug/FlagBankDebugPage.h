#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/ui/debug/DebugListPage.h"
#include "game/ui/debug/FlagBankDebugView.h"
#include "game/ui/debug/FlagRow.h"

namespace game {

// A debug page over the 1,024 flags of one flag bank of the script variables: rows of toggles, five flags a
// row, each labelled with its flag number, an apply command that writes the whole bank from the toggles and
// a toggle that shows or hides the rows. Flipping a toggle changes only the toggle; the store changes when
// apply runs. The rows read the store again each time the page becomes current, so apply never puts back
// what a script set while the page was away. Each concrete page names its bank through GetKindAndIndex.
// Main thread only.
class FlagBankDebugPage : public DebugListPage {
public:
    static constexpr std::int32_t kFlagCount = 1024;
    static constexpr std::int32_t kFlagsPerRow = 5;
    static constexpr const char* kApplyLabel = "Apply";
    static constexpr const char* kShowRowsLabel = "Show rows";

    std::string GetTitle() override { return {}; }
    // The commands, the rows (the template and its copies, read from the store) and the cursor on the first
    // control; the rows start hidden.
    void Initialize() override;
    // Shown: the rows read from the store and shown; hidden: the rows hidden.
    void SetShown(bool shown) override;

    // The variable a flag number names; the base names variable 0 of kind 0 for every flag.
    virtual std::pair<ScriptVariableKind, std::int32_t> GetKindAndIndex(std::int32_t flag);

    // The row's toggles from the store, beginning with the first flag; a toggle past the bank is hidden.
    void RefreshRow(std::int32_t first, FlagRow& row);
    void RefreshAllRows();
    // The store from the row's toggles, beginning with the first flag; toggles past the bank are not written.
    void ApplyRow(std::int32_t first, FlagRow& row);
    // Every flag of the bank from its toggle, changed or not.
    void ApplyAllRows();
    bool IsFlagOn(std::int32_t flag);
    void SetFlag(std::int32_t flag, bool on);
    void AddRowControls(FlagRow& row);
    void SetRowsShown(bool shown);

    // A flag number as its toggle shows it.
    static std::string FormatFlag(std::int32_t flag);

    std::string TypeName() const override { return "FlagBankDebugPage"; }

    // Scene setting.
    eng::Ref<FlagBankDebugView> pageView;
    // The template first, then its copies in flag order; made by Initialize.
    std::vector<eng::Ref<FlagRow>> rows;
};

}  // namespace game

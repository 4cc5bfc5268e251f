#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class LevelUpHeaderView;
class ParameterChangeRow;
struct MemberChange;

// One member before and after a change its host screen previews: a header (the member's name and the text of
// its kind, the result pages' header) and a row per value kind with the old and the new value. The row of
// kind 3 shows only while the member meets the hub's CharacterConditionRule (always without a provider).
// Missing and destroyed parts are skipped. Main thread only.
class ComparePanel : public eng::MonoBehaviour {
public:
    // The kind whose row follows the character-condition rule.
    static constexpr std::int32_t kRuleKind = 3;

    // Prefab settings.
    eng::Ref<LevelUpHeaderView> header;
    std::vector<eng::Ref<ParameterChangeRow>> rows;

    // The header shown afresh and every row reset.
    void ResetRows();
    // The after side's name; with both sides each row's values; the kind line from the before side's kind
    // (hidden for kind 0, else the hub's RecordTextRule key, hidden when it names none). Without a pair only
    // the name (empty) and the kind line (the key of kind 0) change.
    void ShowComparison(const MemberChange* pair);

    std::string TypeName() const override { return "ComparePanel"; }
};

}  // namespace game

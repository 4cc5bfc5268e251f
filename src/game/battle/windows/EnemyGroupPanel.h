#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/InsertionOrderedMap.h"

namespace eng {
class GameObject;
class LayoutGroup;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class BattleUnit;

// A group row's two labels.
class GroupRowTexts : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> countLabel;

    // Both hidden, emptied and in the normal colour.
    void Clear();
    void ResetAndShow();
    void SetVisible(bool visible);
    void SetCount(std::int32_t count);
    void ShowBoth();

    std::string TypeName() const override { return "GroupRowTexts"; }
};

// One row of the enemy group panel: a group's name and, above one foe, their number.
class EnemyGroupRow : public eng::MonoBehaviour {
public:
    static constexpr const char* kFixedNameKey = "battle.window.fixed_name";

    std::string fixedNameKey = kFixedNameKey;
    eng::Ref<GroupRowTexts> texts;
    // The master record id of the row's first foe, negated when that foe carries condition 437.
    std::int32_t groupKey = 0;

    // The plain row's parts under the root (the row prefab).
    static void Build(eng::GameObject* root);

    // Shows the foes' name and count; without foes the row is cleared.
    void Set(const std::vector<BattleUnit*>& entries);
    void SetHighlighted(bool on);

    std::string TypeName() const override { return "EnemyGroupRow"; }
};

// The foes beside the party status panel, one row per group of like foes: grouped by the variant's display
// group (negated for a foe carrying condition 437), foes that are disabled, out of action or carrying 625 or
// 673 left out, groups whose first foe's record has int 37 = 1 after the others, each part by first slot.
class EnemyGroupPanel : public eng::MonoBehaviour {
public:
    using Insets = std::array<float, 4>;
    using Groups = InsertionOrderedMap<std::int32_t, std::vector<BattleUnit*>>;
    static constexpr const char* kRowGroup = "ui_battle";
    static constexpr const char* kRowKey = "EnemyGroupRow";
    static constexpr std::int32_t kSeparateConditionId = 437;

    Insets insetsDefault{29, 29, 32, 32};
    Insets insetsAlternate{29, 45, 32, 48};
    std::int32_t spacingDefault = 18;
    std::int32_t spacingAlternate = 24;
    std::vector<BattleUnit*> candidates;
    eng::Ref<eng::GameObject> rowsParent;
    eng::Ref<eng::RectTransform> panelRect;
    eng::Ref<eng::LayoutGroup> rowLayout;
    std::vector<eng::Ref<EnemyGroupRow>> rows;
    // Makes a row under the parent; by default the row prefab of the asset-name table.
    std::function<EnemyGroupRow*(eng::GameObject*)> rowFactory;

    eng::Routine BuildRowsRoutine(std::int32_t count);
    void RestartRoot();
    EnemyGroupRow* CreateRow();
    // More groups than rows is a warning and changes nothing.
    void Refresh(const std::vector<BattleUnit*>& enemyCandidates, const std::vector<BattleUnit*>& enemyUnits);
    static Groups GroupUnits(const std::vector<BattleUnit*>& enemyCandidates,
                             const std::vector<BattleUnit*>& enemyUnits);
    // Highlights the first row whose key is the target's own record id (negated for condition 437).
    void HighlightTargets(const std::vector<BattleUnit*>& targets, bool on);
    void SetAllHighlighted(bool on);

    std::string TypeName() const override { return "EnemyGroupPanel"; }
};

}  // namespace game

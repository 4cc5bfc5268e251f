#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class BattleUnit;
}

namespace game::lists {

class RowContainer;

// The texts and the target mark of one enemy group row.
class TargetGroupRowLabel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> countText;
    eng::Ref<eng::Component> mark;

    // Both texts emptied in colour 0, the mark hidden, then the texts shown.
    void Reset();
    // The same clearing; everything stays hidden.
    void Clear();
    void SetName(const std::string& text);
    void SetNameColor(std::uint32_t packed);
    void SetCount(std::int32_t value);
    void SetCountVisible(bool on);
    void SetMarkVisible(bool on);
    void ShowTexts();

    std::string TypeName() const override { return "TargetGroupRowLabel"; }
};

// One row of the enemy group panel: a group of foes of one kind, its name, its count (shown above one unit
// unless the group hook refuses) and the target mark.
class TargetGroupRow : public eng::MonoBehaviour {
public:
    using UnitList = std::vector<BattleUnit*>;

    // The message place of the fixed group name.
    std::int32_t nameKeyPlace;
    eng::Ref<TargetGroupRowLabel> label;

    TargetGroupRow();

    std::int32_t GetGroupKey() const { return groupKey_; }
    void SetGroupKey(std::int32_t key) { groupKey_ = key; }
    // No unit hides the row (its texts stay); otherwise the row shows the first unit's group.
    void SetUnits(const UnitList& units);
    void ResetLabel();
    void SetMarkVisible(bool on);

    std::string TypeName() const override { return "TargetGroupRow"; }

private:
    std::int32_t groupKey_ = 0;
};

// The enemy group key of a unit: the group hook's key of its record id, negated while the unit carries
// condition 437 (so those foes form their own group).
std::int32_t EnemyGroupKey(const BattleUnit& unit);

// The battle menu's list of the enemies on the field, one row per group of the same kind, marks on the
// rows whose foes are targeted. Main thread only.
class TargetGroupPanel : public eng::MonoBehaviour {
public:
    using UnitList = std::vector<BattleUnit*>;
    using Groups = std::vector<std::pair<std::int32_t, UnitList>>;
    using RowMaker = std::function<TargetGroupRow*(eng::GameObject* parent)>;

    static constexpr const char* kRowGroup = "P8";
    static constexpr const char* kRowKey = "GroupRow";

    eng::Ref<RowContainer> container;
    RowMaker rowMaker;

    const UnitList& enemyUnits() const { return enemyUnits_; }
    // The rows one a frame; nothing when the rows exist already, so a second loader adds none.
    eng::Routine BuildRows(std::int32_t count);
    TargetGroupRow* CreateRow();
    void RefreshLayout();
    // More groups than rows: a warning and every row hidden.
    void SetUnits(const UnitList& enemies, const UnitList& allUnits);
    // The shown units of allUnits by group key: the groups whose first unit's record has int 37 = 1 first,
    // then by the first unit's position; each stable.
    Groups BuildGroups(const UnitList& enemies, const UnitList& allUnits) const;
    void MarkUnits(const UnitList& units, bool on);
    void SetAllMarks(bool on);

    const std::vector<eng::Ref<TargetGroupRow>>& rows() const { return rows_; }

    std::string TypeName() const override { return "TargetGroupPanel"; }

private:
    UnitList enemyUnits_;
    std::vector<eng::Ref<TargetGroupRow>> rows_;
};

}  // namespace game::lists

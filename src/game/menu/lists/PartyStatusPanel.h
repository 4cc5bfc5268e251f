#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {
class BattleUnit;
}

namespace game::lists {

class CompactStatusRow;
class PartyStatusPanelView;
class PartyStatusRow;

// The battle's party status panel: a full row per member under the view's first container and a compact
// row under its second; row i stands for formation slot i. It binds units by slot, forwards gauge values,
// highlights and markers to the rows of a member (found by the character's instance id) and switches the
// rows' layouts. It reads no input and plays no sound. Rows are made once: a later build keeps them, and
// Clear forgets none, so two loaders building the panel never double its rows. Main thread only.
class PartyStatusPanel : public eng::MonoBehaviour {
public:
    using UnitList = std::vector<BattleUnit*>;
    // Makes one row under the container; empty means the prefab of the asset-name table.
    using FullRowMaker = std::function<PartyStatusRow*(eng::GameObject* parent)>;
    using CompactRowMaker = std::function<CompactStatusRow*(eng::GameObject* parent)>;

    static constexpr const char* kRowGroup = "P8";
    static constexpr const char* kFullRowKey = "StatusRow";
    static constexpr const char* kCompactRowKey = "CompactStatusRow";

    eng::Ref<PartyStatusPanelView> view;
    FullRowMaker fullRowMaker;
    CompactRowMaker compactRowMaker;

    const UnitList& Units() const { return units_; }
    void SetUnitsProperty(UnitList units) { units_ = std::move(units); }

    // Shows the first container (when there is a view); the rows are kept.
    void Clear();
    void ClearConditions();
    // The full rows one a frame, then the compact rows; nothing when the rows exist already.
    eng::Routine BuildRows(std::int32_t count);
    void SetFirstContainerActive(bool on);
    void SetSecondContainerActive(bool on);
    void ShowGaugeLayout();
    void ShowPlainLayout();
    // More units than rows: one error line and no change. Otherwise row i shows the unit of slot i.
    void SetUnits(const UnitList& units, bool keepLayout);
    void SetTimeGauge(const BattleUnit* unit, float percent);
    void SetChargeGauge(const BattleUnit* unit, float percent, bool active);
    void SetHighlight(const BattleUnit* unit, bool on);
    void SetCompactHighlight(const BattleUnit* unit, bool on);
    void SetAllHighlights(bool on);
    void SetMarkers(const UnitList& units, bool on);
    void SetAllMarkers(bool on);
    void ShowFirstContainerIfPresent(bool on);
    void ClearChargeGauges();
    PartyStatusRow* CreateRow(const std::string& key);
    CompactStatusRow* CreateCompactRow(const std::string& key);

    const std::vector<eng::Ref<PartyStatusRow>>& rows() const { return rows_; }
    const std::vector<eng::Ref<CompactStatusRow>>& compactRows() const { return compactRows_; }

    std::string TypeName() const override { return "PartyStatusPanel"; }

private:
    PartyStatusRow* FullRowOf(const BattleUnit* unit, bool activeOnly) const;
    CompactStatusRow* CompactRowOf(const BattleUnit* unit, bool activeOnly) const;

    std::vector<eng::Ref<PartyStatusRow>> rows_;
    std::vector<eng::Ref<CompactStatusRow>> compactRows_;
    UnitList units_;
};

}  // namespace game::lists

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class LayoutGroup;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class BattleUnit;
class CharacterParameter;
class GaugeView;

// The parts of a party status row. Any part may be missing.
class PartyStatusRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> hpLabel;
    eng::Ref<eng::Text> maxHpLabel;
    eng::Ref<eng::Text> separatorLabel;
    eng::Ref<eng::Text> mpLabel;
    eng::Ref<GaugeView> gaugeA;
    eng::Ref<eng::GameObject> gaugeAFull;
    eng::Ref<eng::Text> infoLabel;
    eng::Ref<GaugeView> gaugeB;
    eng::Ref<eng::GameObject> gaugeBFull;
    eng::Ref<eng::GameObject> extra;

    // Every label hidden, emptied and in the normal colour; both gauges at 0 and hidden with their full
    // markers; the extra object hidden.
    void Clear();
    // HP, maximum HP and the separator shown (the separator's text is key place 14).
    void ShowValueLabels();
    void SetHpTexts(std::int32_t current, std::int32_t maximum);
    void SetMpText(std::int32_t value);
    void SetMpColor(std::uint32_t packedColour);
    // Gauge A's fill (0 to 1).
    void SetGaugeValue(float value);
    void SetConditionColor(std::uint32_t packedColour);
    void SetExtraVisible(bool visible);

    std::string TypeName() const override { return "PartyStatusRowView"; }
};

// One row of the party status panel: a party member's name, HP, MP, time gauge (or the second gauge, or the
// info label), coloured by the member's conditions, with the yellow selection and target highlight.
class PartyStatusRow : public eng::MonoBehaviour {
public:
    eng::Ref<PartyStatusRowView> view;
    // The member shown; null once cleared.
    BattleUnit* member = nullptr;
    bool selected = false;
    bool gaugeBMode = false;

    // The plain row's parts under the root (the row prefab).
    static void Build(eng::GameObject* root);

    void Reset();
    void Bind(BattleUnit* unit);
    // Grey values for conditions 5, 511 and 628; else a red HP for condition 4.
    void UpdateColours(const CharacterParameter& status);
    void SetGauge(float percent);
    void SetGaugeB(float percent);
    void SetSelected(bool on);
    void SetHighlighted(bool on);
    void SetConditionText(const std::string& text);
    void ShowGaugeA();
    void ShowConditionLabel();

    std::string TypeName() const override { return "PartyStatusRow"; }
};

// The party's rows in battle: one per party slot, bound by slot index.
class PartyStatusPanel : public eng::MonoBehaviour {
public:
    using Insets = std::array<float, 4>;  // left, top, right, bottom
    static constexpr const char* kRowGroup = "ui_battle";
    static constexpr const char* kRowKey = "PartyStatusRow";

    Insets insetsA{29, 29, 32, 32};
    Insets insetsB{29, 45, 32, 48};
    std::int32_t spacingA = 18;
    std::int32_t spacingB = 24;
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::RectTransform> rectTransform;
    eng::Ref<eng::LayoutGroup> layoutGroup;
    std::vector<eng::Ref<PartyStatusRow>> rows;
    std::vector<BattleUnit*> members;
    // Makes a row under the parent; by default the row prefab of the asset-name table.
    std::function<PartyStatusRow*(eng::GameObject*)> rowFactory;

    // Restarts the root object and forgets the rows.
    void ResetRows();
    // The insets and spacing of the layout rule, then one row a frame.
    eng::Routine BuildRowsRoutine(std::int32_t count);
    PartyStatusRow* LoadRowPrefab(const std::string& key);
    // More members than rows is an error line and changes nothing.
    void Refresh(const std::vector<BattleUnit*>& units);
    void SetGauge(const BattleUnit* unit, float percent);
    void SetGaugeB(const BattleUnit* unit, float percent, bool gaugeBMode);
    void SetSelectedFor(const BattleUnit* unit, bool on);
    void SetAllSelected(bool on);
    void SetAllHighlighted(bool on);
    void HighlightTargets(const std::vector<BattleUnit*>& units, bool on);
    void ClearGaugeBModes();
    void SetRootVisible(bool visible);

    // The first row showing the unit's character (a unit without a character matches none).
    PartyStatusRow* RowOf(const BattleUnit* unit) const;

    std::string TypeName() const override { return "PartyStatusPanel"; }
};

// Offsets a rect transform from its anchors by the insets: offsetMin = (left, bottom), offsetMax = (-right,
// -top).
void ApplyInsets(eng::RectTransform* rect, const std::array<float, 4>& insets);

}  // namespace game

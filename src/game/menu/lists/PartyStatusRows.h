#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class BattleUnit;
class CharacterParameter;
class ConditionRecord;
class GaugeView;
class OwnedCharacter;
class StatusLine;
}  // namespace game

namespace game::lists {

// The parts of a full party status row. Every setter skips a missing part; showing and hiding touch only
// parts whose state differs.
class PartyStatusRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> hpText;
    eng::Ref<eng::Text> maxHpText;
    eng::Ref<eng::Text> hpLabel;
    eng::Ref<eng::Text> mpText;
    eng::Ref<GaugeView> timeGauge;
    eng::Ref<eng::Component> gaugeFullMark;
    eng::Ref<eng::GameObject> gaugeLayout;
    eng::Ref<GaugeView> chargeGauge;
    eng::Ref<eng::Component> chargeFullMark;
    eng::Ref<eng::GameObject> extraObject;
    eng::Ref<eng::GameObject> altLayout;
    eng::Ref<eng::GameObject> plainLayout;
    eng::Ref<eng::Component> marker;
    eng::Ref<eng::Text> subText;

    void Show();
    void SetVisible(bool on);
    void SetName(const std::string& text);
    void SetHp(std::int32_t current, std::int32_t maximum);
    void SetMp(std::int32_t value);
    void SetMpVisible(bool on);
    void SetHpColor(std::uint32_t packed);
    void SetMpColor(std::uint32_t packed);
    void SetLabelColor(std::uint32_t packed);
    void SetMaxHpColor(std::uint32_t packed);
    void SetSubText(const std::string& text);
    void SetSubTextColor(std::uint32_t packed);
    void SetNameColor(std::uint32_t packed);
    // Value = fraction; the full mark from 1 on.
    void SetTimeGauge(float fraction);
    void SetChargeGauge(float fraction);
    void HideGaugeLayout();
    void SetChargeGaugeVisible(bool on);
    void ShowGaugeLayout();
    void ShowPlainLayout();
    void ShowAltLayout();
    void SetMarkerVisible(bool on);
    // Empties and recolours the texts (their shown state kept), zeroes the gauges and hides the layouts,
    // marks, marker, charge gauge and extra object.
    void Clear();
    void ShowName();
    // The HP texts and their label (message place 14) shown.
    void ShowHpTexts();
    void ShowMp();
    void ShowTimeGauge();

    std::string TypeName() const override { return "PartyStatusRowView"; }
};

// One party member's full status row: name, HP, MP, gauges, condition line, marker and the name's
// highlight. HP and MP come from the member's parameters; the HP numbers grey while a condition of key 5,
// 511 or 628 holds and the current HP turns to the warning colour under key 4.
class PartyStatusRow : public eng::MonoBehaviour {
public:
    eng::Ref<PartyStatusRowView> view;
    eng::Ref<StatusLine> conditionLine;
    eng::Ref<eng::Component> extraMarker;

    bool ChargeActive() const { return chargeActive_; }
    void SetChargeActive(bool value) { chargeActive_ = value; }
    BattleUnit* Data() const { return data_; }
    void SetData(BattleUnit* unit) { data_ = unit; }
    bool highlighted() const { return highlighted_; }

    void Init();
    void ShowGaugeLayout();
    void ShowAltLayout();
    void ShowPlainLayout();
    void ClearConditions();
    // Binds the unit (nothing or a unit without a member clears the view).
    void SetMember(BattleUnit* unit);
    void ApplyConditionColours(const OwnedCharacter& member);
    // Percent 0 empties the gauge; any other value (NaN too) goes to the gauge as a fraction.
    void SetTimeGauge(float percent);
    void SetChargeGauge(float percent, bool active);
    void HideGaugeLayout();
    void SetChargeGaugeVisible(bool on);
    void SetHighlight(bool on);
    void SetMarkerVisible(bool on);

    std::string TypeName() const override { return "PartyStatusRow"; }

private:
    bool chargeActive_ = false;
    BattleUnit* data_ = nullptr;
    bool highlighted_ = false;
};

// The parts of a compact status row. Its Clear hides the texts as well.
class CompactStatusRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> hpText;
    eng::Ref<eng::Text> maxHpText;
    eng::Ref<eng::Text> hpLabel;
    eng::Ref<eng::Text> mpText;
    eng::Ref<GaugeView> timeGauge;
    eng::Ref<eng::Component> gaugeFullMark;
    eng::Ref<eng::GameObject> gaugeLayout;
    eng::Ref<eng::GameObject> altLayout;
    eng::Ref<eng::GameObject> plainLayout;
    eng::Ref<eng::Component> marker;
    eng::Ref<eng::Text> subText;

    void Clear();
    void Show();
    void SetVisible(bool on);
    void ShowHpTexts();
    void SetGauge(float ratio);
    void SetName(const std::string& text);
    void SetHp(std::int32_t current, std::int32_t maximum);
    void SetMp(std::int32_t value);
    void SetSubText(const std::string& text);
    void SetNameColor(std::uint32_t packed);
    void SetHpColor(std::uint32_t packed);
    void SetMaxHpColor(std::uint32_t packed);
    void SetLabelColor(std::uint32_t packed);
    void SetMpColor(std::uint32_t packed);
    void ShowName();
    void ShowMp();
    void SetMpVisible(bool on);
    void ShowGauge();
    void SetMarkerVisible(bool on);
    void ShowGaugeLayout();
    void ShowAltLayout();
    void ShowPlainLayout();

    std::string TypeName() const override { return "CompactStatusRowView"; }
};

// The compact row of a party member: as the full row with fewer parts; it greys only under key 5 and keeps
// the filtered condition list while the unit's list holds the same records.
class CompactStatusRow : public eng::MonoBehaviour {
public:
    using ConditionList = std::vector<const ConditionRecord*>;

    eng::Ref<CompactStatusRowView> view;
    eng::Ref<StatusLine> conditionLine;

    BattleUnit* unit() const { return unit_; }
    void set_unit(BattleUnit* unit) { unit_ = unit; }
    bool highlighted() const { return highlighted_; }

    void Init();
    void ClearConditions();
    void SetMember(BattleUnit* unit);
    // The unit's conditions whose int 2 is neither 4 nor 0, reused while its list is unchanged.
    const ConditionList& GetConditions(const BattleUnit& unit);
    void SetTimeGauge(float percent);
    void SetHighlight(bool on);
    void SetMarkerVisible(bool on);
    void ShowGaugeLayout();
    void ShowAltLayout();
    void ShowPlainLayout();
    void ApplyConditionColours(const OwnedCharacter& member);

    std::string TypeName() const override { return "CompactStatusRow"; }

private:
    BattleUnit* unit_ = nullptr;
    bool highlighted_ = false;
    ConditionList previous_;
    ConditionList shown_;
};

// The party status panel's two row containers.
class PartyStatusPanelView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> firstContainer;
    eng::Ref<eng::GameObject> secondContainer;

    eng::GameObject* GetFirstContainer() const { return firstContainer.get(); }
    eng::GameObject* GetSecondContainer() const { return secondContainer.get(); }
    // Both hidden, then the first shown.
    void ShowFirstContainer();
    void HideContainers();
    void ShowFirst();
    void ShowSecond();
    void HideSecond();

    std::string TypeName() const override { return "PartyStatusPanelView"; }
};

// The condition list of a unit's parameters (empty without parameters).
const std::vector<const ConditionRecord*>& UnitConditions(const BattleUnit& unit);
// The member's parameters: its own status, else the unit's.
const CharacterParameter* MemberParameters(const BattleUnit& unit);

}  // namespace game::lists

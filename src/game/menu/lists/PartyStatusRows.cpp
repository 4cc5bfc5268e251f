/*
 * Turns a battle unit into what its status rows show. A row object binds a unit in SetMember,
 * gathers name, HP, MP, conditions and the labels given by the battle rules, and passes them to
 * its view, which holds the texts, gauges and layout objects and only sets them. Full and compact
 * rows share the colour and condition helpers at the top but differ in which conditions turn them
 * grey and in what Clear hides. PartyStatusPanelView switches the two containers.
 */
#include "game/menu/lists/PartyStatusRows.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ConditionRecord.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/GaugeView.h"
#include "game/ui/widgets/StatusLine.h"

namespace game::lists {

namespace {

// Condition keys (int 1): knocked out, the low-HP condition, and two further ones that grey a full row.
constexpr std::int32_t kKnockedOut = 5;
constexpr std::int32_t kLowHp = 4;
// This key and the next grey full rows only; a compact row passes just kKnockedOut, so under 511
// alone its numbers keep their normal colour.
constexpr std::int32_t kGreyA = 511;
constexpr std::int32_t kGreyB = 628;
// A condition's display kind (int 2): 0 and 4 stay off the condition line.
constexpr int kDisplayKindColumn = 2;

std::uint32_t Entry(std::int32_t entry) {
    return UiColorTable::Get(entry);
}

// Colours travel through this code as one packed integer and are unpacked only here, right before
// they reach a text.
void PartyStatusRowsColour(eng::Text* text, std::uint32_t packed) {
    UiExtensions::SetColorSafe(text, UiColorTable::Unpack(packed));
}

// The colour goes back to normal along with the text, so a row that was dimmed or highlighted does
// not hand that colour to the next unit.
void Empty(eng::Text* text) {
    UiExtensions::SetTextSafe(text, "");
    PartyStatusRowsColour(text, Entry(UiColorTable::kNormalText));
}

void Number(eng::Text* text, std::int32_t value) {
    UiExtensions::SetTextSafe(text, std::to_string(value));
}

void SetGaugeValue(GaugeView* gauge, float value) {
    GaugeView::SetValue(gauge, value);
}

void ShowObject(eng::GameObject* object, bool on) {
    UiExtensions::SetObjectActive(object, on);
}

void ShowPart(eng::Component* part, bool on) {
    UiExtensions::SetComponentActive(part, on);
}

bool HasKey(const std::vector<const ConditionRecord*>& conditions, std::int32_t key) {
    return std::any_of(conditions.begin(), conditions.end(),
                       [key](const ConditionRecord* c) { return c != nullptr && c->GetInt01() == key; });
}

// Order is kept and null records drop out: display kinds 1, 4, 0, 3 leave the first and the last
// record.
std::vector<const ConditionRecord*> LineConditions(const std::vector<const ConditionRecord*>& conditions) {
    std::vector<const ConditionRecord*> kept;
    for (const ConditionRecord* condition : conditions) {
        const std::int32_t kind = MasterRecord::IntOrZero(condition, kDisplayKindColumn);
        if (condition != nullptr && kind != 4 && kind != 0)
            kept.push_back(condition);
    }
    return kept;
}

std::string HpLabelText() {
    return MessageTable::HasInstance()
               ? MessageTable::Instance()->GetText(MessageKeys::At(MessageKeys::ValueSeparator))
               : std::string();
}

// The static empty list lets the function return a reference even when there are no parameters;
// ParameterConditions and UnitConditions use the same pattern.
const std::vector<const ConditionRecord*>& MemberConditions(const OwnedCharacter& member) {
    static const std::vector<const ConditionRecord*> none;
    const PartyMemberStatus* parameters = member.GetParameters();
    return parameters != nullptr ? parameters->Conditions() : none;
}

// The number colours by the conditions: grey under any of the grey keys, else the current HP in the warning
// colour under the low-HP condition.
template <class View>
void ApplyColours(View& view, const std::vector<const ConditionRecord*>& conditions,
                  std::initializer_list<std::int32_t> greyKeys) {
    // Any View with these four colour setters fits, which is how both row views share it. All four
    // are set on either path, so a member that recovers loses the grey or the warning colour at
    // the next call.
    const std::uint32_t normal = Entry(UiColorTable::kNormalText);
    if (std::any_of(greyKeys.begin(), greyKeys.end(),
                    [&](std::int32_t key) { return HasKey(conditions, key); })) {
        const std::uint32_t grey = Entry(UiColorTable::kDimmed);
        view.SetHpColor(grey);
        view.SetMaxHpColor(grey);
        view.SetMpColor(grey);
        view.SetLabelColor(grey);
        // Returning here lets grey win over low HP: with keys 5 and 4 together all numbers are
        // dimmed and no warning colour appears, while key 4 alone colours just the current HP.
        return;
    }
    view.SetHpColor(HasKey(conditions, kLowHp) ? Entry(UiColorTable::kWarning) : normal);
    view.SetMaxHpColor(normal);
    view.SetMpColor(normal);
    view.SetLabelColor(normal);
}

// The conditions go to the line as its records, in order.
void ShowOnLine(StatusLine& line, const std::vector<const ConditionRecord*>& conditions) {
    const StatusLine::Records records(conditions.begin(), conditions.end());
    line.SetData(&records);
}

const std::vector<const ConditionRecord*>& ParameterConditions(const CharacterParameter* parameters) {
    static const std::vector<const ConditionRecord*> none;
    return parameters != nullptr ? parameters->Conditions() : none;
}

}  // namespace

// The condition line of a row reads the battle unit's own status through this function, whereas
// the number colours go through MemberParameters, so the two can come from different parameter
// objects.
const std::vector<const ConditionRecord*>& UnitConditions(const BattleUnit& unit) {
    static const std::vector<const ConditionRecord*> none;
    const BattleUnitStatus* parameters = unit.GetParameters();
    return parameters != nullptr ? parameters->Conditions() : none;
}

// The character's own parameters come first and the battle unit's are the fallback. The result is
// null when neither exists, so callers test it before reading HP or MP.
const CharacterParameter* MemberParameters(const BattleUnit& unit) {
    if (const OwnedCharacter* member = unit.GetCharacter();
        member != nullptr && member->GetParameters() != nullptr)
        return member->GetParameters();
    return unit.GetParameters();
}

// --- the full row's view ------------------------------------------------------------------------------

void PartyStatusRowView::Show() {
    // Clear must come before the rest, because it empties the HP label that ShowHpTexts fills in.
    // No layout is shown at the end; that takes one of the layout calls.
    Clear();
    ShowName();
    ShowHpTexts();
    ShowMp();
    ShowTimeGauge();
}

// Switching on neither resets the row nor shows the MP part. Switching off is a full Clear, which
// empties the texts without deactivating them.
void PartyStatusRowView::SetVisible(bool on) {
    if (!on) {
        Clear();
        return;
    }
    ShowName();
    ShowHpTexts();
    ShowTimeGauge();
}

void PartyStatusRowView::SetName(const std::string& text) {
    UiExtensions::SetTextSafe(nameText.get(), text);
}

void PartyStatusRowView::SetHp(std::int32_t current, std::int32_t maximum) {
    Number(hpText.get(), current);
    Number(maxHpText.get(), maximum);
}

void PartyStatusRowView::SetMp(std::int32_t value) {
    Number(mpText.get(), value);
}

void PartyStatusRowView::SetMpVisible(bool on) {
    ShowPart(mpText.get(), on);
}

void PartyStatusRowView::SetHpColor(std::uint32_t packed) {
    PartyStatusRowsColour(hpText.get(), packed);
}

void PartyStatusRowView::SetMpColor(std::uint32_t packed) {
    PartyStatusRowsColour(mpText.get(), packed);
}

void PartyStatusRowView::SetLabelColor(std::uint32_t packed) {
    PartyStatusRowsColour(hpLabel.get(), packed);
}

void PartyStatusRowView::SetMaxHpColor(std::uint32_t packed) {
    PartyStatusRowsColour(maxHpText.get(), packed);
}

void PartyStatusRowView::SetSubText(const std::string& text) {
    UiExtensions::SetTextSafe(subText.get(), text);
}

void PartyStatusRowView::SetSubTextColor(std::uint32_t packed) {
    PartyStatusRowsColour(subText.get(), packed);
}

void PartyStatusRowView::SetNameColor(std::uint32_t packed) {
    PartyStatusRowsColour(nameText.get(), packed);
}

// The full mark appears from 1.0 on: a fraction of 0.99 leaves it hidden and 1.0 shows it. Nothing
// is clamped here.
void PartyStatusRowView::SetTimeGauge(float fraction) {
    SetGaugeValue(timeGauge.get(), fraction);
    ShowPart(gaugeFullMark.get(), fraction >= 1.0f);
}

void PartyStatusRowView::SetChargeGauge(float fraction) {
    SetGaugeValue(chargeGauge.get(), fraction);
    ShowPart(chargeFullMark.get(), fraction >= 1.0f);
}

void PartyStatusRowView::HideGaugeLayout() {
    ShowObject(gaugeLayout.get(), false);
    ShowPart(timeGauge.get(), false);
}

void PartyStatusRowView::SetChargeGaugeVisible(bool on) {
    ShowPart(chargeGauge.get(), on);
}

// The three layout objects exclude one another, so each layout call hides the other two. This one
// also brings back the time gauge part, which ShowAltLayout and HideGaugeLayout hide.
void PartyStatusRowView::ShowGaugeLayout() {
    ShowObject(plainLayout.get(), false);
    ShowObject(altLayout.get(), false);
    ShowObject(gaugeLayout.get(), true);
    ShowPart(timeGauge.get(), true);
}

// The time gauge part keeps its current state here, unlike in the two other layouts.
void PartyStatusRowView::ShowPlainLayout() {
    ShowObject(plainLayout.get(), true);
    ShowObject(altLayout.get(), false);
    ShowObject(gaugeLayout.get(), false);
}

void PartyStatusRowView::ShowAltLayout() {
    ShowObject(plainLayout.get(), false);
    ShowObject(altLayout.get(), true);
    ShowObject(gaugeLayout.get(), false);
    ShowPart(timeGauge.get(), false);
}

void PartyStatusRowView::SetMarkerVisible(bool on) {
    ShowPart(marker.get(), on);
}

// Brings the row to its empty state, with both gauges at 0 and the marks and all three layouts
// hidden. The texts and the time gauge are not deactivated, so they are blank rather than gone.
// SetMember brings no layout back afterwards.
void PartyStatusRowView::Clear() {
    for (eng::Text* text : {nameText.get(), hpText.get(), maxHpText.get(), hpLabel.get(), mpText.get()})
        Empty(text);
    SetGaugeValue(timeGauge.get(), 0.0f);
    ShowObject(altLayout.get(), false);
    ShowObject(plainLayout.get(), false);
    ShowPart(marker.get(), false);
    SetGaugeValue(chargeGauge.get(), 0.0f);
    ShowPart(chargeGauge.get(), false);
    ShowPart(chargeFullMark.get(), false);
    ShowObject(extraObject.get(), false);
    ShowObject(gaugeLayout.get(), false);
    ShowPart(gaugeFullMark.get(), false);
}

void PartyStatusRowView::ShowName() {
    ShowPart(nameText.get(), true);
}

void PartyStatusRowView::ShowHpTexts() {
    ShowPart(hpText.get(), true);
    ShowPart(maxHpText.get(), true);
    ShowPart(hpLabel.get(), true);
    UiExtensions::SetTextSafe(hpLabel.get(), HpLabelText());
}

void PartyStatusRowView::ShowMp() {
    ShowPart(mpText.get(), true);
}

void PartyStatusRowView::ShowTimeGauge() {
    ShowPart(timeGauge.get(), true);
}

// --- the full row -------------------------------------------------------------------------------------

void PartyStatusRow::Init() {
    if (view)
        view->Show();
    if (conditionLine)
        conditionLine->Reset();
    ShowPart(extraMarker.get(), false);
}

void PartyStatusRow::ShowGaugeLayout() {
    if (view)
        view->ShowGaugeLayout();
}

void PartyStatusRow::ShowAltLayout() {
    if (view)
        view->ShowAltLayout();
}

void PartyStatusRow::ShowPlainLayout() {
    if (view)
        view->ShowPlainLayout();
}

void PartyStatusRow::ClearConditions() {
    if (conditionLine)
        conditionLine->Clear();
}

// A null unit and a unit without a character both unbind the row and clear its view. Otherwise the
// row keeps the pointer it was given in data_, so the unit has to stay alive while it is bound.
void PartyStatusRow::SetMember(BattleUnit* unit) {
    const OwnedCharacter* member = unit != nullptr ? unit->GetCharacter() : nullptr;
    if (member == nullptr) {
        data_ = nullptr;
        if (view)
            view->Clear();
        return;
    }
    // No Clear runs before a new member is shown, so gauge values, marker, highlight and layout
    // carry over from the previous binding.
    if (view) {
        view->ShowName();
        view->ShowHpTexts();
        view->ShowTimeGauge();
    }
    if (conditionLine)
        ShowOnLine(*conditionLine, LineConditions(UnitConditions(*unit)));
    data_ = unit;
    BattleMenuRules& rules = BattleMenuRules::Current();
    if (view) {
        view->SetName(member->GetName());
        // With no parameters at all, the HP and MP texts keep what they held, and the colours
        // below fall back to normal because the condition list is empty.
        if (const CharacterParameter* parameters = MemberParameters(*unit)) {
            view->SetHp(parameters->GetCurrentHp(), parameters->GetMaxHp());
            view->SetMp(parameters->GetCurrentMp());
        }
        view->SetSubText(rules.linkedLabel(*member));
        // Readiness shows only in the sub text: normal colour when the rules call the unit ready,
        // dimmed otherwise.
        view->SetSubTextColor(
            Entry(rules.unitReady(*unit) ? UiColorTable::kNormalText : UiColorTable::kDimmed));
    }
    // The name is not among the recoloured texts; its colour belongs to SetHighlight.
    if (view)
        ApplyColours(*view, ParameterConditions(MemberParameters(*unit)), {kKnockedOut, kGreyA, kGreyB});
    if (view)
        view->SetMpVisible(rules.showsMp(*member));
}

// Recolours from the character alone, without a battle unit and without changing what the row is
// bound to.
void PartyStatusRow::ApplyConditionColours(const OwnedCharacter& member) {
    if (view)
        ApplyColours(*view, MemberConditions(member), {kKnockedOut, kGreyA, kGreyB});
}

void PartyStatusRow::SetTimeGauge(float percent) {
    if (!view)
        return;
    if (percent == 0.0f) {
        SetGaugeValue(view->timeGauge.get(), 0.0f);
        ShowPart(view->gaugeFullMark.get(), false);
        return;
    }
    // Percent becomes a fraction: 45 gives 0.45 with the full mark off, and 100 gives 1.0 with it
    // on.
    view->SetTimeGauge(percent / 100.0f);
}

void PartyStatusRow::SetChargeGauge(float percent, bool active) {
    // Stored before the view test, so the flag is kept even for a row without a view.
    chargeActive_ = active;
    if (!view)
        return;
    if (percent == 0.0f) {
        SetGaugeValue(view->chargeGauge.get(), 0.0f);
        ShowPart(view->chargeFullMark.get(), false);
        return;
    }
    view->SetChargeGauge(percent / 100.0f);
}

void PartyStatusRow::HideGaugeLayout() {
    if (view)
        view->HideGaugeLayout();
}

void PartyStatusRow::SetChargeGaugeVisible(bool on) {
    if (view)
        view->SetChargeGaugeVisible(on);
}

void PartyStatusRow::SetHighlight(bool on) {
    highlighted_ = on;
    if (view)
        view->SetNameColor(Entry(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

void PartyStatusRow::SetMarkerVisible(bool on) {
    if (view)
        view->SetMarkerVisible(on);
}

// --- the compact row's view ---------------------------------------------------------------------------

void CompactStatusRowView::Clear() {
    for (eng::Text* text : {nameText.get(), hpText.get(), maxHpText.get(), hpLabel.get(), mpText.get()}) {
        // Unlike the full row, the compact row switches its texts off as well as emptying them, so
        // whoever fills it again must also show them; SetMember does that through SetVisible and
        // SetMpVisible.
        ShowPart(text, false);
        Empty(text);
    }
    SetGaugeValue(timeGauge.get(), 0.0f);
    ShowPart(timeGauge.get(), false);
    ShowPart(gaugeFullMark.get(), false);
    ShowObject(gaugeLayout.get(), false);
    ShowObject(altLayout.get(), false);
    ShowObject(plainLayout.get(), false);
    ShowPart(marker.get(), false);
}

void CompactStatusRowView::Show() {
    Clear();
    ShowName();
    ShowHpTexts();
    ShowMp();
    ShowGauge();
}

// Showing neither clears the row first nor shows the MP part: only the name, the three line texts and the
// gauge (when the row has one).
void CompactStatusRowView::SetVisible(bool on) {
    if (!on) {
        Clear();
        return;
    }
    ShowName();
    ShowHpTexts();
    ShowGauge();
}

void CompactStatusRowView::ShowHpTexts() {
    ShowPart(hpText.get(), true);
    ShowPart(maxHpText.get(), true);
    ShowPart(hpLabel.get(), true);
    UiExtensions::SetTextSafe(hpLabel.get(), HpLabelText());
}

void CompactStatusRowView::SetGauge(float ratio) {
    SetGaugeValue(timeGauge.get(), ratio);
    ShowPart(gaugeFullMark.get(), ratio >= 1.0f);
}

void CompactStatusRowView::SetName(const std::string& text) {
    UiExtensions::SetTextSafe(nameText.get(), text);
}

void CompactStatusRowView::SetHp(std::int32_t current, std::int32_t maximum) {
    Number(hpText.get(), current);
    Number(maxHpText.get(), maximum);
}

void CompactStatusRowView::SetMp(std::int32_t value) {
    Number(mpText.get(), value);
}

void CompactStatusRowView::SetSubText(const std::string& text) {
    UiExtensions::SetTextSafe(subText.get(), text);
}

void CompactStatusRowView::SetNameColor(std::uint32_t packed) {
    PartyStatusRowsColour(nameText.get(), packed);
}

void CompactStatusRowView::SetHpColor(std::uint32_t packed) {
    PartyStatusRowsColour(hpText.get(), packed);
}

void CompactStatusRowView::SetMaxHpColor(std::uint32_t packed) {
    PartyStatusRowsColour(maxHpText.get(), packed);
}

void CompactStatusRowView::SetLabelColor(std::uint32_t packed) {
    PartyStatusRowsColour(hpLabel.get(), packed);
}

void CompactStatusRowView::SetMpColor(std::uint32_t packed) {
    PartyStatusRowsColour(mpText.get(), packed);
}

void CompactStatusRowView::ShowName() {
    ShowPart(nameText.get(), true);
}

void CompactStatusRowView::ShowMp() {
    ShowPart(mpText.get(), true);
}

void CompactStatusRowView::SetMpVisible(bool on) {
    ShowPart(mpText.get(), on);
}

void CompactStatusRowView::ShowGauge() {
    ShowPart(timeGauge.get(), true);
}

void CompactStatusRowView::SetMarkerVisible(bool on) {
    ShowPart(marker.get(), on);
}

// Only the three layout objects change in the compact layouts; the time gauge part stays as
// ShowGauge or Clear left it.
void CompactStatusRowView::ShowGaugeLayout() {
    ShowObject(altLayout.get(), false);
    ShowObject(plainLayout.get(), false);
    ShowObject(gaugeLayout.get(), true);
}

void CompactStatusRowView::ShowAltLayout() {
    ShowObject(gaugeLayout.get(), false);
    ShowObject(plainLayout.get(), false);
    ShowObject(altLayout.get(), true);
}

void CompactStatusRowView::ShowPlainLayout() {
    ShowObject(gaugeLayout.get(), false);
    ShowObject(altLayout.get(), false);
    ShowObject(plainLayout.get(), true);
}

// --- the compact row ----------------------------------------------------------------------------------

void CompactStatusRow::Init() {
    if (view)
        view->Show();
    if (conditionLine)
        conditionLine->Reset();
}

void CompactStatusRow::ClearConditions() {
    if (conditionLine)
        conditionLine->Clear();
}

void CompactStatusRow::SetMember(BattleUnit* unit) {
    const OwnedCharacter* member = unit != nullptr ? unit->GetCharacter() : nullptr;
    if (member == nullptr) {
        if (view)
            view->Clear();
        unit_ = nullptr;
        return;
    }
    // An earlier Clear may have switched the texts and the gauge off, so they are shown again
    // before the values are written. The MP part is decided last, by the rules.
    if (view)
        view->SetVisible(true);
    const ConditionList& shown = GetConditions(*unit);
    if (conditionLine)
        ShowOnLine(*conditionLine, shown);
    unit_ = unit;
    BattleMenuRules& rules = BattleMenuRules::Current();
    if (view) {
        view->SetName(member->GetName());
        if (const CharacterParameter* parameters = MemberParameters(*unit)) {
            view->SetHp(parameters->GetCurrentHp(), parameters->GetMaxHp());
            view->SetMp(parameters->GetCurrentMp());
        }
        view->SetSubText(rules.linkedLabel(*member));
    }
    if (view)
        ApplyColours(*view, ParameterConditions(MemberParameters(*unit)), {kKnockedOut});
    if (view)
        view->SetMpVisible(rules.showsMp(*member));
}

// Filters only when the unit's list differs from the last one this row saw. The comparison covers
// length, order and the record pointers, so two records in swapped order count as a change, while
// another unit with an identical list reuses the result. The returned reference is to shown_,
// whose contents change at the next differing list.
const CompactStatusRow::ConditionList& CompactStatusRow::GetConditions(const BattleUnit& unit) {
    const ConditionList& now = UnitConditions(unit);
    if (now == previous_)
        return shown_;
    previous_ = now;
    shown_ = LineConditions(now);
    return shown_;
}

void CompactStatusRow::SetTimeGauge(float percent) {
    if (!view)
        return;
    // Zero takes the short way, gauge at 0 and mark off, the same result SetGauge would give. Any
    // other percent is divided, so 80 becomes 0.8.
    if (percent == 0.0f) {
        SetGaugeValue(view->timeGauge.get(), 0.0f);
        ShowPart(view->gaugeFullMark.get(), false);
        return;
    }
    view->SetGauge(percent / 100.0f);
}

void CompactStatusRow::SetHighlight(bool on) {
    highlighted_ = on;
    if (view)
        view->SetNameColor(Entry(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

void CompactStatusRow::SetMarkerVisible(bool on) {
    if (view)
        view->SetMarkerVisible(on);
}

void CompactStatusRow::ShowGaugeLayout() {
    if (view)
        view->ShowGaugeLayout();
}

void CompactStatusRow::ShowAltLayout() {
    if (view)
        view->ShowAltLayout();
}

void CompactStatusRow::ShowPlainLayout() {
    if (view)
        view->ShowPlainLayout();
}

void CompactStatusRow::ApplyConditionColours(const OwnedCharacter& member) {
    if (view)
        ApplyColours(*view, MemberConditions(member), {kKnockedOut});
}

// --- the panel's view ---------------------------------------------------------------------------------

void PartyStatusPanelView::ShowFirstContainer() {
    // Hiding both first leaves the first container as the only one shown, whatever was open
    // before.
    HideContainers();
    ShowObject(firstContainer.get(), true);
}

void PartyStatusPanelView::HideContainers() {
    ShowObject(firstContainer.get(), false);
    ShowObject(secondContainer.get(), false);
}

// Leaves the second container alone, so after ShowSecond both can be visible together.
void PartyStatusPanelView::ShowFirst() {
    ShowObject(firstContainer.get(), true);
}

void PartyStatusPanelView::ShowSecond() {
    ShowObject(secondContainer.get(), true);
}

void PartyStatusPanelView::HideSecond() {
    ShowObject(secondContainer.get(), false);
}

}  // namespace game::lists

/*
 * Shows the party's battle status as rows of labels and gauges. BuildRowsRoutine fills the row
 * list over several frames; Refresh then gives a unit to each row, and Bind copies its name, HP,
 * MP and conditions into the parts held by PartyStatusRowView. Later calls for a single unit go
 * through RowOf, which finds the row by character id. Selection and target highlight share the
 * name label's colour, so the row's selected flag decides what colour comes back when a highlight
 * ends. Refresh needs at least as many rows as units, so the rows have to be built first.
 */
#include "game/battle/windows/PartyStatusPanel.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/windows/StatusText.h"
#include "game/battle/windows/WindowText.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/GaugeView.h"

namespace game {

namespace {

void Colour(eng::Text* label, std::int32_t entry) {
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(entry));
}

// The text and colour are reset along with the visibility, so a label shown again later does not
// bring back the previous member's values or its warning colour.
void ResetText(eng::Text* label) {
    UiExtensions::SetComponentActive(label, false);
    UiExtensions::SetTextSafe(label, "");
    Colour(label, UiColorTable::kNormalText);
}

void Show(eng::Component* part, bool on) {
    UiExtensions::SetComponentActive(part, on);
}

eng::Text* PartyStatusPanelLabel(eng::GameObject* root, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(root->transform(), false);
    return child->AddComponent<eng::Text>();
}

// The parameters a row shows for the unit: its battle status, else its character's.
CharacterParameter* PartyStatusPanelStatusOf(const BattleUnit* unit) {
    // A result that is not null guarantees that the unit and its character are not null. Bind and
    // RowOf rely on this and use GetCharacter() without a check of their own.
    if (unit == nullptr || unit->GetCharacter() == nullptr)
        return nullptr;
    if (CharacterParameter* status = unit->GetParameters())
        return status;
    return unit->GetCharacter()->GetParameters();
}

// Compares each record's int column 1 with the given ids. Null records are skipped, and a unit
// with no conditions matches nothing.
bool HasConditionId(const CharacterParameter& status, std::initializer_list<std::int32_t> ids) {
    for (const ConditionRecord* record : status.Conditions())
        if (record != nullptr && std::find(ids.begin(), ids.end(), record->GetInt01()) != ids.end())
            return true;
    return false;
}

// Takes a percentage, while GaugeView takes a fraction: 45 gives 0.45 with the full marker off,
// 100 gives 1.0 with the marker on. The value is not clamped, so 120 is passed on as 1.2, also
// with the marker on.
void SetGaugeParts(GaugeView* gauge, eng::GameObject* full, float percent) {
    const float value = percent != 0.0f ? percent / 100.0f : 0.0f;
    GaugeView::SetValue(gauge, value);
    UiExtensions::SetObjectActive(full, percent != 0.0f && value >= 1.0f);
}

}  // namespace

// Turns the four edge insets into the size and pivot position that the rect transform stores. The
// array order is left, top, right, bottom, so the lower corner takes elements 0 and 3 and the
// upper corner takes 2 and 1 with their signs turned.
void ApplyInsets(eng::RectTransform* rect, const std::array<float, 4>& insets) {
    if (rect == nullptr)
        return;
    const eng::Vector2 offsetMin{insets[0], insets[3]};
    const eng::Vector2 offsetMax{-insets[2], -insets[1]};
    // The size is relative to the anchors, so insets make it negative. For 29, 29, 32, 32 the
    // corners are (29, 32) and (-32, -29) and the size is (-61, -61); with a pivot of 0.5 the
    // position becomes (-1.5, 1.5).
    const eng::Vector2 size{offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y};
    const eng::Vector2 pivot = rect->pivot();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition({offsetMin.x + size.x * pivot.x, offsetMin.y + size.y * pivot.y});
}

// --- the row's parts ------------------------------------------------------------------------------------

void PartyStatusRowView::Clear() {
    for (eng::Text* label : {nameLabel.get(), hpLabel.get(), maxHpLabel.get(), separatorLabel.get(),
                             mpLabel.get(), infoLabel.get()})
        ResetText(label);
    SetGaugeValue(0.0f);
    GaugeView::SetValue(gaugeB.get(), 0.0f);
    Show(gaugeA.get(), false);
    Show(gaugeB.get(), false);
    UiExtensions::SetObjectActive(gaugeAFull.get(), false);
    UiExtensions::SetObjectActive(gaugeBFull.get(), false);
    UiExtensions::SetObjectActive(extra.get(), false);
}

void PartyStatusRowView::ShowValueLabels() {
    Show(hpLabel.get(), true);
    Show(maxHpLabel.get(), true);
    Show(separatorLabel.get(), true);
    // Clear empties this label like the others, so the separator has to be written again whenever
    // the values are shown.
    UiExtensions::SetTextSafe(separatorLabel.get(), WindowText::Place(MessageKeys::ValueSeparator));
}

void PartyStatusRowView::SetHpTexts(std::int32_t current, std::int32_t maximum) {
    UiExtensions::SetTextSafe(hpLabel.get(), std::to_string(current));
    UiExtensions::SetTextSafe(maxHpLabel.get(), std::to_string(maximum));
}

void PartyStatusRowView::SetMpText(std::int32_t value) {
    UiExtensions::SetTextSafe(mpLabel.get(), std::to_string(value));
}

void PartyStatusRowView::SetMpColor(std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(mpLabel.get(), UiColorTable::Unpack(packedColour));
}

// Sets the fill alone and leaves the full marker as it is; PartyStatusRow::SetGauge updates both
// from a percentage.
void PartyStatusRowView::SetGaugeValue(float value) {
    GaugeView::SetValue(gaugeA.get(), value);
}

void PartyStatusRowView::SetConditionColor(std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(infoLabel.get(), UiColorTable::Unpack(packedColour));
}

void PartyStatusRowView::SetExtraVisible(bool visible) {
    UiExtensions::SetObjectActive(extra.get(), visible);
}

// --- the row ----------------------------------------------------------------------------------------------

void PartyStatusRow::Build(eng::GameObject* root) {
    // The row and its view sit on the same object, and the row reaches its parts only through the
    // view reference set here. Without it Bind records the member but draws nothing.
    auto* row = root->AddComponent<PartyStatusRow>();
    auto* parts = root->AddComponent<PartyStatusRowView>();
    row->view = parts;
    parts->nameLabel = PartyStatusPanelLabel(root, "Name");
    parts->hpLabel = PartyStatusPanelLabel(root, "Hp");
    parts->maxHpLabel = PartyStatusPanelLabel(root, "MaxHp");
    parts->separatorLabel = PartyStatusPanelLabel(root, "Separator");
    parts->mpLabel = PartyStatusPanelLabel(root, "Mp");
    parts->infoLabel = PartyStatusPanelLabel(root, "Info");
    // The tuples hold pointers to the view's references, so one loop body creates and stores both
    // gauges. Each full marker is made a child of its own gauge.
    for (auto [gauge, full, name] : {std::tuple{&parts->gaugeA, &parts->gaugeAFull, "GaugeA"},
                                     std::tuple{&parts->gaugeB, &parts->gaugeBFull, "GaugeB"}}) {
        eng::GameObject* part = eng::GameObject::CreateUI(name);
        part->transform()->SetParent(root->transform(), false);
        *gauge = GaugeView::AddTo(part);
        eng::GameObject* marker = eng::GameObject::CreateUI("Full");
        marker->transform()->SetParent(part->transform(), false);
        *full = marker;
    }
    eng::GameObject* extra = eng::GameObject::CreateUI("Extra");
    extra->transform()->SetParent(root->transform(), false);
    parts->extra = extra;
}

// Forgets the member and blanks the parts, but keeps selected and gaugeBMode. Those change only
// through SetSelected, SetGaugeB and ClearGaugeBModes.
void PartyStatusRow::Reset() {
    member = nullptr;
    if (view)
        view->Clear();
}

// The member is stored before the checks, so a unit without parameters is still remembered while
// its row is blank. RowOf therefore tests the member's parameters again. The pointer is not owned:
// the unit has to live as long as the row shows it.
void PartyStatusRow::Bind(BattleUnit* unit) {
    member = unit;
    PartyStatusRowView* parts = view.get();
    CharacterParameter* status = PartyStatusPanelStatusOf(unit);
    if (parts == nullptr)
        return;
    if (status == nullptr) {
        parts->Clear();
        return;
    }
    Show(parts->nameLabel.get(), true);
    parts->ShowValueLabels();
    Show(parts->mpLabel.get(), true);
    Show(parts->gaugeA.get(), true);
    // Picks what stands beside the values. Rule variant 1 comes first and shows the info label in
    // place of gauge A, whatever gaugeBMode says; otherwise gaugeBMode chooses gauge B, and the
    // plain case is gauge A without the info label.
    if (ConfigManager::GetRuleVariantFlag() == 1) {
        Show(parts->gaugeA.get(), false);
        Show(parts->infoLabel.get(), true);
    } else if (gaugeBMode) {
        Show(parts->gaugeB.get(), true);
        Show(parts->gaugeA.get(), false);
    } else {
        Show(parts->gaugeB.get(), false);
        Show(parts->gaugeA.get(), true);
        Show(parts->infoLabel.get(), false);
    }
    // Not null here, because a unit without a character has no status and has already left above.
    const OwnedCharacter* character = unit->GetCharacter();
    UiExtensions::SetTextSafe(parts->nameLabel.get(), character->GetName());
    parts->SetHpTexts(status->GetCurrentHp(), status->GetMaxHp());
    parts->SetMpText(status->GetCurrentMp());
    UiExtensions::SetTextSafe(parts->infoLabel.get(), StatusText::GetLabelText(status->Conditions()));
    // The info label is dimmed for a removed unit. This is separate from the condition colours,
    // which UpdateColours applies to the HP, MP and separator labels only.
    parts->SetConditionColor(
        UiColorTable::Get(!unit->IsRemoved() ? UiColorTable::kNormalText : UiColorTable::kDimmed));
    UpdateColours(*status);
    // Has the last word on the MP label, which was switched on above. With no hook installed the
    // label stays visible.
    const MemberFilterHook* hook = ServiceHub::Instance().Hook<MemberFilterHook>();
    Show(parts->mpLabel.get(), hook == nullptr || hook->ShowsMember(character));
}

// Colours the value labels by condition and leaves the name alone, so binding a row again does not
// wipe its selection colour.
void PartyStatusRow::UpdateColours(const CharacterParameter& status) {
    PartyStatusRowView* parts = view.get();
    if (parts == nullptr)
        return;
    // These conditions win over condition 4: a member with both 4 and 511 gets dimmed values and
    // no warning colour on its HP.
    if (HasConditionId(status, {5, 511, 628})) {
        for (eng::Text* label : {parts->hpLabel.get(), parts->maxHpLabel.get(), parts->mpLabel.get(),
                                 parts->separatorLabel.get()})
            Colour(label, UiColorTable::kDimmed);
        return;
    }
    Colour(parts->hpLabel.get(),
           HasConditionId(status, {4}) ? UiColorTable::kWarning : UiColorTable::kNormalText);
    // Written on every pass so that labels dimmed by an earlier condition return to normal once it
    // is gone.
    for (eng::Text* label : {parts->maxHpLabel.get(), parts->mpLabel.get(), parts->separatorLabel.get()})
        Colour(label, UiColorTable::kNormalText);
}

void PartyStatusRow::SetGauge(float percent) {
    if (view)
        SetGaugeParts(view->gaugeA.get(), view->gaugeAFull.get(), percent);
}

void PartyStatusRow::SetGaugeB(float percent) {
    if (view)
        SetGaugeParts(view->gaugeB.get(), view->gaugeBFull.get(), percent);
}

// The flag is kept even without a view, since SetHighlighted and HighlightTargets read it later.
void PartyStatusRow::SetSelected(bool on) {
    selected = on;
    if (view)
        Colour(view->nameLabel.get(), on ? UiColorTable::kHighlight : UiColorTable::kNormalText);
}

// A temporary highlight that does not touch the selected flag. Turning it off on a selected row
// leaves the name highlighted.
void PartyStatusRow::SetHighlighted(bool on) {
    if (view)
        Colour(view->nameLabel.get(), on || selected ? UiColorTable::kHighlight : UiColorTable::kNormalText);
}

// Lasts until the next Bind, which writes the info label again from the unit's conditions.
void PartyStatusRow::SetConditionText(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->infoLabel.get(), text);
}

// The counterpart of ShowConditionLabel: the two swap gauge A and the info label and leave gauge B
// alone. The next Bind chooses again by rule variant and gaugeBMode.
void PartyStatusRow::ShowGaugeA() {
    if (!view)
        return;
    Show(view->gaugeA.get(), true);
    Show(view->infoLabel.get(), false);
}

void PartyStatusRow::ShowConditionLabel() {
    if (!view)
        return;
    Show(view->gaugeA.get(), false);
    Show(view->infoLabel.get(), true);
}

// --- the panel
// ----------------------------------------------------------------------------------------------

void PartyStatusPanel::ResetRows() {
    if (eng::GameObject* object = root.get()) {
        object->SetActive(false);
        object->SetActive(true);
    }
    // BuildRowsRoutine appends, and Refresh matches a row's position in this list with the slot
    // index. Building again without clearing would leave the old rows at the low positions and the
    // new ones behind them.
    rows.clear();
}

eng::Routine PartyStatusPanel::BuildRowsRoutine(std::int32_t count) {
    // Layout rule 4 of the current formation selects the second set of insets and spacing; every
    // other rule uses the first.
    const bool alternate = ConfigManager::GetPartyLayoutRule(BattleManager::Instance().GetFormationId()) == 4;
    ApplyInsets(rectTransform.get(), alternate ? insetsB : insetsA);
    if (eng::LayoutGroup* layout = layoutGroup.get())
        layout->set_spacing(static_cast<float>(alternate ? spacingB : spacingA));
    for (std::int32_t i = 0; i < count; ++i) {
        PartyStatusRow* row = LoadRowPrefab(kRowKey);
        if (row != nullptr) {
            if (PartyStatusRowView* parts = row->view.get()) {
                // Clear hides everything, then the parts of a plain row are switched on again, so
                // a new row starts with blank labels, the separator text and an empty gauge A.
                parts->Clear();
                Show(parts->nameLabel.get(), true);
                parts->ShowValueLabels();
                Show(parts->mpLabel.get(), true);
                Show(parts->gaugeA.get(), true);
            }
            // New rows start inactive. Bind and Refresh fill a row without activating its object,
            // and HighlightTargets passes over rows that are not active.
            row->gameObject()->SetActive(false);
            rows.emplace_back(row);
        }
        // Waits a frame for each requested row, also when one failed to load. The list can thus
        // end up shorter than count, which Refresh checks against the number of units.
        co_yield nullptr;
    }
}

PartyStatusRow* PartyStatusPanel::LoadRowPrefab(const std::string& key) {
    eng::GameObject* parent = root.get();
    // A factory replaces the prefab lookup completely; the key is then not used.
    if (rowFactory)
        return rowFactory(parent);
    const eng::GameObject* prefab = FindNamedPrefab(kRowGroup, key);
    if (prefab == nullptr) {
        eng::Debug::LogError(
            fmt::format("PartyStatusPanel: the row prefab '{}' / '{}' is not loaded", kRowGroup, key));
        return nullptr;
    }
    eng::GameObject* instance = eng::Instantiate(prefab, parent != nullptr ? parent->transform() : nullptr);
    return instance->GetComponent<PartyStatusRow>();
}

// Takes the whole party at once and gives every row either a unit or a reset, so nobody from the
// previous list stays on display. The units are kept as plain pointers and are not owned by the
// panel.
void PartyStatusPanel::Refresh(const std::vector<BattleUnit*>& units) {
    if (rows.size() < units.size()) {
        eng::Debug::LogError(
            fmt::format("PartyStatusPanel: {} members do not fit {} rows; the rows stay as they were",
                        units.size(), rows.size()));
        return;
    }
    members = units;
    // In this mode only row 0 is used. It shows the first unit that has parameters, whatever its
    // slot, and the other rows are reset.
    if (BattleManager::Instance().IsVariant6Flagged()) {
        const auto first = std::find_if(units.begin(), units.end(), [](const BattleUnit* unit) {
            return PartyStatusPanelStatusOf(unit) != nullptr;
        });
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (PartyStatusRow* row = rows[i].get()) {
                if (i == 0 && first != units.end())
                    row->Bind(*first);
                else
                    row->Reset();
            }
        return;
    }
    // A row's position is the slot it shows, not the unit's place in the list. With three rows and
    // units in slots 0 and 2, row 1 is reset. If two units report the same slot the first is
    // shown, and a unit whose slot has no row is not shown.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        PartyStatusRow* row = rows[i].get();
        if (row == nullptr)
            continue;
        const auto found = std::find_if(units.begin(), units.end(), [i](const BattleUnit* unit) {
            return unit != nullptr && unit->GetSlotIndex() == static_cast<std::int32_t>(i);
        });
        if (found != units.end())
            row->Bind(*found);
        else
            row->Reset();
    }
}

// Compares character ids rather than unit pointers, so another BattleUnit for the same character
// still finds its row. Rows that were reset or whose member has no parameters are skipped.
PartyStatusRow* PartyStatusPanel::RowOf(const BattleUnit* unit) const {
    if (unit == nullptr || unit->GetCharacter() == nullptr)
        return nullptr;
    const std::int32_t id = unit->GetCharacter()->GetId();
    for (const eng::Ref<PartyStatusRow>& row : rows)
        if (row && PartyStatusPanelStatusOf(row->member) != nullptr &&
            row->member->GetCharacter()->GetId() == id)
            return row.get();
    return nullptr;
}

void PartyStatusPanel::SetGauge(const BattleUnit* unit, float percent) {
    if (PartyStatusRow* row = RowOf(unit))
        row->SetGauge(percent);
}

// The mode is only stored here; which gauge is visible changes at the next Bind. The fill of gauge
// B is updated at once.
void PartyStatusPanel::SetGaugeB(const BattleUnit* unit, float percent, bool mode) {
    if (PartyStatusRow* row = RowOf(unit)) {
        row->SetGaugeB(percent);
        row->gaugeBMode = mode;
    }
}

void PartyStatusPanel::SetSelectedFor(const BattleUnit* unit, bool on) {
    if (PartyStatusRow* row = RowOf(unit))
        row->SetSelected(on);
}

void PartyStatusPanel::SetAllSelected(bool on) {
    for (const eng::Ref<PartyStatusRow>& row : rows)
        if (row)
            row->SetSelected(on);
}

void PartyStatusPanel::SetAllHighlighted(bool on) {
    for (const eng::Ref<PartyStatusRow>& row : rows)
        if (row)
            row->SetHighlighted(on);
}

// Works in two passes: first every name returns to its selection colour, which removes highlights
// left from earlier targets, then the rows of the given units are set. An empty list therefore
// just clears the target highlight.
void PartyStatusPanel::HighlightTargets(const std::vector<BattleUnit*>& units, bool on) {
    for (const eng::Ref<PartyStatusRow>& row : rows)
        if (row && row->view)
            Colour(row->view->nameLabel.get(),
                   row->selected ? UiColorTable::kHighlight : UiColorTable::kNormalText);
    for (const BattleUnit* unit : units) {
        if (unit == nullptr || unit->GetCharacter() == nullptr)
            continue;
        const std::int32_t id = unit->GetCharacter()->GetId();
        for (const eng::Ref<PartyStatusRow>& row : rows)
            if (row && row->isActiveAndEnabled() && PartyStatusPanelStatusOf(row->member) != nullptr &&
                row->member->GetCharacter()->GetId() == id) {
                row->SetHighlighted(on);
                break;
            }
    }
}

// Like SetGaugeB, this changes the stored mode only, and the rows go back to their usual gauge
// when they are next bound.
void PartyStatusPanel::ClearGaugeBModes() {
    for (const eng::Ref<PartyStatusRow>& row : rows)
        if (row)
            row->gaugeBMode = false;
}

void PartyStatusPanel::SetRootVisible(bool visible) {
    UiExtensions::SetObjectActive(root.get(), visible);
}

}  // namespace game

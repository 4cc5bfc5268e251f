/*
 * Fills the parameter page of a piece of equipment: signed values, lit icons, a linked record's
 * texts and property marks. Reset writes the fixed labels and makes the rows visible, and Fill
 * then writes what depends on the piece, so Reset comes first. Fill asks each parameter row for
 * its type and looks the value up, while icons and flags are found by row type and their state set
 * from the item's records and the hub's rule. A separate routine plays the pane's animations and
 * touches none of the rows.
 */
#include "game/menu/items/EquipParameterPane.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/EquipPaneRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/MemberCardPage.h"
#include "game/menu/items/TriggerWait.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/party/PartyRules.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/sound/AnimatorUtil.h"

namespace game::items {

namespace {

// Empty when there is no message table, so labels go blank instead of failing.
std::string PlaceText(std::int32_t place) {
    if (!MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(MessageKeys::At(place), true);
}

// An empty key skips the lookup and gives an empty text, which leaves the label blank.
std::string KeyText(const std::string& key) {
    if (key.empty() || !MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(key, true);
}

void SetColor(eng::Text* text, std::int32_t palette) {
    UiExtensions::SetGraphicColorSafe(text, UiColorTable::GetColor(palette));
}

void ShowRow(eng::Component* row, bool shown) {
    if (row != nullptr)
        UiExtensions::SetObjectActive(row->gameObject(), shown);
}

}  // namespace

// --- rows
// ----------------------------------------------------------------------------------------------------

void EquipParameterRow::Reset() {
    UiExtensions::SetTextSafe(nameText.get(), KeyText(ParamRules::GetNameKey(type)));
    UiExtensions::SetTextSafe(unitText.get(), PlaceText(MessageKeys::EquipParameterUnit));
    // Turns the text components back on one by one; ShowRow only switches the row's whole object.
    for (eng::Text* text : {nameText.get(), unitText.get(), signText.get(), valueText.get()})
        UiExtensions::SetComponentActive(text, true);
}

// The sign and the number are separate texts. A value of -15 gives the minus text and "15", both
// in the warning colour; 0 gives an empty sign and "0" in the normal colour.
void EquipParameterRow::SetValue(std::int32_t value) {
    if (type == 0)
        return;
    std::int32_t palette = UiColorTable::kNormalText;
    std::string sign;
    if (value > 0) {
        palette = UiColorTable::kIncrease;
        sign = PlaceText(MessageKeys::EquipValuePlus);
    } else if (value < 0) {
        palette = UiColorTable::kWarning;
        sign = PlaceText(MessageKeys::EquipValueMinus);
    }
    // Widened before negating because the lowest 32-bit value has no positive counterpart in 32
    // bits: -2147483648 becomes 2147483648 here.
    const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    UiExtensions::SetTextSafe(signText.get(), sign);
    UiExtensions::SetTextSafe(valueText.get(), std::to_string(magnitude));
    SetColor(signText.get(), palette);
    SetColor(valueText.get(), palette);
}

// A type outside the three flag types gets an empty name but still its mark. The mark starts
// dimmed, yet enabledLook_ is left alone, so the caller has to set the look as well.
void EquipFlagRow::Reset() {
    std::string name;
    if (type == EquipParameterPane::kFlagRowA)
        name = PlaceText(MessageKeys::EquipFlagNameA);
    else if (type == EquipParameterPane::kFlagRowB)
        name = PlaceText(MessageKeys::EquipFlagNameB);
    else if (type == EquipParameterPane::kFlagRowC)
        name = PlaceText(MessageKeys::EquipFlagNameC);
    UiExtensions::SetTextSafe(nameText.get(), name);
    UiExtensions::SetTextSafe(markText.get(), PlaceText(MessageKeys::EquipFlagMark));
    SetColor(nameText.get(), UiColorTable::kCaption);
    SetColor(markText.get(), UiColorTable::kDimmed);
}

// Keeps the stored state and the mark's colour in step; enabledLook reports the state without
// reading the colour back.
void EquipFlagRow::SetEnabledLook(bool on) {
    enabledLook_ = on;
    SetColor(markText.get(), on ? UiColorTable::kNormalText : UiColorTable::kDimmed);
}

void EquipProviderRow::Reset() {
    SetColor(nameText.get(), UiColorTable::kCaption);
    SetColor(valueText.get(), UiColorTable::kNormalText);
    SetColor(unitText.get(), UiColorTable::kNormalText);
}

void EquipProviderRow::SetTexts(const std::string& name, const std::string& value) {
    UiExtensions::SetTextSafe(nameText.get(), name);
    UiExtensions::SetTextSafe(valueText.get(), value);
    UiExtensions::SetTextSafe(unitText.get(), PlaceText(MessageKeys::EquipLinkedUnit));
}

void EquipIconRow::Reset() {
    // -1 stands for no label. The test below accepts 0, so 0 can't serve as that marker.
    std::int32_t place = -1;
    switch (type) {
        case 1:
            place = MessageKeys::EquipIconRow1;
            break;
        case 2:
            place = MessageKeys::EquipIconRow2;
            break;
        case 3:
            place = MessageKeys::EquipIconRow3;
            break;
        case 4:
            place = MessageKeys::EquipIconRow4;
            break;
        default:
            break;
    }
    UiExtensions::SetTextSafe(label.get(), place >= 0 ? PlaceText(place) : std::string());
}

// Sets the flag and the colour together for the whole row. Since Light only adds lit icons, this
// has to run with false before a new piece is shown.
void EquipIconRow::SetAll(bool lit) {
    for (Icon& icon : icons) {
        icon.lit = lit;
        UiExtensions::SetGraphicColorSafe(
            icon.image.get(), lit ? eng::Color{1.0f, 1.0f, 1.0f, 1.0f} : eng::Color{0.5f, 0.5f, 0.5f, 1.0f});
    }
}

// Does not stop at the first match, so icons sharing an index light together. Icons with other
// indexes keep their state.
void EquipIconRow::Light(std::int32_t index) {
    for (Icon& icon : icons)
        if (icon.index == index) {
            icon.lit = true;
            UiExtensions::SetGraphicColorSafe(icon.image.get(), eng::Color{1.0f, 1.0f, 1.0f, 1.0f});
        }
}

// Answers from the stored flag, so a colour changed elsewhere does not affect it.
bool EquipIconRow::IsLit(std::int32_t index) const {
    return std::any_of(icons.begin(), icons.end(),
                       [index](const Icon& icon) { return icon.index == index && icon.lit; });
}

// Hides the rows' objects only; their texts and states stay and are there again when a row is
// shown.
void EquipParameterRows::HideAll() {
    for (const auto& row : parameterRows)
        ShowRow(row.get(), false);
    for (const auto& row : flagRows)
        ShowRow(row.get(), false);
    for (const auto& row : providerRows)
        ShowRow(row.get(), false);
    for (const auto& row : iconRows)
        ShowRow(row.get(), false);
}

void EquipParameterRows::ResetParameterRows() {
    for (const auto& row : parameterRows)
        if (row) {
            ShowRow(row.get(), true);
            row->Reset();
        }
}

void EquipParameterRows::ResetFlagRows() {
    for (const auto& row : flagRows)
        if (row) {
            ShowRow(row.get(), true);
            row->Reset();
            // Reset dims the mark without changing the stored state, so this call brings the two
            // back together.
            row->SetEnabledLook(false);
        }
}

void EquipParameterRows::ResetProviderRows() {
    for (const auto& row : providerRows)
        if (row) {
            ShowRow(row.get(), true);
            row->Reset();
        }
}

void EquipParameterRows::ResetIconRows() {
    for (const auto& row : iconRows)
        if (row) {
            ShowRow(row.get(), true);
            row->Reset();
        }
}

// Passes the type test to the overload below, so both share one search and its null handling.
EquipIconRow* EquipParameterRows::FindIconRow(std::int32_t type) const {
    return FindIconRow([type](const EquipIconRow& row) { return row.type == type; });
}

EquipIconRow* EquipParameterRows::FindIconRow(const std::function<bool(const EquipIconRow&)>& accepts) const {
    for (const auto& row : iconRows)
        if (row && accepts(*row))
            return row.get();
    return nullptr;
}

EquipFlagRow* EquipParameterRows::FindFlagRow(std::int32_t type) const {
    for (const auto& row : flagRows)
        if (row && row->type == type)
            return row.get();
    return nullptr;
}

// Can be called again for each piece: a piece without a linked record hides the rows, and the next
// one with a record shows them again.
void EquipParameterRows::ShowProviderRows(std::int32_t linkedRecord, std::int32_t masterId) {
    if (linkedRecord == 0) {
        for (const auto& row : providerRows)
            ShowRow(row.get(), false);
        return;
    }
    // Tags are stripped so that the row shows the bare name. Name and value are worked out once,
    // and all provider rows get the same two texts.
    const std::string name = TextMarkup::StripTags(GameRules::GetNameText(linkedRecord));
    const std::string value =
        std::to_string(ServiceHub::Instance().GetSideHook<EquipPaneRule>().LinkedValue(masterId, 0));
    for (const auto& row : providerRows)
        if (row) {
            ShowRow(row.get(), true);
            row->SetTexts(name, value);
        }
}

// Every list is hidden and then shown row by row while its labels are written, so all placed rows
// end up visible. Fill later hides the provider rows if the piece has no linked record.
void EquipParameterRows::ResetAll() {
    HideAll();
    ResetParameterRows();
    ResetFlagRows();
    ResetProviderRows();
    ResetIconRows();
}

// --- the pane
// ------------------------------------------------------------------------------------------------

void EquipParameterPane::Reset() {
    if (rows)
        rows->ResetAll();
}

// The kind's position in kDescriptionKinds is also the position of its value in ValuesOf, so a
// kind listed third reads the third value. The two lists must keep the same order and length. The
// kind-2 record is tried first, and an item with neither record gives 0.
std::int32_t EquipParameterPane::ParameterOf(const OwnedItem& item, std::int32_t type) {
    const auto& kinds = PartyRules::kDescriptionKinds;
    const auto found = std::find(kinds.begin(), kinds.end(), type);
    if (found == kinds.end())
        return 0;
    const auto index = static_cast<std::size_t>(found - kinds.begin());
    if (const EquipmentRecord* detail = item.GetKindTwoDetail())
        return PartyRules::ValuesOf(*detail)[index];
    if (const Table11Record* detail = item.GetKindThreeDetail())
        return PartyRules::ValuesOf(*detail)[index];
    return 0;
}

// The result goes straight into FindIconRow. A kind outside 1 to 4 becomes 0, and where no row has
// that type the member lights nothing.
std::int32_t EquipParameterPane::IconRowTypeOfKind(std::int32_t elementKind) {
    switch (elementKind) {
        case 1:
            return 2;
        case 2:
            return 5;
        case 3:
            return 4;
        case 4:
            return 3;
        default:
            return 0;
    }
}

// Null both when no rows are set and when no row has the type, so callers need one check.
EquipIconRow* EquipParameterPane::FindIconRow(std::int32_t type) const {
    return rows ? rows->FindIconRow(type) : nullptr;
}

EquipFlagRow* EquipParameterPane::FindFlagRow(std::int32_t type) const {
    return rows ? rows->FindFlagRow(type) : nullptr;
}

// Overwrites the previous piece's values row by row, so it can run again without a Reset in
// between. The check on rows also covers FillIconRows and FillProviderRows, which use rows without
// testing it.
void EquipParameterPane::Fill(const OwnedItem& item) {
    if (!rows)
        return;
    // The kind-13 value already holds what an effect of type 62 adds (the description's own rule).
    for (const auto& row : rows->parameterRows)
        if (row)
            row->SetValue(ParameterOf(item, row->type));
    FillIconRows(item);
    FillProviderRows(item);
    const std::int32_t id = item.GetId();
    const EquipPaneRule& rules = ServiceHub::Instance().GetSideHook<EquipPaneRule>();
    if (EquipFlagRow* row = FindFlagRow(kFlagRowB))
        row->SetEnabledLook(rules.FlagB(id));
    if (EquipFlagRow* row = FindFlagRow(kFlagRowA))
        row->SetEnabledLook(rules.FlagA(id));
    if (EquipFlagRow* row = FindFlagRow(kFlagRowC)) {
        // This row is made visible here on every fill; the other two flag rows keep whatever
        // visibility they had.
        ShowRow(row, true);
        // The mark needs a kind-2 record as well as a nonzero rule value, so a kind-3 piece leaves
        // it dimmed.
        row->SetEnabledLook(item.GetKindTwoDetail() != nullptr && rules.FlagC(id) != 0);
    }
}

void EquipParameterPane::FillIconRows(const OwnedItem& item) {
    // Clears the last piece's icons before any early return, so a piece without matching records
    // shows all icons dimmed.
    for (const auto& row : rows->iconRows)
        if (row)
            row->SetAll(false);
    // Both the record and the item's kind must fit before a branch is taken; an item that fits
    // neither lights nothing.
    if (const Table11Record* detail = item.GetKindThreeDetail(); detail != nullptr && item.GetKind() == 3) {
        const auto* members = RecordLookup::All<Table39Record>();
        if (members == nullptr)
            return;
        for (const Table39Record& member : *members) {
            // The record's column 17 names a set, and each table row with that number in column 1
            // is a member. Several members can light several icons, even in different rows: kind 1
            // goes to row type 2 and kind 3 to row type 4.
            if (member.GetInt01() != detail->GetInt17())
                continue;
            if (EquipIconRow* row = FindIconRow(IconRowTypeOfKind(member.GetInt03())))
                row->Light(MapIconIndex(member.GetInt02()));
        }
    } else if (const EquipmentRecord* weapon = item.GetKindTwoDetail();
               weapon != nullptr && item.GetKind() == 2) {
        // Column 4 counts from 1; the icon table counts the value less one from 0.
        if (EquipIconRow* row = FindIconRow(2))
            row->Light(MapIconIndex(weapon->GetInt04()));
    }
}

// The piece's own id is used twice: to find its linked record here, and to look up the linked
// value inside ShowProviderRows.
void EquipParameterPane::FillProviderRows(const OwnedItem& item) {
    const std::int32_t id = item.GetId();
    rows->ShowProviderRows(ServiceHub::Instance().GetSideHook<EquipPaneRule>().LinkedRecord(id), id);
}

// The number picks the trigger and the state from two parallel arrays, so n = 2 fires "PageIn" and
// waits on "PagingIn". The bound of 5 has to change along with their length.
eng::Routine EquipParameterPane::Animate(int n) {
    // An unknown animation ends at once, without the trigger's frame.
    if (n < 0 || n >= 5)
        co_return;
    eng::Routine wait = TriggerWait::Run(animator.get(), kTriggers[n], kStates[n], kAnimationWaitFrames,
                                         "EquipParameterPane");
    // Passes the inner wait on step by step: each step it takes becomes one yield here, and this
    // routine ends when the wait does. Without the loop the trigger wait would not be carried
    // through to its end.
    while (wait.MoveNext())
        co_yield nullptr;
}

}  // namespace game::items

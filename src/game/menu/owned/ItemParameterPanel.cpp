/*
 * Fills a page of parameter rows, icons and property marks from one owned item, and slides that
 * page in and out. SetItem runs six passes over the shared row set, and they overwrite what the
 * previous item left, so one item can follow another without ResetRows in between. Numbers and
 * icons come from the item's own records, while the special-parameter override, the linked record
 * and the property flags are asked of the hub's EquipPaneRule. The slide methods hand the animator
 * to PageSlide and return its routine without touching the rows.
 */
#include "game/menu/owned/ItemParameterPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/EquipPaneRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/EquipParameterPane.h"
#include "game/menu/items/MemberCardPage.h"
#include "game/menu/owned/PageSlide.h"
#include "game/state/owned/OwnedItem.h"

namespace game::owned {

namespace {

// The icon row an equipment piece's element lights, and the columns its records are read from.
constexpr std::int32_t kEquipmentIconRow = 1;
constexpr int kEquipmentElementColumn = 4;
constexpr int kEquipmentSpecialLinkColumn = 20;
constexpr int kAttachmentElementSetColumn = 17;

const EquipPaneRule& Rules() {
    return ServiceHub::Instance().GetSideHook<EquipPaneRule>();
}

void ShowRow(eng::Component* row, bool shown) {
    if (row != nullptr)
        UiExtensions::SetObjectActive(row->gameObject(), shown);
}

}  // namespace

// The lit look is written after ResetAll, so it is the last thing set on the property rows. They
// stay lit until the flag passes of SetItem run, whereas SetItem with null turns them off.
void ItemParameterPanel::ResetRows() {
    if (!rows)
        return;
    rows->ResetAll();
    for (const auto& row : rows->flagRows)
        if (row)
            row->SetEnabledLook(true);
}

// The item's own value stands unless every test for the override passes: kind 13, a kind-two
// record, a link record found through its column 20, and 62 as that record's first effect kind.
// With 62 and a first parameter of 7 the result is SpecialParameter(7); with 61 the own value is
// kept.
std::int32_t ItemParameterPanel::ValueOf(const OwnedItem& item, std::int32_t kind) {
    std::int32_t value = items::EquipParameterPane::ParameterOf(item, kind);
    const EquipmentRecord* equipment = item.GetKindTwoDetail();
    if (kind != kSpecialKind || equipment == nullptr)
        return value;
    const auto* link = RecordLookup::Find<EffectSetRecord>(equipment->GetInt(kEquipmentSpecialLinkColumn));
    if (link != nullptr && link->GetEffect0Kind() == kSpecialLinkKind)
        value = Rules().SpecialParameter(link->GetEffect0ParamA());
    return value;
}

std::int32_t ItemParameterPanel::IconRowOfElement(std::int32_t value) {
    return items::EquipParameterPane::IconRowTypeOfKind(value);
}

void ItemParameterPanel::SetItem(const OwnedItem* item) {
    ShowValueRows(item);
    ShowIconRows(item);
    ShowLinkedRows(item);
    SetFlagRow1(item);
    SetFlagRow2(item);
    SetFlagRow3(item);
}

void ItemParameterPanel::ShowValueRows(const OwnedItem* item) {
    if (!rows)
        return;
    // A null item writes 0 instead of skipping the row, so the numbers of the item before do not
    // linger.
    for (const auto& row : rows->parameterRows)
        if (row)
            row->SetValue(item != nullptr ? ValueOf(*item, row->type) : 0);
}

bool ItemParameterPanel::IsEntryKind(const items::EquipIconRow& row, std::int32_t kind) {
    return row.type == kind;
}

bool ItemParameterPanel::MatchesLinkedRecord(const MasterRecord& element, const MasterRecord& attachment) {
    return element.GetInt01() == attachment.GetInt(kAttachmentElementSetColumn);
}

// Kind 0 is IconRowOfElement's answer for no row, so it ends here before the search. Callers must
// expect null.
items::EquipIconRow* ItemParameterPanel::FindIconRow(std::int32_t kind) const {
    if (!rows || kind == 0)
        return nullptr;
    return rows->FindIconRow([kind](const items::EquipIconRow& row) { return IsEntryKind(row, kind); });
}

items::EquipFlagRow* ItemParameterPanel::FindFlagRow(std::int32_t kind) const {
    return rows ? rows->FindFlagRow(kind) : nullptr;
}

void ItemParameterPanel::ShowIconRows(const OwnedItem* item) {
    if (!rows)
        return;
    // Darkening comes before the early returns because the code below lights icons but does not
    // put any out.
    for (const auto& row : rows->iconRows)
        if (row)
            row->SetAll(false);
    if (item == nullptr)
        return;
    // Equipment has one element, shown on a fixed row, so a missing record or row is worth a
    // warning; the icons are already dark by then.
    if (item->GetKind() == 2) {
        const EquipmentRecord* equipment = item->GetKindTwoDetail();
        items::EquipIconRow* row = FindIconRow(kEquipmentIconRow);
        if (equipment == nullptr || row == nullptr) {
            eng::Debug::LogWarningFormat(
                "ItemParameterPanel: item {} shows no element icon (its equipment record or icon row {} is "
                "missing)",
                item->GetId(), kEquipmentIconRow);
            return;
        }
        row->Light(items::MapIconIndex(equipment->GetInt(kEquipmentElementColumn)));
    } else if (item->GetKind() == 3) {
        const Table11Record* attachment = item->GetKindThreeDetail();
        const auto* elements = RecordLookup::All<Table39Record>();
        if (attachment == nullptr || elements == nullptr)
            return;
        // The scan does not stop at the first match, since several records can belong to one
        // attachment and each may light an icon on a different row. An attachment with 8 in column
        // 17 takes the records with 8 in column 1; one of those with 2 in column 3 goes to row
        // kind 5, and its column 2 picks the icon.
        for (const Table39Record& element : *elements)
            if (MatchesLinkedRecord(element, *attachment))
                if (items::EquipIconRow* row = FindIconRow(IconRowOfElement(element.GetInt03())))
                    row->Light(items::MapIconIndex(element.GetInt02()));
    }
}

void ItemParameterPanel::ShowLinkedRows(const OwnedItem* item) {
    if (!rows)
        return;
    // Id 0 stands for no item: the rules are not asked, and the rows receive 0 for both record and
    // id.
    const std::int32_t masterId = item != nullptr ? item->GetId() : 0;
    rows->ShowProviderRows(masterId != 0 ? Rules().LinkedRecord(masterId) : 0, masterId);
}

void ItemParameterPanel::SetFlagRow1(const OwnedItem* item) {
    if (items::EquipFlagRow* row = FindFlagRow(items::EquipParameterPane::kFlagRowA))
        row->SetEnabledLook(item != nullptr && Rules().FlagA(item->GetId()));
}

void ItemParameterPanel::SetFlagRow2(const OwnedItem* item) {
    if (items::EquipFlagRow* row = FindFlagRow(items::EquipParameterPane::kFlagRowB))
        row->SetEnabledLook(item != nullptr && Rules().FlagB(item->GetId()));
}

// Unlike the other two, this row is made visible first and needs a kind-two record before its rule
// is asked. The rule's answer is a number, and anything but 0 counts as on.
void ItemParameterPanel::SetFlagRow3(const OwnedItem* item) {
    if (items::EquipFlagRow* row = FindFlagRow(items::EquipParameterPane::kFlagRowC)) {
        ShowRow(row, true);
        row->SetEnabledLook(item != nullptr && item->GetKindTwoDetail() != nullptr &&
                            Rules().FlagC(item->GetId()) != 0);
    }
}

// Being a plain function that returns Play's routine, it logs at the moment of the call.
eng::Routine ItemParameterPanel::LeaveBackward() {
    eng::Debug::LogFormat("ItemParameterPanel: {}", PageSlide::TriggerOf(PageSlide::Kind::LeaveBackward));
    return PageSlide::Play(animator.get(), PageSlide::Kind::LeaveBackward, "ItemParameterPanel");
}

eng::Routine ItemParameterPanel::LeaveForward() {
    return PageSlide::Play(animator.get(), PageSlide::Kind::LeaveForward, "ItemParameterPanel");
}

eng::Routine ItemParameterPanel::EnterForward() {
    return PageSlide::Play(animator.get(), PageSlide::Kind::EnterForward, "ItemParameterPanel");
}

eng::Routine ItemParameterPanel::EnterBackward() {
    return PageSlide::Play(animator.get(), PageSlide::Kind::EnterBackward, "ItemParameterPanel");
}

eng::Routine ItemParameterPanel::Settle() {
    return PageSlide::Play(animator.get(), PageSlide::Kind::Settle, "ItemParameterPanel");
}

}  // namespace game::owned

/*
 * Fills detail rows from content records and switches groups of scene parts on and off. A record
 * row looks up its record, writes the name to its label, and asks the icon rule hook for the icon
 * numbers belonging to the record's key. A part group asks its parts in list order whether they
 * stand for an entry and activates the first that agrees.
 */
#include "game/menu/lists/DetailRows.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/EntryIconRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/IconStrip.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::lists {

// --- the label ------------------------------------------------------------------------------------------

void DetailLabel::Reset() {
    UiViewUtil::ResetLabel(text.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void DetailLabel::ResetAndShow() {
    Reset();
    Show();
}

void DetailLabel::Show() {
    UiViewUtil::Show(text.get());
}

void DetailLabel::SetText(const std::string& value) {
    UiExtensions::SetTextSafe(text.get(), value);
}

// --- the record row -------------------------------------------------------------------------------------

void RecordIconRow::Reset() {
    if (label)
        label->ResetAndShow();
    if (icons)
        icons->Clear();
    // The label and icons were blanked above because ShowRecord returns early for an unknown id;
    // such a row ends up blank here, while a direct ShowRecord call with that id leaves the
    // previous name, icons and key in place.
    ShowRecord(recordId);
}

const MasterRecord* RecordIconRow::FindRecord(std::int32_t id) const {
    return MasterData::HasInstance() ? MasterData::Instance()->Get<ContentRecord>(id) : nullptr;
}

void RecordIconRow::ShowRecord(std::int32_t id) {
    const MasterRecord* record = FindRecord(id);
    if (record == nullptr)
        return;
    if (label && MessageTable::HasInstance())
        label->SetText(MessageTable::Instance()->Get(record->GetString(0), true));
    // The key is stored and the icons are refreshed even when the label or the message table is
    // missing.
    iconKey_ = record->GetInt(kIconKeyColumn);
    SetIcons(ServiceHub::Instance().GetSideHook<EntryIconRule>().GetIcons(iconKey_));
}

void RecordIconRow::SetIcons(const std::vector<std::int32_t>& numbers) {
    if (icons)
        icons->SetIcons(numbers);
}

// --- the part group -------------------------------------------------------------------------------------

void PartSwitchGroup::ResetAll() {
    for (const eng::Ref<SwitchablePart>& part : parts)
        if (part)
            part->ResetPart();
    if (guideItem) {
        guideItem->Hide(true);
        guideItem->Show(
            MessageRequest(MessageKeys::At(MessageKeys::ResultOk), 0, {&InputAction::FromId(kGuideAction)}),
            false);
    }
}

void PartSwitchGroup::HideAll() {
    for (const eng::Ref<SwitchablePart>& part : parts)
        if (part)
            part->gameObject()->SetActive(false);
}

void PartSwitchGroup::ShowOnly(const std::vector<std::int32_t>& entries) {
    // Starting from all hidden means an empty list leaves nothing shown.
    HideAll();
    for (const std::int32_t entry : entries)
        for (const eng::Ref<SwitchablePart>& part : parts)
            if (part && part->Matches(entry)) {
                part->gameObject()->SetActive(true);
                // One part per entry: if two parts both match entry 5, only the earlier one in the
                // list appears, even when 5 is listed twice.
                break;
            }
}

}  // namespace game::lists

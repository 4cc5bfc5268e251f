/*
 * Resets and fills the small record widgets of the battle windows: a name label, a panel for one
 * master record and a button list whose items are switched by id. ShowRecord looks the record up
 * first, then writes the name, stores the icon key and passes the icon numbers through OnIcons, so
 * a subclass can change the lookup or the icon step without touching the rest. Missing labels,
 * icon rows, items and buttons are skipped, so a partly wired prefab still works.
 */
#include "game/battle/windows/BattleRecordWidgets.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/WindowText.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/EntryIconRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/ui/widgets/IconStrip.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

// --- the name label -------------------------------------------------------------------------------------

void RecordNameLabel::Reset() {
    UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void RecordNameLabel::ResetAndShow() {
    Reset();
    UiViewUtil::Show(label.get());
}

// --- the record panel -----------------------------------------------------------------------------------

void BattleRecordPanel::Clear() {
    if (nameView)
        nameView->ResetAndShow();
    if (iconRow)
        iconRow->Clear();
    // Runs last, so whatever an override shows for the value is not wiped by the label and icon
    // resets above.
    OnValue(value);
}

const MasterRecord* BattleRecordPanel::FindRecord(std::int32_t id) const {
    return MasterData::HasInstance() ? MasterData::Instance()->Get<ContentRecord>(id) : nullptr;
}

std::optional<std::int32_t> BattleRecordPanel::ShowRecord(std::int32_t id) {
    const MasterRecord* record = FindRecord(id);
    if (record == nullptr)
        return std::nullopt;
    if (nameView)
        UiExtensions::SetTextSafe(nameView->label.get(), WindowText::Message(record->GetString(0)));
    key = record->GetInt(kIconKeyColumn);
    return OnIcons(ServiceHub::Instance().GetSideHook<EntryIconRule>().GetIcons(key));
}

std::int32_t BattleRecordPanel::OnIcons(const std::vector<std::int32_t>& numbers) {
    SetIcons(numbers);
    // Icons beyond the row's capacity are not counted: five numbers on a row of three icons answer
    // 3, and a panel without a row answers 0.
    return iconRow ? static_cast<std::int32_t>(std::min(numbers.size(), iconRow->icons.size())) : 0;
}

void BattleRecordPanel::SetIcons(const std::vector<std::int32_t>& numbers) {
    if (iconRow)
        iconRow->SetIcons(numbers);
}

// --- the keyed item list --------------------------------------------------------------------------------

void KeyedItemList::HideAll() {
    for (const eng::Ref<KeyedItem>& item : items)
        if (item)
            item->gameObject()->SetActive(false);
}

void KeyedItemList::Bind(std::function<void()> onClick) {
    for (const eng::Ref<KeyedItem>& item : items)
        if (item)
            item->ResetItem();
    callback = std::move(onClick);
    if (!button)
        return;
    // Without this, a second Bind would leave two listeners and one click would run the callback
    // twice. The listener reads the callback field at click time.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self = eng::Ref<KeyedItemList>(this)] {
        if (self && self->callback)
            self->callback();
    });
}

void KeyedItemList::ShowMatching(const std::vector<const MasterRecord*>& entries) {
    HideAll();
    for (const MasterRecord* entry : entries) {
        if (entry == nullptr)
            continue;
        const std::int32_t id = entry->GetInt(0);
        for (const eng::Ref<KeyedItem>& item : items) {
            if (item && item->key == id) {
                item->gameObject()->SetActive(true);
                // Only the first match shows: with item keys 5, 7, 7 and entry ids 7, 9, the
                // second item alone becomes visible.
                break;
            }
        }
    }
}

}  // namespace game

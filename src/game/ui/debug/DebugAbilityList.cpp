/*
 * Fills a button list with ability records through a coroutine that Show restarts each time. Show
 * stores the callback, ids and flag first, because the builder and the row clicks read them from
 * the members later. Hiding only deactivates the component's object and leaves the rows to the
 * next Show.
 */
#include "game/ui/debug/DebugAbilityList.h"

#include <algorithm>

#include "game/core/UiExtensions.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordDictionary.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

void DebugAbilityList::Show(PickedCallback picked, std::vector<std::int32_t> ids, bool battleDataFlag) {
    Clear();
    onPicked = std::move(picked);
    abilityIds = std::move(ids);
    battleData = battleDataFlag;
    UiExtensions::SetComponentActive(this, true);
    // A list shown again before its rows were done starts over, rather than two builders adding rows.
    StopCoroutine(building_);
    building_ = StartCoroutine(BuildRows());
}

void DebugAbilityList::Clear() {
    if (rows) {
        rows->Clear();
    }
}

void DebugAbilityList::Hide() {
    UiExtensions::SetComponentActive(this, false);
}

eng::Routine DebugAbilityList::BuildRows() {
    const RecordDictionary<AbilityRecord>* records =
        MasterData::HasInstance() ? MasterData::Instance()->GetAll<AbilityRecord>() : nullptr;
    if (records == nullptr) {
        co_return;
    }
    for (std::size_t i = 0; i < records->size(); ++i) {
        const AbilityRecord& record = records->At(i);
        if (battleData &&
            std::find(abilityIds.begin(), abilityIds.end(), record.GetId()) == abilityIds.end()) {
            // A filtered record skips the yield below, so the frames spent depend on the rows kept
            // and not on the table's size.
            continue;
        }
        if (rows) {
            // The row keeps a reference to the record, so the ability table must outlive the rows.
            // The callback is looked up at the click, not when the row is made.
            rows->AddButton(
                [this, &record] {
                    if (onPicked) {
                        onPicked(record);
                    }
                },
                RowText(record));
        }
        co_yield nullptr;
    }
}

std::string DebugAbilityList::RowText(const AbilityRecord& record) {
    const std::string& key = record.GetString(0);
    // Without a message table the key itself becomes the name, so the row still has a label.
    const std::string name =
        TextMarkup::StripTags(MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : key);
    return std::to_string(record.GetId()) + ": " + name;
}

}  // namespace game

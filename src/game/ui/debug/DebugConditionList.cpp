#include "game/ui/debug/DebugConditionList.h"

#include "game/core/UiExtensions.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordDictionary.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

void DebugConditionList::Refresh() {
    if (!buttonList) {
        return;
    }
    buttonList->Clear();
    const RecordDictionary<ConditionRecord>* records =
        MasterData::HasInstance() ? MasterData::Instance()->GetAll<ConditionRecord>() : nullptr;
    if (records == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < records->size(); ++i) {
        const ConditionRecord& record = records->At(i);
        buttonList->AddButton(
            [this, &record] {
                if (onPicked) {
                    onPicked(record);
                }
            },
            RowText(record));
    }
}

void DebugConditionList::Show() {
    UiExtensions::SetComponentActive(this, true);
}

void DebugConditionList::Hide() {
    UiExtensions::SetComponentActive(this, false);
}

std::string DebugConditionList::RowText(const ConditionRecord& record) {
    const std::string& key = record.GetString(0);
    const std::string name =
        TextMarkup::StripTags(MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : key);
    return std::to_string(record.GetConditionId()) + " " + name;
}

}  // namespace game

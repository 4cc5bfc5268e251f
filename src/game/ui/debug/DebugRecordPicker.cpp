/*
 * Fills a button list from a table chosen beforehand. ListTable has to run before Populate,
 * because it stores the functions that fetch the records and name them. Show may come before or
 * after, since each button reads onPicked when pressed.
 */
#include "game/ui/debug/DebugRecordPicker.h"

#include "engine/core/Errors.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/RecordDictionary.h"

namespace game {

int DebugRecordPicker::Populate() {
    if (buttonList)
        buttonList->Clear();
    // The old buttons are already gone here, so a failed call leaves the list empty.
    if (!table_)
        throw eng::InvalidOperationException("DebugRecordPicker has no table to list");
    const RecordDictionaryBase* records = table_();
    if (records == nullptr)
        throw eng::InvalidOperationException("DebugRecordPicker's table has not loaded");
    const int count = static_cast<int>(records->size());
    for (int i = 0; i < count; ++i) {
        const MasterRecord& record = records->RecordAt(static_cast<std::size_t>(i));
        // The handler refers to the record in the table, which therefore has to outlive the
        // button.
        if (buttonList)
            buttonList->AddButton(
                [this, &record] {
                    if (onPicked)
                        onPicked(record);
                },
                nameOf_(record.GetInt01()));
    }
    return count;
}

void DebugRecordPicker::Show(PickedCallback picked) {
    onPicked = std::move(picked);
    UiExtensions::SetComponentActive(this, true);
}

}  // namespace game

/*
 * Builds a status label from condition names, giving a first condition with int 4 equal to 1 the
 * label to itself.
 */
#include "game/battle/windows/StatusText.h"

#include "game/battle/windows/WindowText.h"
#include "game/data/master/ConditionRecord.h"

namespace game {

std::string StatusText::GetLabelText(const std::vector<const ConditionRecord*>& records) {
    const ConditionRecord* first = records.empty() ? nullptr : records.front();
    if (first != nullptr && first->GetInt04() == 1)
        return WindowText::Message(first->GetString0());
    std::string text;
    for (const ConditionRecord* record : records) {
        // Null records and empty names are skipped before the space is added, so "A", "" and "B"
        // give "A B".
        if (record == nullptr)
            continue;
        const std::string name = WindowText::Message(record->GetString0());
        if (name.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += name;
    }
    return text;
}

}  // namespace game

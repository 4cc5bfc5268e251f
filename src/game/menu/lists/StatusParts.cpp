/*
 * Joins the texts of a member's conditions into one line and keeps the list it was built from.
 * Reset and Clear both empty that list and the text.
 */
#include "game/menu/lists/StatusParts.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ConditionRecord.h"
#include "game/system/messages/MessageTable.h"

namespace game::lists {

// The text is off while its content and colour change, then on again, so Reset ends with an empty
// but active text where Clear leaves it inactive.
void SubtitleLine::Reset() {
    UiExtensions::SetComponentActive(text.get(), false);
    UiExtensions::SetTextSafe(text.get(), "");
    UiExtensions::SetColorSafe(text.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetComponentActive(text.get(), true);
    shown_.clear();
}

void SubtitleLine::Clear() {
    shown_.clear();
    UiExtensions::SetTextSafe(text.get(), "");
    UiExtensions::SetComponentActive(text.get(), false);
}

void SubtitleLine::ShowConditions(const ConditionList& conditions) {
    shown_ = conditions;
    std::string line;
    for (const ConditionRecord* condition : conditions) {
        // A null entry adds nothing to the line but stays in shown_.
        if (condition == nullptr)
            continue;
        const std::string& key = condition->GetString(1);
        const std::string name =
            MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->Get(key) : key;
        if (!line.empty())
            line += ' ';
        line += name;
    }
    UiExtensions::SetTextSafe(text.get(), line);
    UiExtensions::SetComponentActive(text.get(), true);
}

}  // namespace game::lists

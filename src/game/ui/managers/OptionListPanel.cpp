#include "game/ui/managers/OptionListPanel.h"

namespace game {

void OptionListPanel::SetRowsFlag(bool flag) {
    for (Row& row : rows)
        row.flag = flag;
}

void OptionListPanel::EnableByRules(bool openerCommand) {
    for (Row& row : rows)
        row.available = row.id == kOpenerCommand ? openerCommand : (!rule || rule(row.id));
}

void OptionListPanel::EnableOnly(std::int32_t id) {
    for (Row& row : rows)
        row.available = row.id == id;
}

void OptionListPanel::Select(std::int32_t id) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == id)
            cursor_ = static_cast<std::int32_t>(i);
}

void OptionListPanel::ResetCursor() {
    if (!rememberCursor)
        cursor_ = 0;
}

bool OptionListPanel::IsAvailable(std::int32_t id) const {
    for (const Row& row : rows)
        if (row.id == id)
            return row.available;
    return false;
}

}  // namespace game

/*
 * Turns a member's linked command records into rows and passes the player's choices on through
 * callbacks. Setup filters the records and sizes the two flag lists to match, so rows, rowEnabled
 * and rowMarked share one index. The cursor is such an index too, and highlightedRecord follows
 * it: ResetCursor goes through Restart to derive it, while SelectRow sets both together.
 * InvokeDecideInput passes no argument, so a handler reads the choice from highlightedRecord.
 */
#include "game/battle/windows/CommandListWidget.h"

#include <algorithm>

#include "game/data/master/MasterRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// A command's list category: pages 1 and 2 of the battle's command list.
constexpr int kCategoryColumn = 3;

}  // namespace

void CommandListWidget::CreateCursorAndTabs() {
    cursor = 0;
    tabs.clear();
    tabsShown = false;
}

void CommandListWidget::CreateRows(std::int32_t count) {
    rowCapacity = std::max(count, 0);
}

void CommandListWidget::Setup(OwnedCharacter* member, const UnitList&, const ItemList&) {
    rows.clear();
    if (member != nullptr)
        for (const MasterRecord* command : member->LinkedRecords()) {
            const std::int32_t category = MasterRecord::IntOrZero(command, kCategoryColumn);
            if (category == 1 || category == 2)
                rows.push_back(command);
        }
    // Both flag lists must keep the length of rows, because SelectRow and MarkRecord index them
    // after checking against rows alone.
    rowEnabled.assign(rows.size(), true);
    rowMarked.assign(rows.size(), false);
    ResetCursor();
}

// With no rows, cursor 0 is not below size 0, so the highlight becomes null instead of keeping a
// record of the previous member.
void CommandListWidget::Restart() {
    highlightedRecord = cursor >= 0 && cursor < static_cast<std::int32_t>(rows.size())
                            ? rows[static_cast<std::size_t>(cursor)]
                            : nullptr;
}

void CommandListWidget::HideMemberTabs() {
    tabsShown = false;
}

void CommandListWidget::ShowMemberTabs(const UnitList& members) {
    // The length is capped before the copy: 7 members give 5 tabs, 3 members give 3.
    tabs.assign(members.begin(), members.begin() + std::min<std::ptrdiff_t>(kTabs, members.size()));
    tabsShown = true;
}

void CommandListWidget::ClearRowMarks() {
    std::fill(rowMarked.begin(), rowMarked.end(), false);
}

void CommandListWidget::ResetCursor() {
    cursor = 0;
    Restart();
}

void CommandListWidget::MarkRecord(const MasterRecord* record, bool marked) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == record)
            rowMarked[i] = marked;
}

void CommandListWidget::SelectRow(std::int32_t row) {
    if (row < 0 || row >= static_cast<std::int32_t>(rows.size()))
        return;
    const bool enabled = rowEnabled[static_cast<std::size_t>(row)];
    const std::int32_t sound = enabled ? CommonSe::Confirm : CommonSe::Cursor;
    if (playSe)
        playSe(sound);
    else if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(sound);
    // A disabled row still takes the cursor and highlight; its flag changes just the sound.
    cursor = row;
    highlightedRecord = rows[static_cast<std::size_t>(row)];
}

void CommandListWidget::InvokeDecideInput() {
    // The handler is copied first, so it stays alive even if it replaces or clears onDecide while
    // it runs.
    if (std::function<void()> decide = onDecide)
        decide();
}

void CommandListWidget::ChooseTab(std::int32_t index) {
    if (std::function<void(std::int32_t)> chosen = onTabChosen)
        chosen(index);
}

}  // namespace game

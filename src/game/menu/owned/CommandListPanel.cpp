/*
 * Runs a two-level menu: a list of item commands and, under command 2, a list of sort kinds.
 * Initialize builds both lists, wires the clicks and enters the main list; SetMode switches
 * between them, and Tick hands each frame to the handler of the current mode. The handlers share
 * one repeat timer, while mainIndex_, subIndex_ and parked_ hold the cursor state that the move
 * and highlight methods turn into visuals. Both indexes are positions in the built rows, not
 * command ids or sort kinds. Choices are reported through onDecide.
 */
#include "game/menu/owned/CommandListPanel.h"

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/owned/InfoTextPanel.h"
#include "game/menu/owned/OwnedItemListPanel.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/ValueListEntry.h"

namespace game::owned {

namespace {
// The sort option only offered in language 1.
constexpr std::int32_t kLanguageOnlyOption = 6;
constexpr std::int32_t kLanguageOfReading = 1;
// The sort kinds from the first to the last; 0 and 2 are no options.
constexpr std::int32_t kFirstSortKind = 0;
constexpr std::int32_t kLastSortKind = 6;

struct ItemCommand {
    std::int32_t id;
    std::int32_t captionPlace;
};
// In display order: commands 1 and 3 in the main group, command 2 in its own group.
constexpr std::array<ItemCommand, 3> kCommands{{{1, MessageKeys::ItemCommandUse},
                                                {3, MessageKeys::ItemCommandKeyItems},
                                                {2, MessageKeys::ItemCommandArrange}}};

std::string Message(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
std::string OptionCaption(std::int32_t option) {
    switch (option) {
        case 1:
            return Message(MessageKeys::SortByHand);
        case 3:
            return Message(MessageKeys::SortByName);
        case 4:
            return Message(MessageKeys::SortByKind);
        case 5:
            return Message(MessageKeys::SortByCount);
        case 6:
            return Message(MessageKeys::SortByReading);
        default:
            return {};
    }
}
const InputAction& Slot(int slot) {
    return InputAction::FromSlot(slot);
}
bool Pressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(Slot(slot));
}
bool Held(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(Slot(slot));
}
MessageRequest Guide(std::int32_t place, std::vector<const InputAction*> actions) {
    return MessageRequest(MessageKeys::At(place), 0, std::move(actions));
}
}  // namespace

void CommandListPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

std::string CommandListPanel::OptionDescription(std::int32_t option) {
    switch (option) {
        case 1:
            return Message(MessageKeys::SortByHandNote);
        case 3:
            return Message(MessageKeys::SortByNameNote);
        case 4:
            return Message(MessageKeys::SortByKindNote);
        case 5:
            return Message(MessageKeys::SortByCountNote);
        case 6:
            return Message(MessageKeys::SortByReadingNote);
        default:
            return {};
    }
}

// Null entries and items the list panel would not show are skipped; an inventory holding only
// those counts as empty, and the sort command is refused.
bool CommandListPanel::HasSortableItems() {
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && OwnedItemListPanel::IsListed(*item))
            return true;
    return false;
}

void CommandListPanel::Initialize() {
    if (CommandListLayout* parts = layout.get())
        parts->Reset();
    // Each list is built only while empty, so calling this again keeps the existing rows, rewires
    // the clicks and returns to the main list. SetMode has to come last, because it places the
    // cursor and sets command 2's state on rows that must already exist.
    if (rows_.empty())
        BuildCommandRows();
    if (options_.empty())
        BuildOptionRows();
    WireClicks(interactable_);
    SetMode(kMainList);
}

void CommandListPanel::BuildCommandRows() {
    CommandListLayout* parts = layout.get();
    for (const ItemCommand& command : kCommands) {
        // Only a missing layout falls back to this object. A layout whose group is null leaves
        // parent null, and then a row can come only from placedRows.
        eng::GameObject* parent = parts == nullptr  ? gameObject()
                                  : command.id == 2 ? parts->command2Group.get()
                                                    : parts->mainGroup.get();
        // The position counts the rows made so far, not the commands visited, so a command without
        // a row leaves no gap. With every row made, ids 1, 3 and 2 sit at positions 0, 1 and 2.
        const std::size_t position = rows_.size();
        CommandRowView* row = position < placedRows.size() ? placedRows[position].get() : nullptr;
        if (row == nullptr && commandRowPrefab.get() != nullptr && parent != nullptr)
            row =
                eng::Instantiate(commandRowPrefab.get(), parent->transform())->GetComponent<CommandRowView>();
        if (row == nullptr)
            continue;
        row->SetData(std::make_shared<CommandEntry>(CommandEntry{command.id, Message(command.captionPlace)}));
        row->click.index = static_cast<std::int32_t>(rows_.size());
        rows_.emplace_back(row);
    }
    // The panel makes its main cursor on the first row when the prefab placed none.
    if (!mainCursor && !rows_.empty() && rows_.front())
        mainCursor = MenuCursor::Create(rows_.front()->anchorA.get(), false);
}

void CommandListPanel::BuildOptionRows() {
    CommandListLayout* parts = layout.get();
    eng::GameObject* parent =
        parts != nullptr && parts->subListGroup.get() != nullptr ? parts->subListGroup.get() : gameObject();
    const bool reading = ConfigManager::Instance().GetLanguageId() == kLanguageOfReading;
    for (std::int32_t option = kFirstSortKind; option <= kLastSortKind; ++option) {
        // In language 1 this gives the kinds 1, 3, 4, 5 and 6, in the others 1, 3, 4 and 5. With
        // every entry made, position 1 holds kind 3, so the kind has to be read from the entry's
        // value.
        if (option == 0 || option == 2 || (option == kLanguageOnlyOption && !reading))
            continue;
        const std::size_t position = options_.size();
        ValueListEntry* entry = position < placedOptions.size() ? placedOptions[position].get() : nullptr;
        if (entry == nullptr && optionRowPrefab.get() != nullptr)
            entry =
                eng::Instantiate(optionRowPrefab.get(), parent->transform())->GetComponent<ValueListEntry>();
        if (entry == nullptr)
            continue;
        entry->Reset();
        entry->SetText(OptionCaption(option));
        entry->set_value(option);
        entry->SetEnabled(true);
        options_.emplace_back(entry);
    }
    if (!subCursor && !options_.empty() && options_.front())
        subCursor = MenuCursor::Create(options_.front()->anchor(), false);
}

void CommandListPanel::WireClicks(bool on) {
    for (const auto& ref : rows_)
        if (CommandRowView* row = ref.get()) {
            // The index is captured by value, so a handler keeps its row's position. Turning
            // clicks off removes the handlers, and turning them on installs new ones.
            const std::int32_t index = row->click.index;
            row->click.onClick = on ? std::function<void()>([this, index] { ClickCommand(index); }) : nullptr;
        }
}

void CommandListPanel::SetInteractable(bool interactable) {
    // Stored so that a later Initialize wires the clicks the same way. Only pointer input is
    // affected; Tick does not read this flag.
    interactable_ = interactable;
    // The labels stop taking pointer hits too, so a click falls through to nothing.
    for (const auto& ref : rows_)
        if (CommandRowView* row = ref.get(); row != nullptr && row->label)
            row->label->set_raycastTarget(interactable);
    WireClicks(interactable);
}

CommandRowView* CommandListPanel::RowAt(std::int32_t index) const {
    return index >= 0 && index < static_cast<std::int32_t>(rows_.size())
               ? rows_[static_cast<std::size_t>(index)].get()
               : nullptr;
}

ValueListEntry* CommandListPanel::OptionAt(std::int32_t index) const {
    return index >= 0 && index < static_cast<std::int32_t>(options_.size())
               ? options_[static_cast<std::size_t>(index)].get()
               : nullptr;
}

void CommandListPanel::ShowDescription(const std::string& text) {
    UiExtensions::SetTextSafe(description.get(), text);
    if (InfoTextPanel* window = descriptionWindow.get())
        window->SetText(text, false, true);
}

void CommandListPanel::MoveCursorToCommand() {
    MenuCursor* cursor = mainCursor.get();
    CommandRowView* row = RowAt(mainIndex_);
    if (cursor == nullptr || row == nullptr)
        return;
    // A parked cursor is dimmed and rests on anchorB, or on anchorA when the row has no second
    // anchor. mainIndex_ and parked_ are read here, so they must be set before the call.
    cursor->SetDimmed(parked_);
    eng::GameObject* anchor = parked_ && row->anchorB ? row->anchorB.get() : row->anchorA.get();
    if (anchor == nullptr)
        return;
    if (cursor->constraint)
        cursor->Follow(anchor);
    cursor->AttachTo(anchor, false);
}

void CommandListPanel::MoveCursorToOption() {
    MenuCursor* cursor = subCursor.get();
    ValueListEntry* option = OptionAt(subIndex_);
    eng::GameObject* anchor = option != nullptr ? option->anchor() : nullptr;
    if (cursor == nullptr || anchor == nullptr)
        return;
    if (cursor->constraint)
        cursor->Follow(anchor);
    cursor->AttachTo(anchor, false);
}

void CommandListPanel::PublishGuide(bool subList) {
    if (!onGuide)
        return;
    // The two guides differ only in the movement slots: 5 and 6 for the sub list, 7 and 8 for the
    // main list, matching what UpdateSub and UpdateMain read.
    const std::vector<MessageRequest> requests{
        subList ? Guide(MessageKeys::GuideSelect, {&Slot(5), &Slot(6)})
                : Guide(MessageKeys::GuideSelect, {&Slot(7), &Slot(8)}),
        Guide(MessageKeys::GuideDecide, {&Slot(1)}), Guide(MessageKeys::Back, {&Slot(2)}),
        Guide(MessageKeys::GuideClose, {&Slot(3)})};
    onGuide(requests);
}

void CommandListPanel::SetMode(int mode) {
    CommandListLayout* parts = layout.get();
    if (mode == kSubList) {
        PublishGuide(true);
        if (parts != nullptr) {
            parts->SetWindowVisible(true);
            parts->SetFrameVisible(true);
            parts->ShowSubListGroup();
        }
        subIndex_ = 0;
        HighlightOption();
        ValueListEntry* first = OptionAt(0);
        ShowDescription(first != nullptr ? OptionDescription(first->value()) : std::string());
        // Parks the main cursor on command 2's row, which also sets mainIndex_; DecideOption later
        // relies on it to find the row.
        Select(2, true);
    } else {
        PublishGuide(false);
        // Command 0 matches no row, so this clears the highlight and the parking but leaves
        // mainIndex_ alone. After the sub list, the cursor stays on the row it was parked on.
        Select(0, false);
        if (parts != nullptr) {
            parts->SetWindowVisible(false);
            UiExtensions::SetObjectActive(parts->subListGroup.get(), false);
            parts->SetFrameVisible(false);
        }
        ShowDescription("");
        if (InfoTextPanel* window = descriptionWindow.get())
            window->SetEmptyMarkerVisible(true);
        RefreshCommand2();
    }
    if (mode == kSubList)
        if (InfoTextPanel* window = descriptionWindow.get())
            window->SetEmptyMarkerVisible(false);
    mode_ = mode;
}

void CommandListPanel::Select(std::int32_t command, bool parked) {
    for (const auto& ref : rows_)
        if (CommandRowView* row = ref.get(); row != nullptr && row->selected())
            row->SetSelected(false);
    // The first row whose entry has the id, or -1. Select(2, true) with all three rows made gives
    // position 2, highlights that row and sets mainIndex_ to 2.
    std::int32_t position = -1;
    for (std::size_t i = 0; i < rows_.size() && position < 0; ++i)
        if (rows_[i].get() != nullptr && rows_[i]->entry() != nullptr && rows_[i]->entry()->id == command)
            position = static_cast<std::int32_t>(i);
    if (CommandRowView* row = RowAt(position); row != nullptr && row->selected() != parked)
        row->SetSelected(parked);
    if (command != 0)
        mainIndex_ = position < 0 ? 0 : position;
    parked_ = parked;
    MoveCursorToCommand();
}

void CommandListPanel::RefreshCommand2() {
    // The state is taken when called, so it has to be renewed after the items change;
    // HighlightCommand also renews it on every main-list tick while the cursor is on command 2.
    for (const auto& ref : rows_)
        if (CommandRowView* row = ref.get();
            row != nullptr && row->entry() != nullptr && row->entry()->id == 2)
            row->SetEnabled(HasSortableItems());
}

void CommandListPanel::RefreshCaptions() {
    // Reads the captions from the message table again, by command id. This also replaces the sort
    // name that DecideOption puts on the command row.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (CommandRowView* row = rows_[i].get(); row != nullptr && row->entry() != nullptr)
            for (const ItemCommand& command : kCommands)
                if (command.id == row->entry()->id)
                    row->SetText(Message(command.captionPlace));
}

void CommandListPanel::ResetCursors() {
    // Cursor memory applies to the command only; the option index goes back to 0 either way.
    // parked_ is cleared before MoveCursorToCommand reads it, so the cursor returns undimmed to
    // anchorA.
    if (!ConfigManager::Instance().IsCursorMemoryOn())
        mainIndex_ = 0;
    parked_ = false;
    subIndex_ = 0;
    MoveCursorToCommand();
    HighlightOption();
}

void CommandListPanel::HighlightCommand() {
    for (const auto& ref : rows_)
        if (CommandRowView* row = ref.get(); row != nullptr && row->selected())
            row->SetSelected(false);
    CommandRowView* row = RowAt(mainIndex_);
    if (row == nullptr)
        return;
    row->SetSelected(true);
    if (row->entry() != nullptr && row->entry()->id == 2)
        row->SetEnabled(HasSortableItems());
}

void CommandListPanel::HighlightOption() {
    for (const auto& ref : options_)
        if (ValueListEntry* option = ref.get())
            option->SetSelected(false);
    if (ValueListEntry* option = OptionAt(subIndex_))
        option->SetSelected(true);
    MoveCursorToOption();
}

void CommandListPanel::Tick() {
    if (mode_ == kMainList)
        UpdateMain();
    else if (mode_ == kSubList)
        UpdateSub();
}

void CommandListPanel::UpdateMain() {
    HighlightCommand();
    const bool fresh = Pressed(7) || Pressed(8);
    // A fresh press restarts the timer and passes a start of 0, so the first step comes without
    // the initial delay; a held key goes on with the timer's own intervals.
    if (fresh)
        repeatTimer_.Reset();
    const std::int32_t count = static_cast<std::int32_t>(rows_.size());
    repeatTimer_.Tick(
        [this, count] {
            // With no rows the wrap would give -1. With three rows, slot 7 at index 0 goes to 2
            // and slot 8 at index 2 goes to 0, whether freshly pressed or held.
            if (count == 0)
                return;
            if (Held(7))
                mainIndex_ = mainIndex_ > 0 ? mainIndex_ - 1 : count - 1;
            else if (Held(8))
                mainIndex_ = mainIndex_ < count - 1 ? mainIndex_ + 1 : 0;
            else
                return;
            MoveCursorToCommand();
            PlaySe(kMoveSound);
        },
        fresh ? 0.0f : RepeatTimer::kStartInterval, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    // Checked after the move, so a decide in the same tick acts on the row just reached, and it
    // wins over cancel.
    if (Pressed(1)) {
        Decide();
        return;
    }
    if (Pressed(2)) {
        if (onCancel)
            onCancel();
        PlaySe(kCancelSound);
    }
}

void CommandListPanel::UpdateSub() {
    const bool fresh = Pressed(5) || Pressed(6);
    if (fresh)
        repeatTimer_.Reset();
    const std::int32_t count = static_cast<std::int32_t>(options_.size());
    repeatTimer_.Tick(
        [this, count] {
            if (count == 0)
                return;
            // Only the first step of a press wraps; a held key stops at the ends.
            const bool wrap = repeatTimer_.shrink() == 0.0f;
            // With four options and subIndex_ at 3, a fresh press of slot 6 wraps to 0, while a
            // held key stays at 3.
            if (Held(5))
                subIndex_ = subIndex_ > 0 ? subIndex_ - 1 : (wrap ? count - 1 : 0);
            else if (Held(6))
                subIndex_ = subIndex_ < count - 1 ? subIndex_ + 1 : (wrap ? 0 : count - 1);
            else
                return;
            HighlightOption();
            ValueListEntry* option = OptionAt(subIndex_);
            ShowDescription(option != nullptr ? OptionDescription(option->value()) : std::string());
            PlaySe(kMoveSound);
        },
        fresh ? 0.0f : RepeatTimer::kStartInterval, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    if (Pressed(1)) {
        ShowDescription("");
        DecideOption();
        PlaySe(kMoveSound);
    } else if (Pressed(2)) {
        SetMode(kMainList);
        PlaySe(kCancelSound);
    }
}

void CommandListPanel::Decide() {
    CommandRowView* row = RowAt(mainIndex_);
    if (row == nullptr || row->entry() == nullptr)
        return;
    const std::int32_t command = row->entry()->id;
    // Command 2 reports nothing yet; it only opens the sub list, and onDecide follows from
    // DecideOption. The items are checked again here, not read from the row's enabled state, which
    // may be older.
    if (command == 2) {
        if (!HasSortableItems()) {
            PlaySe(kRefuseSound);
            return;
        }
        PlaySe(kMoveSound);
        SetMode(kSubList);
        return;
    }
    PlaySe(kMoveSound);
    if (onDecide)
        onDecide(command, 0);
}

void CommandListPanel::DecideOption() {
    // Back to the main list before the callback, so onDecide finds the panel in that mode and may
    // change it. Leaving the sub list keeps mainIndex_ and subIndex_: with all rows made and
    // subIndex_ at 1, the report is command 2 with kind 3.
    SetMode(kMainList);
    CommandRowView* row = RowAt(mainIndex_);
    ValueListEntry* option = OptionAt(subIndex_);
    if (row == nullptr || row->entry() == nullptr || option == nullptr)
        return;
    // Command 2's row now carries the chosen sort's caption until RefreshCaptions puts its own
    // back.
    row->SetText(option->caption());
    if (onDecide)
        onDecide(row->entry()->id, option->value());
}

void CommandListPanel::ClickCommand(std::int32_t index) {
    // A click on the command under the cursor decides it; on another row it only moves the cursor,
    // and the next main-list tick moves the highlight.
    if (index == mainIndex_) {
        Decide();
        return;
    }
    PlaySe(kMoveSound);
    mainIndex_ = index;
    MoveCursorToCommand();
}

void CommandListPanel::ClickOption(std::int32_t index) {
    // The same two steps as for commands, but the highlight is set at once, since UpdateSub renews
    // it only on a move.
    if (index == subIndex_) {
        ShowDescription("");
        DecideOption();
        PlaySe(kMoveSound);
    } else {
        PlaySe(kMoveSound);
        subIndex_ = index;
        HighlightOption();
    }
    ValueListEntry* option = OptionAt(index);
    ShowDescription(option != nullptr ? OptionDescription(option->value()) : std::string());
}

}  // namespace game::owned

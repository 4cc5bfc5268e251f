/*
 * Builds the two label texts, shows the body and watches for the closing input. SetContent only
 * requests the shown state; Tick reads the input against the current state, then takes over the
 * requested one, and tells the window when the player dismisses the text.
 */
#include "game/ui/managers/RecordTextWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ContentRecord.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/RecordTextWindow.h"

namespace game {

namespace {

bool DecideOrCancel() {
    if (!InputManager::HasInstance())
        return false;
    InputManager& input = *InputManager::Instance();
    return input.IsInput(InputAction::Decide) || input.IsInput(InputAction::Cancel);
}

std::string NameOf(const ContentRecord& content) {
    const std::string& key = content.GetNameKey();
    // Without a message table the raw key stands in for the name.
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : key;
}

}  // namespace

eng::Routine RecordTextWidget::StartRoutine() {
    Close();
    co_return;
}

void RecordTextWidget::SetContent(const std::string& text,
                                  const std::vector<GameRules::RelatedEntry>& entries) {
    std::string lines;
    for (const GameRules::RelatedEntry& entry : entries) {
        if (entry.content == nullptr)
            continue;
        // The break goes before a name, not after it, so skipped entries leave no blank line: A,
        // an entry without content, then B gives two lines.
        if (!lines.empty())
            lines += '\n';
        lines += NameOf(*entry.content);
    }
    UiExtensions::SetTextSafe(textLabel.get(), text);
    UiExtensions::SetTextSafe(entriesLabel.get(), lines);
    UiExtensions::SetObjectActive(body.get(), true);
    requested_ = kShown;
}

void RecordTextWidget::Tick() {
    // After a Close, the first Tick following SetContent still finds the closed state, so a press
    // in that frame cannot dismiss the new text. Once dismissed, the state is no longer shown and
    // MarkDone is not called again.
    if (state_ == kShown && DecideOrCancel()) {
        requested_ = kDismissed;
        if (RecordTextWindow::HasInstance())
            RecordTextWindow::Instance()->MarkDone();
    }
    state_ = requested_;
}

void RecordTextWidget::Close() {
    UiExtensions::SetTextSafe(textLabel.get(), "");
    UiExtensions::SetTextSafe(entriesLabel.get(), "");
    UiExtensions::SetObjectActive(body.get(), false);
    state_ = kClosed;
    // Reset together with the state, or the next Tick would bring an old request back.
    requested_ = kClosed;
}

}  // namespace game

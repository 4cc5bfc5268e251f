#include "game/ui/debug/DebugMenuPage.h"

#include <fmt/core.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/ui/debug/DebugCharacterEditor.h"
#include "game/ui/debug/DebugListPanel.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

std::string DebugCommandEntry::Describe(std::int32_t code) {
    std::int32_t kindA = 0;
    std::int32_t kindB = 0;
    const std::int32_t indexA = DebugCommandPageA::Decode(code, kindA);
    const std::int32_t indexB = DebugCommandPageB::Decode(code, kindB);
    return fmt::format("{}: kind {}, index {}; {}: kind {}, index {}", DebugCommandPageA::kTitle, kindA,
                       indexA, DebugCommandPageB::kTitle, kindB, indexB);
}

void DebugEditorEntry::Open() {
    if (!editor)
        return;
    UiExtensions::SetComponentActive(editor.get(), true);
    // A started editor reads the characters again (the party may have changed since); a new one does when
    // it starts.
    if (editor->HasStarted())
        editor->FillCharacterList();
    open_ = true;
}

void DebugEditorEntry::MoveUp() {
    if (editor)
        editor->MoveFocus(-1);
}

void DebugEditorEntry::MoveDown() {
    if (editor)
        editor->MoveFocus(1);
}

void DebugEditorEntry::MoveLeft() {
    if (editor)
        editor->StepFocused(-1);
}

void DebugEditorEntry::MoveRight() {
    if (editor)
        editor->StepFocused(1);
}

void DebugEditorEntry::Confirm() {
    if (editor)
        editor->ConfirmFocused();
}

void DebugEditorEntry::Cancel() {
    UiExtensions::SetComponentActive(editor.get(), false);
    open_ = false;
}

void DebugFourWayEntry::Open() {
    if (!panel)
        return;
    UiExtensions::SetComponentActive(panel.get(), true);
    if (DebugDirectionalList* list = panel->GetList()) {
        const std::int32_t index = list->cursor ? list->cursor->Index() : 0;
        if (index >= 0 && static_cast<std::size_t>(index) < list->entries.size())
            list->currentEntry = list->entries[static_cast<std::size_t>(index)];
    }
    open_ = true;
}

void DebugFourWayEntry::Step() {
    if (panel && panel->GetList() != nullptr)
        panel->GetList()->Update();
}

void DebugFourWayEntry::Confirm() {
    if (!panel || panel->GetList() == nullptr)
        return;
    const auto* command = dynamic_cast<const DebugCommandEntry*>(panel->GetList()->currentEntry.get());
    if (command != nullptr)
        UiExtensions::SetTextSafe(
            panel->GetResult(),
            fmt::format("Code {}: {}", command->code, DebugCommandEntry::Describe(command->code)));
}

void DebugFourWayEntry::Cancel() {
    UiExtensions::SetComponentActive(panel.get(), false);
    open_ = false;
}

void DebugResetEntry::Open() {
    if (page)
        page->AskReset();
}

void DebugMenuPage::Initialize() {
    if (!pageList)
        return;
    pageList->Setup();
}

void DebugMenuPage::SetShown(bool shown) {
    if (!pageList)
        return;
    if (shown) {
        if (pageList->GetCurrentEntry() == nullptr)
            pageList->Select(pageList->cursor ? pageList->cursor->Index() : 0);
        return;
    }
    // Hidden (another page, or the menu closed): the open entry and the question close with it, so that the
    // page does not come back holding the input.
    ClosePopup();
    pageList->childPanel = nullptr;
    if (DebugMenuEntry* entry = pageList->GetCurrentEntry(); entry != nullptr && entry->IsBusy())
        entry->Cancel();
}

bool DebugMenuPage::IsBusy() {
    return IsPopupOpen() || (pageList && pageList->IsBusy());
}

void DebugMenuPage::UpdatePage() {
    if (!pageList)
        return;
    SetShown(true);
    if (IsPopupOpen()) {
        UpdatePopup();
        // The question answered: the list takes the input again from the next frame on (the key that
        // answered must not open an entry as well).
        if (!IsPopupOpen())
            pageList->childPanel = nullptr;
        return;
    }
    pageList->childPanel = nullptr;
    pageList->Update();
}

void DebugMenuPage::AskReset() {
    const eng::Ref<DebugMenuPage> self(this);
    ShowChoicePopup(
        kResetQuestion, kResetCaption,
        [self] {
            if (!self || !self->pageList)
                return;
            self->pageList->ResetAllSaveSlots();
            ++self->resets_;
            eng::Debug::Log("The debug menu reset every save slot");
        },
        [] {});
    if (pageList)
        pageList->childPanel = popup();
}

}  // namespace game

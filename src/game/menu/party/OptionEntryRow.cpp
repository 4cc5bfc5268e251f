/*
 * Hands an entry's data and click action to the row view and keeps its own copy of the data and
 * highlight flag, so both can be read back without asking the view.
 */
#include "game/menu/party/OptionEntryRow.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/party/KindEntryRow.h"
#include "game/system/sound/AnimatorUtil.h"

namespace game {

void OptionEntryRow::Bind(std::function<void()> click) {
    KindEntryRow* parts = view.get();
    if (parts == nullptr)
        return;
    // The reset clears the view, so Bind has to come before SetData or the data shown is lost.
    parts->Reset();
    if (parts->button) {
        parts->button->onClick.RemoveAllListeners();
        // The listener owns the action, which therefore outlives this call.
        parts->button->onClick.AddListener([click = std::move(click)] {
            if (click)
                click();
        });
    }
}

void OptionEntryRow::SetData(const OwnedCharacter* character, const EntryWithValue& rowData) {
    data_ = rowData;
    if (KindEntryRow* parts = view.get())
        parts->SetData(character, rowData);
}

void OptionEntryRow::SetHighlighted(bool on) {
    highlighted_ = on;
    AnimatorUtil::SetBoolSafe(animator.get(), kHighlightParameter, on);
}

eng::GameObject* OptionEntryRow::Anchor() const {
    return view ? view->cursorAnchor.get() : nullptr;
}

}  // namespace game

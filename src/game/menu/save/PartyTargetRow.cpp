/*
 * Fills one row through its view and turns a button press into a call with the row's index. The
 * click action and the selected flag live in the row itself, so they are kept even without a view.
 * A reused row needs Clear first, because Show without a member leaves the condition display as it
 * was.
 */
#include "game/menu/save/PartyTargetRow.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/save/PartyTargetRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

void PartyTargetRow::Clear() {
    if (PartyTargetRowView* parts = view.get(); eng::Alive(parts)) {
        parts->Clear();
        if (ConditionDisplay* conditions = parts->conditionDisplay.get(); eng::Alive(conditions))
            conditions->Hide();
    }
    // The button's listener stays bound; with no action stored, a press does nothing.
    onClick_ = nullptr;
}

void PartyTargetRow::Show(const std::shared_ptr<OwnedCharacter>& member) {
    PartyTargetRowView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    parts->ShowLabel();
    UiExtensions::SetTextSafe(parts->nameLabel.get(), member != nullptr ? member->GetName() : std::string());
    if (ConditionDisplay* conditions = parts->conditionDisplay.get();
        eng::Alive(conditions) && member != nullptr)
        conditions->Show(*member, false);
}

void PartyTargetRow::SetClickAction(ClickAction action) {
    onClick_ = std::move(action);
    PartyTargetRowView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    // The listener checks this reference at each press instead of capturing a bare pointer, so a
    // row that is gone is skipped. Action and index are read at that moment, so later changes to
    // either take effect.
    const eng::Ref<PartyTargetRow> self(this);
    LabeledButton::BindClick(parts->button.get(), [self] {
        if (self && self->onClick_)
            self->onClick_(self->index);
    });
}

void PartyTargetRow::SetSelected(bool on) {
    selected_ = on;
    if (PartyTargetRowView* parts = view.get(); eng::Alive(parts) && eng::Alive(parts->animator.get()))
        parts->animator->SetBool(kSelected, on);
}

eng::GameObject* PartyTargetRow::Anchor() {
    if (PartyTargetRowView* parts = view.get(); eng::Alive(parts) && eng::Alive(parts->anchor.get()))
        return parts->anchor.get();
    return gameObject();
}

std::string PartyTargetRow::NameText() const {
    const PartyTargetRowView* parts = view.get();
    return eng::Alive(parts) && eng::Alive(parts->nameLabel.get()) ? parts->nameLabel->text() : std::string();
}

}  // namespace game

/*
 * Keeps one row's name label, condition display and click in step. Reset brings the row to an
 * empty, shown state and drops the handler; the owner then sets the index, the name text and a new
 * handler. The listener on the click target goes through Click, which reads the handler and the
 * index at the time of the click.
 */
#include "game/menu/lists/MemberNameRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/ConditionDisplay.h"

namespace game {

void MemberNameRow::Reset() {
    ClearAndShow();
    if (eng::Alive(conditions.get()))
        conditions->Hide();
    highlighted = false;
    onClick_ = nullptr;
}

void MemberNameRow::SetClickHandler(ClickHandler handler) {
    onClick_ = std::move(handler);
    // Listeners add up, so a second hook would run the handler twice per click. The flag outlives
    // Reset: a later handler replaces onClick_ and the old listener finds it.
    if (clickHooked_ || !eng::Alive(clickTarget.get()))
        return;
    clickHooked_ = true;
    const eng::Ref<MemberNameRow> self(this);
    clickTarget->onClick.AddListener([self] {
        if (self)
            self->Click();
    });
}

void MemberNameRow::Click() const {
    if (onClick_)
        onClick_(clickIndex);
}

void MemberNameRow::Clear() {
    eng::Text* label = nameLabel.get();
    if (!eng::Alive(label))
        return;
    UiExtensions::SetObjectActive(label->gameObject(), false);
    UiExtensions::SetGraphicColorSafe(label, UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetTextSafe(label, "");
}

void MemberNameRow::ClearAndShow() {
    Clear();
    ShowName();
}

void MemberNameRow::ShowName() {
    if (eng::Alive(nameLabel.get()))
        UiExtensions::SetObjectActive(nameLabel->gameObject(), true);
}

void MemberNameRow::SetHighlighted(bool flag) {
    highlighted = flag;
    UiExtensions::SetGraphicColorSafe(
        nameLabel.get(), UiColorTable::GetColor(flag ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

}  // namespace game

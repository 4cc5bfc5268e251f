/*
 * Binds one list row to an entry and turns its button click into a position for the owner. Reset
 * prepares the label and the button, SetData stores the entry and draws it, and OnClick later
 * reads the stored entry. The owner sets onClick to hear about clicks.
 */
#include "game/menu/party/TabRow.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

void TabRow::Reset() {
    Clear();
    if (eng::Button* target = button.get()) {
        target->onClick.RemoveAllListeners();
        // The handler carries a Ref to the row and tests it at click time before calling OnClick.
        target->onClick.AddListener([self = eng::Ref<TabRow>(this)] {
            if (self)
                self->OnClick();
        });
    }
}

void TabRow::Clear() {
    IconLabelView* view = labelView.get();
    if (view == nullptr)
        return;
    view->Clear();
    UiExtensions::SetTextSafe(view->label.get(), "");
    view->SetColor(UiColorTable::Get(UiColorTable::kNormalText));
}

void TabRow::SetData(const EquipEntry& datum) {
    // Stored before the name is looked at, so a nameless entry still reports its position when
    // clicked.
    data_ = datum;
    IconLabelView* view = labelView.get();
    eng::Text* text = view != nullptr ? view->label.get() : nullptr;
    if (datum.nameKey.empty()) {
        UiExtensions::SetObjectActive(markObject.get(), false);
        UiExtensions::SetTextSafe(text, "");
        UiExtensions::SetComponentActive(text, false);
    } else {
        UiExtensions::SetObjectActive(markObject.get(), datum.carried);
        UiExtensions::SetComponentActive(text, true);
        // Without a message table the label is active but empty.
        UiExtensions::SetTextSafe(
            text, MessageTable::HasInstance() ? MessageTable::Instance()->Get(datum.nameKey, true) : "");
    }
    if (eng::Image* icon = view != nullptr ? view->icon.get() : nullptr)
        icon->set_enabled(datum.kind4Detail != nullptr || datum.kind7Detail != nullptr);
}

void TabRow::SetHighlight(bool on) {
    AnimatorUtil::SetBoolSafe(animator.get(), kHighlight, on);
}

void TabRow::OnClick() {
    // Before the first SetData there is no position to report, so the click is dropped.
    if (onClick && data_)
        onClick(data_->position);
}

eng::GameObject* TabRow::GetCursorAnchor() const {
    const IconLabelView* view = labelView.get();
    return view != nullptr && view->label ? view->label->gameObject() : nullptr;
}

eng::GameObject* TabRow::GetSecondCursorAnchor() const {
    return button ? button->gameObject() : nullptr;
}

}  // namespace game

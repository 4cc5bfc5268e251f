/*
 * Opens and closes the drop-down's list and turns a row click into a selection. Show copies the
 * template and makes one row per option, giving each its owner and index; a clicked row uses these
 * to set the value and hide the list.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

void DropdownItem::OnPointerClick(const PointerEventData& event) {
    if (event.button != PointerEventData::InputButton::Left)
        return;
    if (Dropdown* dropdown = owner_.get()) {
        // Selecting comes first, so onValueChanged handlers run while the list is still open.
        dropdown->set_value(index_);
        dropdown->Hide();
    }
}

void Dropdown::Show() {
    // Set even without a template, so clicks still toggle the state.
    shown_ = true;
    if (list_ || !listTemplate)
        return;
    GameObject* copy = Instantiate(listTemplate->gameObject(), transform());
    copy->set_name(kListName);
    copy->SetActive(true);
    list_ = copy;
    // The search includes inactive objects, so the item template may be inactive.
    DropdownItem* item = copy->GetComponentInChildren<DropdownItem>(true);
    if (item == nullptr)
        return;
    GameObject* row = item->gameObject();
    const auto* rect = dynamic_cast<const RectTransform*>(row->transform());
    const float height = rect != nullptr ? rect->rect().height : 0.0f;
    const Vector3 start = row->transform()->localPosition();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject* made = Instantiate(row, row->transform()->parent());
        made->set_name("Item " + std::to_string(i) + ": " + options_[i]);
        // With a start y of -10 and a height of 20, the rows stand at -10, -30 and -50.
        made->transform()->set_localPosition({start.x, start.y - height * static_cast<float>(i), start.z});
        auto* option = made->GetComponent<DropdownItem>();
        option->owner_ = this;
        option->index_ = static_cast<int>(i);
        if (option->label)
            option->label->set_text(options_[i]);
        made->SetActive(true);
    }
    row->SetActive(false);
}

void Dropdown::Hide() {
    shown_ = false;
    if (GameObject* open = list_.get())
        Object::Destroy(open);
    // Show makes no new copy while this reference holds, so it is cleared for the next opening.
    list_ = nullptr;
}

void Dropdown::OnPointerClick(const PointerEventData& event) {
    if (event.button != PointerEventData::InputButton::Left || !IsInteractable())
        return;
    if (shown_)
        Hide();
    else
        Show();
}

}  // namespace eng

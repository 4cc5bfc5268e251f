#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Dropdown::Show() {
    shown_ = true;
    if (list_ || !listTemplate)
        return;
    GameObject* copy = Instantiate(listTemplate->gameObject(), transform());
    copy->set_name(kListName);
    copy->SetActive(true);
    list_ = copy;
}

void Dropdown::Hide() {
    shown_ = false;
    if (GameObject* open = list_.get())
        Object::Destroy(open);
    list_ = nullptr;
}

}  // namespace eng

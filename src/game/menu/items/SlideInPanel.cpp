#include "game/menu/items/SlideInPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MenuPartMaker.h"

namespace game::items {

void SlideInPanel::Init(std::function<void(bool)> onOpen, std::function<void(std::int32_t)> onChoice) {
    UiExtensions::SetObjectActive(optionTemplate.get(), false);
    onOpen_ = std::move(onOpen);
    onChoice_ = std::move(onChoice);
    if (opener) {
        opener->onClick.RemoveAllListeners();
        opener->onClick.AddListener([this] { Toggle(); });
    }
    if (movingPart && !stored_) {
        storedPosition_ = movingPart->transform()->localPosition();
        storedRotation_ = movingPart->transform()->localRotation();
        stored_ = true;
    }
    ResetPosition();
}

void SlideInPanel::AddOption(std::int32_t value, const std::string& label) {
    eng::GameObject* made =
        MenuPartMaker::Instance().Make(kOptionKey, listParent ? listParent.get() : gameObject());
    if (made == nullptr)
        return;
    Option option{value, made, made->GetComponentInChildren<eng::Button>(true)};
    UiExtensions::SetTextSafe(made->GetComponentInChildren<eng::Text>(true), label);
    if (option.button)
        option.button->onClick.AddListener([this, value] {
            if (onChoice_)
                onChoice_(value);
        });
    UiExtensions::SetObjectActive(made, true);
    options_.push_back(std::move(option));
}

void SlideInPanel::Open() {
    if (movingPart && stored_)
        movingPart->transform()->set_localRotation(storedRotation_);
    for (const eng::Ref<eng::GameObject>& part : subParts)
        UiExtensions::SetObjectActive(part.get(), true);
    UiExtensions::SetObjectActive(blocker.get(), true);
    if (animator)
        animator->SetTrigger(kOpenTrigger);
    shown_ = true;
    if (onOpen_)
        onOpen_(true);
}

void SlideInPanel::Toggle() {
    if (!shown_) {
        Open();
        return;
    }
    ResetPosition();
    if (onOpen_)
        onOpen_(false);
}

void SlideInPanel::ResetPosition() {
    if (movingPart && stored_)
        movingPart->transform()->set_localPosition(storedPosition_);
    for (const eng::Ref<eng::GameObject>& part : subParts)
        UiExtensions::SetObjectActive(part.get(), false);
    UiExtensions::SetObjectActive(blocker.get(), false);
    shown_ = false;
}

void SlideInPanel::SetLabel(const std::string& text) {
    UiExtensions::SetTextSafe(openerLabel.get(), text);
}

void SlideInPanel::SetOpenerInteractable(bool on) {
    if (opener)
        opener->set_interactable(on);
}

bool SlideInPanel::IsOpenerInteractable() const {
    return opener && opener->interactable();
}

}  // namespace game::items

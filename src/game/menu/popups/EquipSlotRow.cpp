/*
 * Connects one slot line's data to its view: the setters pass through to EquipSlotRowView or its
 * button's animator, and a click travels back through the callback given to Setup. The three
 * public ids are only carried here; the comparison row writes them and the target list reads them.
 */
#include "game/menu/popups/EquipSlotRow.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/menu/popups/AnimatedButton.h"
#include "game/menu/popups/EquipSlotRowView.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/system/sound/SoundManager.h"

namespace game::popups {

// Silent while no sound manager exists. Being virtual, it lets a subclass replace the sound.
void EquipSlotRow::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// Adds a listener without removing earlier ones, so call it once per row. The view is cleared even
// when it has no button to wire.
void EquipSlotRow::Setup(std::function<void(EquipSlotRow&)> onClicked) {
    EquipSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    parts->Clear();
    if (!parts->button || !parts->button->button)
        return;
    // The listener holds a reference that it tests on each click, instead of a bare this pointer,
    // so a click after the row is gone does nothing.
    eng::Ref<EquipSlotRow> self(this);
    parts->button->button->onClick.AddListener([self, onClicked = std::move(onClicked)] {
        if (!self)
            return;
        self->PlaySe(kClickSound);
        if (onClicked)
            onClicked(*self);
    });
}

void EquipSlotRow::SetInteractable(bool on) {
    EquipSlotRowView* parts = view.get();
    if (parts == nullptr || !parts->button || !parts->button->button)
        return;
    eng::Button* button = parts->button->button.get();
    button->set_interactable(on);
    // A slot that can no longer be chosen does not keep the selection.
    if (!on && eng::EventSystem::currentSelectedGameObject() == button->gameObject())
        eng::EventSystem::SetSelectedGameObject(nullptr);
}

void EquipSlotRow::SetSelected(bool on) {
    if (EquipSlotRowView* parts = view.get(); parts != nullptr && parts->button)
        AnimatorUtil::SetBoolSafe(parts->button->animator.get(), kSelectedParameter, on);
}

void EquipSlotRow::SetSecondFlag(bool on) {
    if (EquipSlotRowView* parts = view.get(); parts != nullptr && parts->button)
        AnimatorUtil::SetBoolSafe(parts->button->animator.get(), kSecondParameter, on);
}

void EquipSlotRow::SetText(const std::string& text) {
    if (EquipSlotRowView* parts = view.get())
        parts->SetText(text);
}

void EquipSlotRow::SetIcon(eng::Sprite* sprite) {
    if (EquipSlotRowView* parts = view.get())
        parts->SetIcon(sprite);
}

void EquipSlotRow::SetColor(std::uint32_t packedColour) {
    if (EquipSlotRowView* parts = view.get())
        parts->SetColor(packedColour);
}

// Tints the icon alone, while SetColor hands the colour to the whole icon label.
void EquipSlotRow::SetIconColor(std::uint32_t packedColour) {
    if (EquipSlotRowView* parts = view.get())
        parts->SetGraphicColor(packedColour);
}

// A null result tells EquipTargetList::Select to leave the cursor attached where it was.
eng::GameObject* EquipSlotRow::CursorAnchor() const {
    const EquipSlotRowView* parts = view.get();
    return parts != nullptr && parts->button ? parts->button->gameObject() : nullptr;
}

}  // namespace game::popups

/*
 * Turns the presses and releases of a touch area into sprite swaps, callbacks and a grey or white
 * tint. Bind stores the callbacks and Hook registers the listeners, so touchSource must be set by
 * then; the image and sprites are read only when an event or tint call needs them.
 */
#include "game/ui/widgets/SpriteSwapButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/ViewHolder.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void SpriteSwapButton::Bind(Callback press, Callback release) {
    onPress = std::move(press);
    onRelease = std::move(release);
    Hook();
}

void SpriteSwapButton::Hook() {
    eng::Ref<TouchArea> area = touchSource->gameObject()->GetComponent<TouchArea>();
    eng::Ref<SpriteSwapButton> self = this;
    // Each listener tests its reference to the button at every call and does nothing once that is
    // empty.
    area->AddPressListener([self] {
        if (self)
            self->OnPress();
    });
    area->AddReleaseListener([self] {
        if (self)
            self->OnRelease();
    });
    area->AddPressFilter([self](TouchArea& source, TouchArea::PressEvent& event) {
        if (self)
            self->OnData(source, event);
    });
}

void SpriteSwapButton::OnPress() {
    // A refused press leaves the sprite alone and skips the callback.
    if (!enabled) {
        SoundManager::Instance()->PlaySe(CommonSe::Error);
        return;
    }
    image->set_sprite(pressedSprite.get());
    if (onPress)
        onPress();
}

void SpriteSwapButton::OnRelease() {
    // The enabled flag is not consulted, so a button disabled while held still gets its normal
    // sprite back.
    image->set_sprite(normalSprite.get());
    if (onRelease)
        onRelease();
}

void SpriteSwapButton::OnData(TouchArea& /*area*/, TouchArea::PressEvent& event) {
    eng::Ref<ViewHolder> view = touchSource->gameObject()->GetComponent<ViewHolder>();
    event.first = view->GetData();
}

void SpriteSwapButton::SetEnabled(bool value) {
    enabled = value;
    Tint(!value);
}

void SpriteSwapButton::ShowInverted(bool inverted) {
    Tint(inverted);
}

// SetEnabled and ShowInverted write the same colours, so the later call wins: ShowInverted(false)
// turns a disabled button white.
void SpriteSwapButton::Tint(bool grey) {
    const eng::Color color = grey ? eng::Color{0.5f, 0.5f, 0.5f, 1.0f} : eng::Color{1.0f, 1.0f, 1.0f, 1.0f};
    image->set_color(color);
    secondGraphic->set_color(color);
}

}  // namespace game

/*
 * Keeps HUD windows in step with what they are told: a base that toggles its object, a two-sprite
 * window that reports its state, and one that mirrors another object through event handlers.
 */
#include "game/ui/managers/HudWindow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/ui/managers/IHudEventSource.h"

namespace game {

void HudWindow::SetShown(bool on) {
    if (gameObject()->activeSelf() != on)
        gameObject()->SetActive(on);
}

bool HudWindow::IsShown() const {
    return gameObject()->activeSelf();
}

// The state is stored before the callbacks run, so one that calls GetState already reads the new
// value.
void CallbackWindow::SetState(std::int32_t newState) {
    state = newState != 0;
    if (image)
        image->set_sprite(state ? onSprite.get() : offSprite.get());
    // A callback may add another; the loop reads the list by position.
    for (std::size_t i = 0; i < callbacks.size(); ++i)
        if (callbacks[i])
            callbacks[i](state);
}

// Sprite and flip are stored even without an image. Taking the absolute value first makes repeated
// calls harmless: an x scale of -2 becomes 2 unflipped and stays -2 flipped.
void ModeWindow::SetSprite(eng::Sprite* newSprite, bool flip) {
    sprite = newSprite;
    flipped = flip;
    if (!image)
        return;
    image->set_sprite(newSprite);
    eng::Vector3 scale = image->transform()->localScale();
    scale.x = flip ? -std::abs(scale.x) : std::abs(scale.x);
    image->transform()->set_localScale(scale);
}

void ModeWindow::Register(IHudEventSource& source) {
    eng::Ref<ModeWindow> self = this;
    // The sprite and flip events each carry half of the look, so each handler passes the stored
    // other half back to SetSprite.
    source.AddSpriteChangedHandler([self](eng::Sprite* changed) {
        if (self)
            self->SetSprite(changed, self->flipped);
    });
    source.AddFlipChangedHandler([self](bool flip) {
        if (self)
            self->SetSprite(self->sprite.get(), flip);
    });
    source.AddShownHandler([self] {
        if (self)
            self->SetShown(true);
    });
    source.AddHiddenHandler([self] {
        if (self)
            self->SetShown(false);
    });
    source.AddReleasedHandler([self] {
        if (self)
            self->SetSprite(nullptr, false);
    });
}

}  // namespace game

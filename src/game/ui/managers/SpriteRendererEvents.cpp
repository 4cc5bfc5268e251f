/*
 * Detects changes by polling: Watch records the renderer's present look without raising anything,
 * and Poll compares against that record. Each new value is stored before its handlers run, so a
 * handler that polls again does not get the same change twice. Changes undone between two polls go
 * unreported.
 */
#include "game/ui/managers/SpriteRendererEvents.h"

#include <utility>

#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

// Calls the handlers in the order they were added. Empty ones are skipped, since calling an empty
// std::function throws.
template <class Handlers, class... Args>
void Raise(const Handlers& handlers, Args... args) {
    // A handler may add another; the loop reads the list by position.
    for (std::size_t i = 0; i < handlers.size(); ++i)
        if (handlers[i])
            handlers[i](args...);
}

}  // namespace

// Replaces any earlier watch. Null ends watching without telling the released handlers.
void SpriteRendererEvents::Watch(eng::SpriteRenderer* watched) {
    renderer_ = watched;
    watching_ = watched != nullptr;
    lastSprite_ = watched != nullptr ? watched->sprite() : nullptr;
    lastFlip_ = watched != nullptr && watched->flipX;
    lastShown_ = watched != nullptr && watched->isActiveAndEnabled();
}

void SpriteRendererEvents::Poll() {
    if (!watching_)
        return;
    eng::SpriteRenderer* watched = renderer_.get();
    // watching_ tells a renderer that has gone from one never set; clearing it first makes the
    // release event fire once.
    if (watched == nullptr) {
        watching_ = false;
        Raise(releasedHandlers_);
        return;
    }
    if (watched->sprite() != lastSprite_) {
        lastSprite_ = watched->sprite();
        Raise(spriteHandlers_, lastSprite_);
    }
    if (watched->flipX != lastFlip_) {
        lastFlip_ = watched->flipX;
        Raise(flipHandlers_, lastFlip_);
    }
    // Read after the sprite and flip handlers have run, so a change they make to it is reported in
    // this same poll.
    const bool shown = watched->isActiveAndEnabled();
    if (shown != lastShown_) {
        lastShown_ = shown;
        Raise(shown ? shownHandlers_ : hiddenHandlers_);
    }
}

void SpriteRendererEvents::AddSpriteChangedHandler(std::function<void(eng::Sprite*)> handler) {
    spriteHandlers_.push_back(std::move(handler));
}

void SpriteRendererEvents::AddFlipChangedHandler(std::function<void(bool)> handler) {
    flipHandlers_.push_back(std::move(handler));
}

void SpriteRendererEvents::AddShownHandler(std::function<void()> handler) {
    shownHandlers_.push_back(std::move(handler));
}

void SpriteRendererEvents::AddHiddenHandler(std::function<void()> handler) {
    hiddenHandlers_.push_back(std::move(handler));
}

void SpriteRendererEvents::AddReleasedHandler(std::function<void()> handler) {
    releasedHandlers_.push_back(std::move(handler));
}

}  // namespace game

#pragma once

#include <functional>

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace game {

// What a HUD window that mirrors an object's look listens to: the object's sprite and horizontal flip as they
// change, its being shown and hidden, and its renderer going away; and the renderer it reports now (null
// when it has none).
class IHudEventSource {
public:
    virtual ~IHudEventSource() = default;

    virtual void AddSpriteChangedHandler(std::function<void(eng::Sprite*)> handler) = 0;
    virtual void AddFlipChangedHandler(std::function<void(bool)> handler) = 0;
    virtual void AddShownHandler(std::function<void()> handler) = 0;
    virtual void AddHiddenHandler(std::function<void()> handler) = 0;
    virtual void AddReleasedHandler(std::function<void()> handler) = 0;
    virtual eng::SpriteRenderer* GetReportedRenderer() const = 0;
};

}  // namespace game

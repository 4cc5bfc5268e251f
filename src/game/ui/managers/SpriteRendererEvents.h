#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/IHudEventSource.h"

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace game {

// Raises the look events of one sprite renderer for the HUD windows that mirror it: each frame it compares
// the renderer's sprite, flip and shown state (enabled and active) with the last frame's and tells the
// handlers of what changed, and tells the released handlers once when the renderer goes away. Main thread
// only.
class SpriteRendererEvents : public eng::MonoBehaviour, public IHudEventSource {
public:
    void Watch(eng::SpriteRenderer* watched);
    // One comparison; the engine runs it every frame.
    void Poll();
    void Update() override { Poll(); }

    void AddSpriteChangedHandler(std::function<void(eng::Sprite*)> handler) override;
    void AddFlipChangedHandler(std::function<void(bool)> handler) override;
    void AddShownHandler(std::function<void()> handler) override;
    void AddHiddenHandler(std::function<void()> handler) override;
    void AddReleasedHandler(std::function<void()> handler) override;
    eng::SpriteRenderer* GetReportedRenderer() const override { return renderer_.get(); }

    std::string TypeName() const override { return "SpriteRendererEvents"; }

private:
    eng::Ref<eng::SpriteRenderer> renderer_;
    bool watching_ = false;
    eng::Sprite* lastSprite_ = nullptr;
    bool lastFlip_ = false;
    bool lastShown_ = false;
    std::vector<std::function<void(eng::Sprite*)>> spriteHandlers_;
    std::vector<std::function<void(bool)>> flipHandlers_;
    std::vector<std::function<void()>> shownHandlers_;
    std::vector<std::function<void()>> hiddenHandlers_;
    std::vector<std::function<void()>> releasedHandlers_;
};

}  // namespace game

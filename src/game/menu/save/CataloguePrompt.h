#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

// The catalogue's small prompt: a first button, a caption, a second button and back. Each button only calls
// its own callback (no sound); the first button is hidden on enabling while its host has not set the flag.
// Main thread only.
class CataloguePrompt : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr std::int32_t kBackKey = 9;
    static constexpr std::int32_t kCaptionKey = 479;

    eng::Ref<eng::Button> firstButton;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Button> secondButton;
    eng::Ref<eng::Button> backButton;
    eng::Ref<eng::Text> backCaption;
    // Set by the host: whether the first button is offered.
    bool firstOffered = false;

    void Setup(Action onFirst, Action onSecond, Action onBack);
    void OnEnable() override;
    void Dispose();

    RepeatTimer& timer() { return timer_; }

    std::string TypeName() const override { return "CataloguePrompt"; }

private:
    RepeatTimer timer_;
};

}  // namespace game

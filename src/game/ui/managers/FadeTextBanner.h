#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/StateMachine.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// One line of text that fades in, stays, fades out and reports that it is done: states 0 idle, 1 fading in,
// 2 holding, 3 fading out, 4 done. A fade of 0 seconds is skipped without touching the alpha. Its owner sets
// it up, plays it and steps it once a frame (UpdateBanner). Main thread only.
class FadeTextBanner : public eng::MonoBehaviour {
public:
    struct Parts {
        eng::Ref<eng::CanvasGroup> group;
        eng::Ref<eng::Text> label;
        eng::Vector2 pivot{0.5f, 0.5f};
        eng::Vector2 alternatePivot{0.5f, 0.5f};
    };
    struct Settings {
        float fadeInSeconds = 0.0f;
        float fadeOutSeconds = 0.0f;
        float holdSeconds = 0.0f;
        std::string text;
        std::int32_t fontSize = 40;
        std::uint32_t colour = 0;
        bool useAlternatePosition = false;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
    };

    Parts parts;

    FadeTextBanner();

    // A banner's prefab parts on the root: a canvas group and the banner on the root, its label on a child
    // (pivots: centre, and the bottom centre for the alternate position). Answers the banner.
    static FadeTextBanner* Build(eng::GameObject* root);

    void Initialize();
    void Reset();
    void Setup(const std::string& text, std::int32_t fontSize, std::uint32_t colour, float fadeInSeconds,
               float fadeOutSeconds, float holdSeconds, bool useAlternatePosition, float offsetX,
               float offsetY);
    // From idle or done only.
    void Play();
    // The state's update, then the change to the requested state.
    void UpdateBanner();
    bool IsBusy() const;
    bool IsDone() const;
    void RequestState(std::int32_t state) { requestedState_ = state; }
    std::int32_t requestedState() const { return requestedState_; }
    std::int32_t CurrentState() const;
    const Settings& settings() const { return settings_; }

    std::string TypeName() const override { return "FadeTextBanner"; }

private:
    void SetupStates();
    void SetAlpha(float alpha);
    float Alpha() const;

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requestedState_ = 0;
    Settings settings_;
    float holdStart_ = 0.0f;
};

}  // namespace game

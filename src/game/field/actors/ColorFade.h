#pragma once

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "game/core/StateMachine.h"

namespace game {

// One colour that is held (state 0) or faded linearly from a start to a target colour over a duration
// (state 1), each change handed to a callback. A fade that ends settles on its target; a new colour or a
// new fade asked for while one runs replaces it. Main thread only.
class ColorFade {
public:
    using ChangeCallback = std::function<void(const eng::Color&)>;

    static constexpr int kIdle = 0;
    static constexpr int kFading = 1;

    // Opaque black, idle.
    ColorFade();
    ~ColorFade();
    ColorFade(const ColorFade&) = delete;
    ColorFade& operator=(const ColorFade&) = delete;

    const eng::Color& GetColor() const { return current_; }
    void SetCurrentColor(const eng::Color& color) { current_ = color; }
    const ChangeCallback& GetChangeCallback() const { return onChange_; }
    void SetChangeCallback(ChangeCallback callback) { onChange_ = std::move(callback); }

    // Holds the colour (idle) and reports it.
    void SetColor(const eng::Color& color);
    // Fades from `from` to `to` over the seconds (0 reaches the target on the first tick) and reports the
    // start colour.
    void StartFade(const eng::Color& from, const eng::Color& to, float duration);
    bool IsIdle() const;
    // One frame of the fade.
    void Update();
    void Dispose();

private:
    void Tick();
    void Finish();
    void Report() const;

    eng::Color current_{0.0f, 0.0f, 0.0f, 1.0f};
    ChangeCallback onChange_;
    std::unique_ptr<StateMachine<int>> states_;
    eng::Color start_{0.0f, 0.0f, 0.0f, 1.0f};
    eng::Color target_{0.0f, 0.0f, 0.0f, 1.0f};
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
};

}  // namespace game

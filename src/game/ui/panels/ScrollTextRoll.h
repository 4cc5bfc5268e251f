#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/RequestedStateMachine.h"
#include "game/ui/panels/ScrollTextSettings.h"

namespace game {

class ScrollTextView;

// A long text as a column of paragraph labels scrolled up through a viewport at a constant speed over its
// duration, like a roll of credits, with pause, resume (from the start again), skip to the end and a
// finished query. Driven by its owner: SetData, SetDuration, Play, Tick every frame, IsFinished. States: 0
// idle, 1 prepare, 2 scroll, 3 paused, 4 end, 5 finished; a request made during a tick takes effect at its
// end. The scroll runs on the time since the level loaded. Main thread only.
class ScrollTextRoll : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kPrepare = 1;
    static constexpr std::int32_t kScroll = 2;
    static constexpr std::int32_t kPaused = 3;
    static constexpr std::int32_t kEnd = 4;
    static constexpr std::int32_t kFinished = 5;

    eng::Ref<ScrollTextView> view;

    void Init();
    void SetData(std::int32_t endMode, std::string text, std::int32_t fontSize, std::uint32_t packedColour,
                 std::int32_t alignment, const std::array<float, 4>& offsets);
    void SetDuration(float seconds) { duration_ = seconds; }
    float GetDuration() const { return duration_; }
    const ScrollTextSettings& GetSettings() const { return settings_; }
    void Play();
    void Pause();
    void Resume();
    void SkipToEnd();
    void Reset();
    void RequestState(std::int32_t state) { states_.Request(state); }
    void Tick() { states_.Tick(); }
    std::int32_t CurrentState() const { return states_.Current(); }
    bool IsRunning() const;
    bool IsFinished() const;
    void ResetOffset();
    eng::Routine InvokeNextFrame(std::function<void()> action);
    const eng::Vector2& CurrentPosition() const { return current_; }
    const eng::Vector2& EndPosition() const { return end_; }

    std::string TypeName() const override { return "ScrollTextRoll"; }

private:
    void RegisterStates();
    void StartScroll();
    void EnterScroll();
    void UpdateScroll();

    RequestedStateMachine states_;
    ScrollTextSettings settings_;
    float duration_ = 1.0f;
    eng::Vector2 current_{};
    eng::Vector2 start_{};
    eng::Vector2 end_{};
    float startTime_ = 0.0f;
    bool registered_ = false;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/RequestedStateMachine.h"
#include "game/core/UiColorTable.h"

namespace game {

class NoticeLabelView;

// One text that fades in, stays for its display time, fades out and ends, driven by its owner: the owner
// hands over the text and timings (SetData), shows it (Show), ticks it every frame and asks whether it is
// running or finished. States: 0 idle, 1 fade in, 2 wait, 3 fade out, 4 finished; a request made during a
// tick takes effect at its end. The wait runs on the time since the level loaded, the fades on the frame
// time. Main thread only.
class TimedNotice : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kFadeIn = 1;
    static constexpr std::int32_t kWait = 2;
    static constexpr std::int32_t kFadeOut = 3;
    static constexpr std::int32_t kFinished = 4;

    struct Settings {
        float fadeInTime = 0.0f;
        float fadeOutTime = 0.0f;
        float displayTime = 0.0f;
        std::string text;
        std::int32_t fontSize = 40;
        std::uint32_t colour = UiColorTable::Get(UiColorTable::kNormalText);
        bool pivotTop = false;
        float x = 0.0f;
        float y = 0.0f;
    };

    eng::Ref<NoticeLabelView> view;

    // Whether a wait begun at the start time has lasted the display time (the time since the level loaded).
    static bool WaitIsOver(float startTime, float displayTime);

    void Init();
    void Stop();
    void SetData(const Settings& settings) { settings_ = settings; }
    const Settings& GetSettings() const { return settings_; }
    // The text on the label; from idle or finished the notice starts again, otherwise it only refreshes.
    void Show();
    void RequestState(std::int32_t state) { states_.Request(state); }
    void Tick() { states_.Tick(); }
    std::int32_t CurrentState() const { return states_.Current(); }
    bool IsRunning() const;
    bool IsFinished() const;

    std::string TypeName() const override { return "TimedNotice"; }

private:
    void RegisterStates();

    RequestedStateMachine states_;
    Settings settings_;
    float startTime_ = 0.0f;
    bool registered_ = false;
};

}  // namespace game

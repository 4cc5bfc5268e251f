#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/RequestedStateMachine.h"
#include "game/core/UiColorTable.h"

namespace game {

class TimedNoticeLinesView;

// Up to one text per line label, faded in one line after the other, then kept for the display time; the
// lines do not fade out. Driven by its owner as TimedNotice is (SetData, Show, Tick, IsRunning,
// IsFinished), with TimedNotice's five states. Main thread only.
class TimedNoticeLines : public eng::MonoBehaviour {
public:
    struct Settings {
        float fadeInTime = 0.0f;
        float fadeOutTime = 0.0f;
        float displayTime = 0.0f;
        std::vector<std::string> texts;
        std::uint32_t colour = UiColorTable::Get(UiColorTable::kNormalText);
    };

    eng::Ref<TimedNoticeLinesView> view;

    void Init();
    void Stop();
    void SetData(std::vector<std::string> texts, std::uint32_t packedColour, float fadeInTime,
                 float fadeOutTime, float displayTime);
    const Settings& GetSettings() const { return settings_; }
    // The texts on their labels; from idle or finished the lines start again, otherwise they only refresh.
    void Show();
    void RequestState(std::int32_t state) { states_.Request(state); }
    void Tick() { states_.Tick(); }
    std::int32_t CurrentState() const { return states_.Current(); }
    std::int32_t CurrentLine() const { return lineIndex_; }
    bool IsRunning() const;
    bool IsFinished() const;
    eng::Routine InvokeNextFrame(std::function<void()> action);

    std::string TypeName() const override { return "TimedNoticeLines"; }

private:
    void RegisterStates();
    void SetLineAlpha(float alpha);
    float LineAlpha() const;

    RequestedStateMachine states_;
    Settings settings_;
    float startTime_ = 0.0f;
    std::int32_t lineIndex_ = 0;
    bool registered_ = false;
};

}  // namespace game

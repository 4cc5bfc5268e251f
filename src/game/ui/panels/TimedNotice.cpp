/*
 * Fades a single text in and out through a state machine whose actions work on the view and on the
 * settings last handed over. Show fills the view and requests the fade in; after that the owner's
 * ticks carry the notice from state to state. Entering idle wipes the settings, so SetData has to
 * follow Init or Stop and come before Show.
 */
#include "game/ui/panels/TimedNotice.h"

#include "engine/core/Time.h"
#include "game/ui/panels/NoticeLabelView.h"

namespace game {

bool TimedNotice::WaitIsOver(float startTime, float displayTime) {
    // With a start of 10 and a display time of 3, the wait is over once the level time reaches 13.
    return displayTime <= eng::Time::timeSinceLevelLoad() - startTime;
}

void TimedNotice::Init() {
    // The states are registered once, however often Init is called; the later calls go straight to
    // the reset.
    if (!registered_) {
        registered_ = true;
        RegisterStates();
    }
    states_.Reset(kIdle);
}

void TimedNotice::Stop() {
    if (view)
        view->Clear();
    states_.Reset(kIdle);
}

void TimedNotice::RegisterStates() {
    StateMachine<std::int32_t>& machine = states_.Machine();
    machine.AddState(kIdle, [this] {
        settings_ = Settings{};
        if (view)
            view->Clear();
    });
    machine.AddState(
        kFadeIn,
        [this] {
            if (view)
                view->SetAlpha(0.0f);
        },
        [this] {
            // A zero fade time is handled first because the step below divides by it.
            if (settings_.fadeInTime == 0.0f) {
                if (view)
                    view->SetAlpha(1.0f);
                states_.Request(kWait);
                return;
            }
            // The view's alpha is the fade's running value: a fade of 0.5 seconds and a frame of
            // 0.1 add 0.2 per tick.
            const float alpha =
                (view ? view->GetAlpha() : 0.0f) + eng::Time::deltaTime() / settings_.fadeInTime;
            if (view)
                view->SetAlpha(alpha);
            if (alpha >= 1.0f)
                states_.Request(kWait);
        },
        [] {});
    machine.AddState(
        kWait, [this] { startTime_ = eng::Time::timeSinceLevelLoad(); },
        [this] {
            if (WaitIsOver(startTime_, settings_.displayTime))
                states_.Request(kFadeOut);
        },
        [] {});
    machine.AddState(
        kFadeOut, [] {},
        [this] {
            // No alpha is set here, since entering the finished state sets it to zero.
            if (settings_.fadeOutTime == 0.0f) {
                states_.Request(kFinished);
                return;
            }
            const float alpha =
                (view ? view->GetAlpha() : 0.0f) - eng::Time::deltaTime() / settings_.fadeOutTime;
            if (view)
                view->SetAlpha(alpha);
            if (alpha <= 0.0f)
                states_.Request(kFinished);
        },
        [] {});
    machine.AddState(
        kFinished,
        [this] {
            if (view)
                view->SetAlpha(0.0f);
        },
        [] {}, [] {});
}

void TimedNotice::Show() {
    if (view) {
        view->SetText(settings_.text);
        view->SetColor(settings_.colour);
        view->SetFontSize(settings_.fontSize);
        view->SetPivotTop(settings_.pivotTop);
        view->SetPosition(settings_.x, settings_.y);
        view->Show();
    }
    const std::int32_t state = states_.Current();
    if (!states_.HasCurrent() || state == kIdle || state == kFinished)
        states_.Request(kFadeIn);
}

bool TimedNotice::IsRunning() const {
    return states_.EitherIn(kFadeIn, kFadeOut);
}

bool TimedNotice::IsFinished() const {
    return states_.EitherIn(kFinished, kFinished);
}

}  // namespace game

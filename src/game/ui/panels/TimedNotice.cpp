#include "game/ui/panels/TimedNotice.h"

#include "engine/core/Time.h"
#include "game/ui/panels/NoticeLabelView.h"

namespace game {

bool TimedNotice::WaitIsOver(float startTime, float displayTime) {
    return displayTime <= eng::Time::timeSinceLevelLoad() - startTime;
}

void TimedNotice::Init() {
    if (!registered_) {
        registered_ = true;
        RegisterStates();
    }
    machine_.ChangeState(kIdle);
    requested_ = kIdle;
}

void TimedNotice::Stop() {
    if (view)
        view->Clear();
    machine_.ChangeState(kIdle);
    requested_ = kIdle;
}

void TimedNotice::RegisterStates() {
    machine_.AddState(kIdle, [this] {
        settings_ = Settings{};
        if (view)
            view->Clear();
    });
    machine_.AddState(
        kFadeIn,
        [this] {
            if (view)
                view->SetAlpha(0.0f);
        },
        [this] {
            if (settings_.fadeInTime == 0.0f) {
                if (view)
                    view->SetAlpha(1.0f);
                requested_ = kWait;
                return;
            }
            const float alpha =
                (view ? view->GetAlpha() : 0.0f) + eng::Time::deltaTime() / settings_.fadeInTime;
            if (view)
                view->SetAlpha(alpha);
            if (alpha >= 1.0f)
                requested_ = kWait;
        },
        [] {});
    machine_.AddState(
        kWait, [this] { startTime_ = eng::Time::timeSinceLevelLoad(); },
        [this] {
            if (WaitIsOver(startTime_, settings_.displayTime))
                requested_ = kFadeOut;
        },
        [] {});
    machine_.AddState(
        kFadeOut, [] {},
        [this] {
            if (settings_.fadeOutTime == 0.0f) {
                requested_ = kFinished;
                return;
            }
            const float alpha =
                (view ? view->GetAlpha() : 0.0f) - eng::Time::deltaTime() / settings_.fadeOutTime;
            if (view)
                view->SetAlpha(alpha);
            if (alpha <= 0.0f)
                requested_ = kFinished;
        },
        [] {});
    machine_.AddState(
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
    const std::int32_t state = machine_.CurrentKey();
    if (!machine_.HasCurrentState() || state == kIdle || state == kFinished)
        requested_ = kFadeIn;
}

void TimedNotice::ApplyRequest() {
    if (!machine_.HasCurrentState() || machine_.CurrentKey() != requested_)
        machine_.ChangeState(requested_);
}

void TimedNotice::Tick() {
    machine_.Update();
    ApplyRequest();
}

bool TimedNotice::IsRunning() const {
    const auto running = [](std::int32_t state) { return state >= kFadeIn && state <= kFadeOut; };
    return running(machine_.CurrentKey()) || running(requested_);
}

bool TimedNotice::IsFinished() const {
    return machine_.CurrentKey() == kFinished || requested_ == kFinished;
}

}  // namespace game

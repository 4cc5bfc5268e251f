#include "game/ui/panels/TimedNoticeLines.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/ui/panels/TimedNotice.h"
#include "game/ui/panels/TimedNoticeLinesView.h"

namespace game {

void TimedNoticeLines::Init() {
    lineIndex_ = 0;
    if (view)
        view->Clear();
    if (!registered_) {
        registered_ = true;
        RegisterStates();
    }
    machine_.ChangeState(kIdle);
    requested_ = kIdle;
}

void TimedNoticeLines::Stop() {
    if (view)
        view->Clear();
    machine_.ChangeState(kIdle);
    requested_ = kIdle;
}

void TimedNoticeLines::SetData(std::vector<std::string> texts, std::uint32_t packedColour, float fadeInTime,
                               float fadeOutTime, float displayTime) {
    settings_.texts = std::move(texts);
    settings_.colour = packedColour;
    settings_.fadeInTime = fadeInTime;
    settings_.fadeOutTime = fadeOutTime;
    settings_.displayTime = displayTime;
}

void TimedNoticeLines::SetLineAlpha(float alpha) {
    if (view && lineIndex_ >= 0 && static_cast<std::size_t>(lineIndex_) < view->canvasGroups.size())
        if (eng::CanvasGroup* group = view->canvasGroups[static_cast<std::size_t>(lineIndex_)].get())
            group->set_alpha(alpha);
}

float TimedNoticeLines::LineAlpha() const {
    if (view && lineIndex_ >= 0 && static_cast<std::size_t>(lineIndex_) < view->canvasGroups.size())
        if (const eng::CanvasGroup* group = view->canvasGroups[static_cast<std::size_t>(lineIndex_)].get())
            return group->alpha();
    return 0.0f;
}

void TimedNoticeLines::RegisterStates() {
    machine_.AddState(kIdle, [this] {
        lineIndex_ = 0;
        settings_.fadeInTime = 0.0f;
        settings_.fadeOutTime = 0.0f;
        settings_.displayTime = 0.0f;
        settings_.colour = UiColorTable::Get(UiColorTable::kNormalText);
        if (view)
            view->Clear();
    });
    machine_.AddState(
        kFadeIn, [this] { SetLineAlpha(0.0f); },
        [this] {
            if (settings_.fadeInTime == 0.0f) {
                requested_ = kWait;
                return;
            }
            const float alpha = LineAlpha() + eng::Time::deltaTime() / settings_.fadeInTime;
            SetLineAlpha(alpha);
            if (alpha < 1.0f)
                return;
            SetLineAlpha(1.0f);
            ++lineIndex_;
            if (static_cast<std::size_t>(lineIndex_) >= settings_.texts.size()) {
                requested_ = kWait;
                return;
            }
            // The next line starts transparent: the state is entered again at once.
            requested_ = kFadeIn;
            machine_.ChangeState(kFadeIn);
        },
        [] {});
    machine_.AddState(
        kWait, [this] { startTime_ = eng::Time::timeSinceLevelLoad(); },
        [this] {
            if (TimedNotice::WaitIsOver(startTime_, settings_.displayTime))
                requested_ = kFadeOut;
        },
        [] {});
    machine_.AddState(
        kFadeOut, [this] { requested_ = kFinished; }, [] {}, [] {});
    machine_.AddState(
        kFinished, [] {}, [] {}, [] {});
}

void TimedNoticeLines::Show() {
    lineIndex_ = 0;
    if (view)
        for (std::size_t index = 0; index < view->labels.size(); ++index) {
            eng::Text* label = view->labels[index].get();
            eng::CanvasGroup* group =
                index < view->canvasGroups.size() ? view->canvasGroups[index].get() : nullptr;
            if (label == nullptr || group == nullptr || index >= settings_.texts.size() ||
                settings_.texts[index].empty())
                continue;
            UiExtensions::SetTextSafe(label, settings_.texts[index]);
            UiExtensions::SetColorSafe(label, UiColorTable::Unpack(settings_.colour));
            group->set_alpha(0.0f);
        }
    const std::int32_t state = machine_.CurrentKey();
    if (!machine_.HasCurrentState() || state == kIdle || state == kFinished)
        requested_ = kFadeIn;
}

void TimedNoticeLines::Tick() {
    machine_.Update();
    if (!machine_.HasCurrentState() || machine_.CurrentKey() != requested_)
        machine_.ChangeState(requested_);
}

bool TimedNoticeLines::IsRunning() const {
    const auto running = [](std::int32_t state) { return state >= kFadeIn && state <= kFadeOut; };
    return running(machine_.CurrentKey()) || running(requested_);
}

bool TimedNoticeLines::IsFinished() const {
    return machine_.CurrentKey() == kFinished || requested_ == kFinished;
}

eng::Routine TimedNoticeLines::InvokeNextFrame(std::function<void()> action) {
    co_yield nullptr;
    if (action)
        action();
}

}  // namespace game

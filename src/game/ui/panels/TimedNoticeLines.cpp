/*
 * Fades a list of texts in, one label after another, with a single state machine and a line index
 * that says which canvas group is being faded. The fade-in state is entered again for the next
 * line until the index reaches the number of texts, then the wait begins. Show writes the texts
 * and makes their groups transparent, so SetData has to be called before it. Entering idle resets
 * the timings and colour, so SetData also has to follow Init or Stop.
 */
#include "game/ui/panels/TimedNoticeLines.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/ui/panels/TimedNotice.h"
#include "game/ui/panels/TimedNoticeLinesView.h"

namespace game {

namespace {
constexpr std::int32_t kIdle = TimedNotice::kIdle;
constexpr std::int32_t kFadeIn = TimedNotice::kFadeIn;
constexpr std::int32_t kWait = TimedNotice::kWait;
constexpr std::int32_t kFadeOut = TimedNotice::kFadeOut;
constexpr std::int32_t kFinished = TimedNotice::kFinished;
}  // namespace

void TimedNoticeLines::Init() {
    lineIndex_ = 0;
    if (view)
        view->Clear();
    if (!registered_) {
        registered_ = true;
        RegisterStates();
    }
    states_.Reset(kIdle);
}

void TimedNoticeLines::Stop() {
    if (view)
        view->Clear();
    states_.Reset(kIdle);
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
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. An index past the last group is ignored; the index does stand one past the last text
    // once the fade in is complete.
    if (view && lineIndex_ >= 0 && static_cast<std::size_t>(lineIndex_) < view->canvasGroups.size())
        if (eng::CanvasGroup* group = view->canvasGroups[static_cast<std::size_t>(lineIndex_)].get())
            group->set_alpha(alpha);
}

// Reads the alpha back from the current line's group, which is where the fade keeps its progress;
// zero when there is no such group.
float TimedNoticeLines::LineAlpha() const {
    if (view && lineIndex_ >= 0 && static_cast<std::size_t>(lineIndex_) < view->canvasGroups.size())
        if (const eng::CanvasGroup* group = view->canvasGroups[static_cast<std::size_t>(lineIndex_)].get())
            return group->alpha();
    return 0.0f;
}

void TimedNoticeLines::RegisterStates() {
    StateMachine<std::int32_t>& machine = states_.Machine();
    // The texts are kept here, while the timings and the colour go back to their defaults.
    machine.AddState(kIdle, [this] {
        lineIndex_ = 0;
        settings_.fadeInTime = 0.0f;
        settings_.fadeOutTime = 0.0f;
        settings_.displayTime = 0.0f;
        settings_.colour = UiColorTable::Get(UiColorTable::kNormalText);
        if (view)
            view->Clear();
    });
    machine.AddState(
        kFadeIn, [this] { SetLineAlpha(0.0f); },
        [this] {
            // Tested first because the step below divides by the fade time.
            if (settings_.fadeInTime == 0.0f) {
                states_.Request(kWait);
                return;
            }
            // The fade time applies to one line, not to the whole list: with 0.5 seconds and three
            // texts, the fade in takes about 1.5 seconds.
            const float alpha = LineAlpha() + eng::Time::deltaTime() / settings_.fadeInTime;
            SetLineAlpha(alpha);
            if (alpha < 1.0f)
                return;
            // The last step can overshoot, for instance 0.9 plus 0.2, so the line is set to
            // exactly 1. This has to happen before the index moves, since SetLineAlpha writes to
            // the line the index points at.
            SetLineAlpha(1.0f);
            ++lineIndex_;
            // With three texts the index goes through 0, 1 and 2, and reaching 3 starts the wait.
            if (static_cast<std::size_t>(lineIndex_) >= settings_.texts.size()) {
                states_.Request(kWait);
                return;
            }
            // The next line starts transparent: the state is entered again at once.
            states_.Request(kFadeIn);
            states_.Machine().ChangeState(kFadeIn);
        },
        [] {});
    machine.AddState(
        kWait, [this] { startTime_ = eng::Time::timeSinceLevelLoad(); },
        [this] {
            if (TimedNotice::WaitIsOver(startTime_, settings_.displayTime))
                states_.Request(kFadeOut);
        },
        [] {});
    // Passes straight on to finished without touching an alpha, so the lines keep the look they
    // had during the wait.
    machine.AddState(
        kFadeOut, [this] { states_.Request(kFinished); }, [] {}, [] {});
    machine.AddState(
        kFinished, [] {}, [] {}, [] {});
}

void TimedNoticeLines::Show() {
    lineIndex_ = 0;
    if (view)
        for (std::size_t index = 0; index < view->labels.size(); ++index) {
            eng::Text* label = view->labels[index].get();
            eng::CanvasGroup* group =
                index < view->canvasGroups.size() ? view->canvasGroups[index].get() : nullptr;
            // A line without a label, a group or a text is skipped and keeps what it had: with
            // five labels and two texts, the entries from index 2 on are left alone.
            if (label == nullptr || group == nullptr || index >= settings_.texts.size() ||
                settings_.texts[index].empty())
                continue;
            UiExtensions::SetTextSafe(label, settings_.texts[index]);
            UiExtensions::SetColorSafe(label, UiColorTable::Unpack(settings_.colour));
            group->set_alpha(0.0f);
        }
    const std::int32_t state = states_.Current();
    if (!states_.HasCurrent() || state == kIdle || state == kFinished)
        states_.Request(kFadeIn);
}

bool TimedNoticeLines::IsRunning() const {
    return states_.EitherIn(kFadeIn, kFadeOut);
}

bool TimedNoticeLines::IsFinished() const {
    return states_.EitherIn(kFinished, kFinished);
}

// The action is taken by value, so the coroutine holds its own copy across the yield; an empty
// action is skipped.
eng::Routine TimedNoticeLines::InvokeNextFrame(std::function<void()> action) {
    co_yield nullptr;
    if (action)
        action();
}

}  // namespace game

/*
 * Writes the main timer's remaining time into three labels and pulses their opacity. Tick drives
 * it all: it refreshes the text, lets the repeat timer start a blink while none is running, then
 * steps the state machine, whose state 1 fades the canvas group and returns to state 0.
 */
#include "game/ui/managers/CountdownDisplay.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/core/UiExtensions.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/TimeLimitDisplay.h"

namespace game {

CountdownDisplay::CountdownDisplay() {
    SetupStates();
}

void CountdownDisplay::Initialize() {
    if (labels)
        labels->ResetAndShow();
    SetupStates();
    isEnabled = true;
    isBlinking = false;
}

void CountdownDisplay::SetupStates() {
    // A new machine replaces the previous one, so calling this again drops a blink's state without
    // registering states twice.
    stateMachine = std::make_unique<StateMachine<std::int32_t>>();
    stateMachine->AddState(0);
    stateMachine->AddState(1, nullptr, [this] { BlinkStep(); });
    stateMachine->ChangeState(0);
}

void CountdownDisplay::Tick() {
    const std::shared_ptr<TimedEntry>& main = TimerManager::Instance().GetMainEntry();
    // While the timer is paused the labels keep the last text written.
    if (main && main->timer && !main->timer->IsPaused())
        Refresh();
    // The repeat timer is not stepped during a blink, so the blink's own second does not count
    // towards the pause.
    if (isEnabled && !isBlinking)
        repeatTimer.Tick([this] { StartBlink(); }, kBlinkPause, 0.0f, 0.0f);
    stateMachine->Update();
}

void CountdownDisplay::Refresh() {
    const std::shared_ptr<TimedEntry>& main = TimerManager::Instance().GetMainEntry();
    if (!main || !main->timer)
        return;
    const TimeLimit::Remaining remaining = main->timer->GetRemaining();
    ShowText(TimeLimitDisplay::Format(remaining.minutes, remaining.seconds));
}

void CountdownDisplay::ShowText(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || !labels)
        return;
    // A third part is cut off: "01:30:55" gives minutes "01" and seconds "30".
    const std::size_t next = text.find(':', colon + 1);
    const std::string seconds =
        text.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
    UiExtensions::SetTextSafe(labels->minutesLabel.get(), text.substr(0, colon));
    UiExtensions::SetTextSafe(labels->secondsLabel.get(), seconds);
    UiExtensions::SetTextSafe(labels->separatorLabel.get(), kSeparatorText);
}

void CountdownDisplay::StartBlink() {
    isBlinking = true;
    stateMachine->ChangeState(1);
}

void CountdownDisplay::BlinkStep() {
    blinkTime += eng::Time::deltaTime();
    // The last cosine step rarely lands exactly on 1, so full opacity is set explicitly when the
    // second is over.
    if (blinkTime >= 1.0f) {
        blinkTime = 0.0f;
        stateMachine->ChangeState(0);
        isBlinking = false;
        SetBlinkAlpha(1.0f);
        return;
    }
    // One full turn per second: at 0.25 s the alpha is 0.5, at 0.5 s it is 0, at 0.75 s it is 0.5
    // again.
    SetBlinkAlpha(0.5f + 0.5f * std::cos(blinkTime * 360.0f * eng::Mathf::Deg2Rad));
}

void CountdownDisplay::SetBlinkAlpha(float alpha) {
    if (labels && labels->canvasGroup)
        labels->canvasGroup->set_alpha(alpha);
}

void CountdownDisplay::SetColorAlpha(eng::Graphic* label, eng::Graphic* first, eng::Graphic* second,
                                     float alpha) {
    for (eng::Graphic* graphic : {label, first, second}) {
        // Null graphics are skipped here because the current colour is read before the
        // null-tolerant setter is reached.
        if (graphic == nullptr)
            continue;
        eng::Color colour = graphic->color();
        colour.a = alpha;
        UiExtensions::SetColorSafe(graphic, colour);
    }
}

}  // namespace game

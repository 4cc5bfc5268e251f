/*
 * Counts elapsed time per frame and passes it to the text, if there is one.
 */
#include "game/ui/widgets/PlayTimeDisplay.h"

#include "engine/core/Time.h"
#include "game/ui/widgets/PlayTimeText.h"

namespace game {

void PlayTimeDisplay::SetDuration(std::int32_t seconds) {
    duration = static_cast<float>(seconds);
    Reset();
}

void PlayTimeDisplay::Reset() {
    running = false;
    elapsed = 0.0f;
    Show(duration);
}

void PlayTimeDisplay::Update() {
    // No method here sets `running` to true; once it is set, counting goes on from the current
    // `elapsed`.
    if (!running)
        return;
    elapsed += eng::Time::deltaTime();
    Show(elapsed);
}

void PlayTimeDisplay::Show(float seconds) const {
    if (PlayTimeText* shown = text.get(); eng::Alive(shown))
        shown->SetTime(seconds);
}

}  // namespace game

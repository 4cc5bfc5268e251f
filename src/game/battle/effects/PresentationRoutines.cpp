/*
 * Starts two timed coroutines, each hosted by the singleton it drives and started only when that
 * singleton exists.
 */
#include "game/battle/effects/PresentationRoutines.h"

#include "engine/core/Coroutine.h"
#include "engine/math/Color.h"
#include "game/data/rules/ShakeController.h"
#include "game/system/input/UiFader.h"

namespace game {
namespace {

eng::WaitForSecondsRealtime WaitMilliseconds(int milliseconds) {
    // Dividing by a float keeps the fraction: 100 becomes 0.1 seconds, where integer division
    // would give 0.
    return eng::WaitForSecondsRealtime{static_cast<float>(milliseconds) / 1000.0f};
}

// Runs on the fader itself, so the fader is there at every step.
eng::Routine ScreenFlash(UiFader* fader) {
    co_yield WaitMilliseconds(ScreenFlashRoutine::kWaitMilliseconds);
    fader->SetColorAndFade(0.0f, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    co_yield WaitMilliseconds(ScreenFlashRoutine::kWaitMilliseconds);
    fader->CrossFade(0.0f);
}

// The popup hosts this routine, just as the fader hosts ScreenFlash, so the raw pointer is the
// routine's own host.
eng::Routine PopupPulse(ShakeController* popup) {
    popup->Start(PopupPulseRoutine::kPattern, 0.0f);
    co_yield WaitMilliseconds(PopupPulseRoutine::kOpenMilliseconds);
    // Closes the popup whatever happened during the wait, even if a later pulse has opened it
    // again.
    popup->Stop();
}

}  // namespace

void ScreenFlashRoutine::Start() {
    if (UiFader::HasInstance())
        UiFader::Instance()->StartCoroutine(ScreenFlash(UiFader::Instance().get()));
}

void PopupPulseRoutine::Start() {
    if (ShakeController::HasInstance())
        ShakeController::Instance()->StartCoroutine(PopupPulse(ShakeController::Instance().get()));
}

}  // namespace game

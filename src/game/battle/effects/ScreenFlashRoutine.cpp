#include "game/battle/effects/ScreenFlashRoutine.h"

#include "engine/math/Color.h"
#include "game/system/input/UiFader.h"

namespace game {

void ScreenFlashRoutine::Start() {
    if (UiFader::HasInstance())
        UiFader::Instance()->StartCoroutine(Run());
}

eng::Routine ScreenFlashRoutine::Run() {
    UiFader::Instance()->CrossFadeToColor(kStepSeconds, eng::Color::white());
    co_yield eng::WaitForSeconds{kStepSeconds};
    // The routine runs on the fader, so it is there still.
    UiFader::Instance()->CrossFade(kStepSeconds);
    co_yield eng::WaitForSeconds{kStepSeconds};
}

}  // namespace game

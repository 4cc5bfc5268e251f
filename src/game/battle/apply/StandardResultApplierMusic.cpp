#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Coroutine.h"
#include "engine/core/Time.h"
#include "game/battle/apply/StandardResultApplier.h"
#include "game/battle/core/BattleController.h"
#include "game/system/sound/SoundManager.h"

namespace game {
namespace {

constexpr std::int32_t kMusicChannel = 1;

eng::Routine MusicChangeRoutine(std::int32_t musicId, std::int32_t waitSeconds,
                                std::shared_ptr<float> elapsed) {
    // The routine outlives the action on the sound manager; a battle cleaned up during the wait must not
    // get its music back afterwards.
    const std::uint32_t battle = BattleController::GetCleanUpCount();
    SoundManager::Instance()->AdjustMusicChannel(kMusicChannel, static_cast<float>(waitSeconds));
    *elapsed = 0.0f;
    const float step = std::trunc(eng::Time::fixedDeltaTime() * 1000.0f) / 1000.0f;
    do {
        *elapsed += eng::Time::deltaTime();
        co_yield eng::WaitForSeconds{step};
        if (BattleController::GetCleanUpCount() != battle)
            co_return;
    } while (*elapsed < static_cast<float>(waitSeconds));
    // The routine runs on the sound manager, so it is there still.
    SoundManager::Instance()->PlayMusic(musicId, kMusicChannel);
}

}  // namespace

void StandardResultApplier::StartDisplayRoutine() {
    // Without a sound manager the look-up has warned already; nothing starts.
    const eng::Ref<SoundManager>& sound = SoundManager::Instance();
    if (!sound)
        return;
    routineElapsed_ = std::make_shared<float>(0.0f);
    sound->StartCoroutine(MusicChangeRoutine(GetParameterA(), GetParameterB(), routineElapsed_));
}

void StandardResultApplier::StartDisplayRoutineIfNeeded() {
    if (GetParameterA() != 0)
        StartDisplayRoutine();
}

}  // namespace game

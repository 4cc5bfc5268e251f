/*
 * Wipes the old progress, sets up a new game and requests its first map. Begin runs ResetProgress
 * first and touches music, fader and loader only if that succeeds; exceptions from either stage
 * are logged and become false.
 */
#include "game/menu/title/NewGameStartSequence.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/Debug.h"
#include "game/core/log/Log.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/EncounterPool.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/party/NewGameSetup.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/UiFader.h"

namespace game {

namespace {
constexpr eng::Color kCoverColour{0.0f, 0.0f, 0.0f, 1.0f};
}

void NewGameStartSequence::ResetProgress() {
    // The order matters: old data is cleared, the new game is set up, and only then does the pool
    // read the location. An exception from the first two calls leaves the pool untouched.
    UserDataManager::Instance().Clear();
    NewGameSetup::ResetAll();
    // The encounter pool starts over from the new location's locked flags and key, so nothing met in the
    // previous game carries into this one.
    const FieldLocationState& location = FieldLocationState::Instance();
    EncounterPool& pool = EncounterPool::Instance();
    pool.Clear();
    pool.Initialize(&location.location.poolFlags, location.location.poolIndex);
}

bool NewGameStartSequence::Begin(const std::function<void(float)>& stopMusic) {
    // Two separate blocks, because the outcomes differ: a failure here leaves music and screen
    // alone, while one in the second block comes after the progress was wiped and possibly after
    // the fade began.
    try {
        ResetProgress();
    } catch (const std::exception& error) {
        eng::Debug::LogError(fmt::format("New game: {}; the new game does not start", error.what()));
        return false;
    }
    try {
        if (stopMusic)
            stopMusic(kMusicFadeSeconds);
        if (UiFader::HasInstance())
            UiFader::Instance()->SetColorAndFade(kCoverSeconds, kCoverColour);
        // Built from the location state that ResetProgress has just renewed.
        MapLoadRequest request;
        request.SetFromLocationState();
        FieldMapLoader& loader = FieldMapLoader::Instance();
        if (loader.IsLoading())
            loader.Finish();  // a new start asks for the map again
        loader.Load(request, true);
        const UserDataManager& store = UserDataManager::Instance();
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("New game: set up ({} characters, money {}); start map {} requested",
                        store.GetCharacters(true).size(), store.GetMoney(), request.GetMapId()));
    } catch (const std::exception& error) {
        eng::Debug::LogError(fmt::format("New game: the start map could not be asked for: {}", error.what()));
        return false;
    }
    return true;
}

}  // namespace game

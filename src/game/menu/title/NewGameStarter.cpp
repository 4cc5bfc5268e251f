#include "game/menu/title/NewGameStarter.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/Debug.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/EncounterPool.h"
#include "game/menu/title/TitleMenu.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/party/NewGameSetup.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {
constexpr eng::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
}

void NewGameStarter::Awake() {
    BuildStates();
}

void NewGameStarter::BuildStates() {
    if (built_)
        return;
    built_ = true;
    states_.AddState(kIdle);
    states_.AddState(
        kStarting, [this] { EnterStarting(); }, [this] { UpdateStarting(); }, [] {});
}

void NewGameStarter::Initialize(TitleMenu* title) {
    title_ = title;
    BuildStates();
    UiExtensions::SetObjectActive(gameObject(), false);
}

void NewGameStarter::SetActive(bool active) {
    UiExtensions::SetObjectActive(gameObject(), active);
    if (title_)
        title_->SetPartsVisible(!active);
    BuildStates();
    states_.ChangeState(active ? kStarting : kIdle);
}

void NewGameStarter::Step() {
    states_.Update();
}

void NewGameStarter::ResetProgress() {
    UserDataManager::Instance().Clear();
    NewGameSetup::ResetAll();
    // The encounter pool starts over from the new location's locked flags and key, so nothing met in the
    // previous game carries into this one.
    const FieldLocationState& location = FieldLocationState::Instance();
    EncounterPool& pool = EncounterPool::Instance();
    pool.Clear();
    pool.Initialize(&location.location.poolFlags, location.location.poolIndex);
}

bool NewGameStarter::BeginStart() {
    try {
        ResetProgress();
    } catch (const std::exception& error) {
        eng::Debug::LogError(fmt::format("New game: {}; the new game does not start", error.what()));
        return false;
    }
    StopMusic(kMusicFadeSeconds);
    if (UiFader::HasInstance())
        UiFader::Instance()->SetColorAndFade(kCoverSeconds, kBlack);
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
    return true;
}

void NewGameStarter::EnterStarting() {
    started_ = false;
    failed_ = false;
    try {
        failed_ = !BeginStart();
    } catch (const std::exception& error) {
        eng::Debug::LogError(fmt::format("New game: the start map could not be asked for: {}", error.what()));
        failed_ = true;
    }
}

void NewGameStarter::UpdateStarting() {
    if (failed_) {
        // Back to the title, which shows its parts again and returns to its main menu.
        failed_ = false;
        SetActive(false);
        return;
    }
    FieldMapLoader::Instance().Update();
    if (started_ || !UiFader::HasInstance() || !UiFader::Instance()->IsAtTarget())
        return;
    if (title_) {
        title_->SetPartsVisible(false);
        StartCoroutine(title_->StartGame(false));
    }
    started_ = true;
}

void NewGameStarter::StopMusic(float seconds) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->StopMusicChannel(0, seconds);
}

}  // namespace game

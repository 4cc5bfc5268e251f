/*
 * Drives a track's playback over one shared music channel and one category level, so whoever plays
 * last owns both. A track usually runs from StartTrackMusic through repeated FadeStep calls, which
 * leave the category at 0 until a new level is set. Each sound step looks the manager up again
 * through TrackSound and is skipped when there is none. The title, stored volume and leave helpers
 * keep no state and stand apart from playback.
 */
#include "game/ui/widgets/MusicPlayerSupport.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/master/UserSettings.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/scenes/SceneSetHostC.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// The stored music volume before any settings are read.
constexpr float kDefaultStoredMusicVolume = 5.0f;

SoundManager* TrackSound() {
    return SoundManager::HasInstance() ? SoundManager::Instance().get() : nullptr;
}

}  // namespace

std::int32_t MusicPlayerSupport::StartTrackMusic(std::int32_t musicId, float level) {
    SoundManager* sound = TrackSound();
    if (sound == nullptr)
        return 0;
    // The stop comes first so the former track is not heard at the new level, and so PlayMusic
    // begins afresh instead of continuing a held channel.
    sound->StopMusicChannel(kMusicChannel, 0.0f);
    sound->SetCategoryVolume(kMusicCategory, level, 0.0f);
    return sound->PlayMusic(musicId, kMusicChannel);
}

void MusicPlayerSupport::HoldTrackMusic() {
    if (SoundManager* sound = TrackSound())
        sound->AdjustMusicChannel(kMusicChannel, 0.0f);
}

void MusicPlayerSupport::ResumeTrackMusic(std::int32_t musicId) {
    // The same call as in StartTrackMusic, but with no stop before it, which lets held music go
    // on. The category level stays as it was.
    if (SoundManager* sound = TrackSound())
        sound->PlayMusic(musicId, kMusicChannel);
}

void MusicPlayerSupport::StopTrackMusic() {
    if (SoundManager* sound = TrackSound())
        sound->StopMusicChannel(kMusicChannel, 0.0f);
}

void MusicPlayerSupport::SetMusicLevel(float level) {
    if (SoundManager* sound = TrackSound())
        sound->SetCategoryVolume(kMusicCategory, level, 0.0f);
}

bool MusicPlayerSupport::FadeStep(float& level, float startLevel, float fadeTime, float deltaTime) {
    // No fade time left to spread the fade over: the track ends now.
    level = fadeTime > 0.0f ? level - startLevel / fadeTime * deltaTime : 0.0f;
    // The fall is linear because it uses startLevel, not the current level: from 0.8 over 4
    // seconds, a 0.5 second frame takes off 0.1. Only the value sent to the category is clamped,
    // so the caller's level can end below 0.
    SetMusicLevel(std::max(level, 0.0f));
    return level <= 0.0f;
}

std::string MusicPlayerSupport::TrackTitle(const std::string& key) {
    if (!MessageTable::HasInstance() || key.empty())
        return {};
    const MessageTable& messages = *MessageTable::Instance();
    std::string title = messages.Get(key);
    return title.empty() ? messages.GetAlias(key) : title;
}

float MusicPlayerSupport::StoredMusicVolume() {
    const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings();
    return settings != nullptr ? settings->GetVolumeB() : kDefaultStoredMusicVolume;
}

void MusicPlayerSupport::LeaveViewerSet(eng::Transform* from) {
    eng::Transform* root = from != nullptr ? from->root() : nullptr;
    const auto* sceneRoot = root != nullptr ? root->gameObject()->GetComponent<SceneRootBase>() : nullptr;
    if (SceneSetHostC* host = SceneRootBase::GetOwnerAs<SceneSetHostC>(sceneRoot); host != nullptr)
        host->ChangeSetState(SceneSetHostC::kLeaveState);
}

}  // namespace game

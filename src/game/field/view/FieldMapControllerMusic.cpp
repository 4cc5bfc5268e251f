/*
 * Chooses and starts the sound of the current map: music on the music channel, and further sounds
 * on slots 0 and 1 of the first channel. PlayMapSound looks at the current area's record before
 * the map's own values, while StopChangedMapSound compares the current map with the load request's
 * destination and stops what differs. Replaceable callbacks, or else service hooks, can change the
 * sound id and the special music choice. Calls to the sound manager go through Sound, which yields
 * null when there is none.
 */
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/SceneHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldMapController.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

constexpr float kChannelSetting = 0.5f;

SoundManager* Sound() {
    return SoundManager::HasInstance() ? SoundManager::Instance().get() : nullptr;
}

}  // namespace

std::int32_t FieldMapController::RemapFirstChannelSound(std::int32_t soundId) const {
    // The callback, when set, wins and the hook is not asked. With neither, the id comes back
    // unchanged.
    if (remapSoundId)
        return remapSoundId(soundId);
    const SceneHook* hook = ServiceHub::Instance().Hook<SceneHook>();
    return hook != nullptr ? hook->AdjustValue(soundId) : soundId;
}

// An empty result means nobody answered, which differs from false. The caller picks the default:
// GetMapMusicId reads empty as no.
std::optional<bool> FieldMapController::IsSpecialMusicUsed() const {
    if (useSpecialMusic)
        return useSpecialMusic();
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    return hook != nullptr ? hook->UseSpecialMusic() : std::nullopt;
}

std::optional<bool> FieldMapController::IsFirstChannelAdjustAllowed() const {
    if (allowFirstChannelAdjust)
        return allowFirstChannelAdjust();
    const SceneHook* hook = ServiceHub::Instance().Hook<SceneHook>();
    // Empty when there is no hook; AdjustMapSound takes that as allowed.
    return hook != nullptr ? std::optional<bool>(hook->IsSceneFeatureOn()) : std::nullopt;
}

bool FieldMapController::StopChangedMapSound() {
    // Cleared before the early return, so the flag speaks only of the latest call.
    musicStopped_ = false;
    const FieldEntity* current = GetCurrentMap();
    const LocationRecord* destination =
        loadRequest_ != nullptr ? RecordLookup::Find<LocationRecord>(loadRequest_->GetMapId()) : nullptr;
    if (destination == nullptr || current == nullptr)
        return true;
    // The request's keep setting protects the music alone; the first channel test below runs
    // either way. Without that setting, going from music 5 to 5 lets it play on, and from 5 to 8
    // stops it.
    if (!loadRequest_->GetKeepSound() && current->GetInt2() != destination->GetInt(2)) {
        if (SoundManager* sound = Sound())
            sound->StopMusicChannel(0, 1.0f);
        musicStopped_ = true;
    }
    if (RemapFirstChannelSound(current->GetInt4()) != destination->GetInt(4))
        StopFirstChannel0();
    return true;
}

bool FieldMapController::PlayMapSound(bool /*flag*/) {
    // The stored map state counts only while the area state has a current entry; otherwise the
    // map's own values decide.
    const MapStateRecord* area =
        areaState_ != nullptr && areaState_->GetCurrentEntry() != nullptr ? mapState_.get() : nullptr;
    if (area != nullptr && area->areaMusicId > 0) {
        // A failed start leaves before the first channel is touched, so whatever it was playing
        // continues.
        if (!PlayMusic(area->areaMusicId))
            return false;
        StopFirstChannel0();
        if (area->areaSoundId > 0) {
            StopFirstChannel0();
            PlayFirstChannel1(area->areaSoundId);
        }
        return true;
    }
    // Reached when the area brings no music of its own, so the map's music plays and the sign of
    // the area's sound decides the rest. Below 0 leaves the first channel as it is, above 0 puts
    // that sound on slot 1 in place of slot 0, and 0 falls through to the map's own sound on slot
    // 0.
    const std::int32_t areaSound = area != nullptr ? area->areaSoundId : 0;
    const FieldEntity* map = GetCurrentMap();
    const std::int32_t music = GetMapMusicId(map);
    if (music > 0 && !PlayMusic(music))
        return false;
    if (areaSound < 0)
        return true;
    if (areaSound > 0) {
        StopFirstChannel0();
        PlayFirstChannel1(areaSound);
        return true;
    }
    StopFirstChannel1();
    const std::int32_t first = RemapFirstChannelSound(GetMapFirstChannelSoundId());
    if (first > 0)
        PlayFirstChannel0(first);
    return true;
}

std::int32_t FieldMapController::GetMapMusicId(const FieldEntity* map) const {
    const std::int32_t music = map != nullptr ? map->GetInt2() : 0;
    const std::optional<bool> special = IsSpecialMusicUsed();
    // Special music replaces the map's music entirely. Without an encounter checker the id is 0,
    // and PlayMapSound then starts no music but still handles the first channel.
    if (special.value_or(false))
        return encounterChecker_ != nullptr ? encounterChecker_->GetSpecialMusicId() : 0;
    return music;
}

bool FieldMapController::PlayMusic(std::int32_t soundId) {
    SoundManager* sound = Sound();
    // A missing sound manager counts as a failed start, which makes PlayMapSound return false.
    return sound != nullptr && sound->PlayMusic(soundId, 0) > 0;
}

std::int32_t FieldMapController::PlayFirstChannel0(std::int32_t soundId) {
    SoundManager* sound = Sound();
    return sound != nullptr ? sound->PlayOnFirstChannel(soundId, 0) : 0;
}

std::int32_t FieldMapController::PlayFirstChannel1(std::int32_t soundId) {
    SoundManager* sound = Sound();
    return sound != nullptr ? sound->PlayOnFirstChannel(soundId, 1) : 0;
}

void FieldMapController::StopFirstChannel0() {
    if (SoundManager* sound = Sound())
        sound->StopFirstChannel(0, 0.0f);
}

void FieldMapController::StopFirstChannel1() {
    if (SoundManager* sound = Sound())
        sound->StopFirstChannel(1, 0.0f);
}

void FieldMapController::UpdateMapSound() {
    if (SoundManager* sound = Sound())
        sound->UpdateMusicChannel(0, kChannelSetting);
    UpdateFirstChannels();
}

void FieldMapController::UpdateFirstChannels() {
    if (SoundManager* sound = Sound()) {
        sound->UpdateFirstChannel(0, kChannelSetting);
        sound->UpdateFirstChannel(1, kChannelSetting);
    }
}

void FieldMapController::AdjustMapSound(bool withMusic) {
    SoundManager* sound = Sound();
    if (sound == nullptr)
        return;
    if (withMusic)
        sound->AdjustMusicChannel(0, kChannelSetting);
    // Checked apart from withMusic, so the first channel can be adjusted while the music is left
    // alone, and the other way round.
    if (IsFirstChannelAdjustAllowed().value_or(true))
        AdjustFirstChannels();
}

void FieldMapController::AdjustFirstChannels() {
    if (SoundManager* sound = Sound()) {
        sound->AdjustFirstChannel(0, kChannelSetting);
        sound->AdjustFirstChannel(1, kChannelSetting);
    }
}

}  // namespace game

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/system/sound/AssetRequestBatch.h"
#include "game/system/sound/ChannelGroup.h"
#include "game/system/sound/EffectPresetSwitch.h"
#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/PlaybackRegistry.h"
#include "game/system/sound/SoundCategoryList.h"
#include "game/system/sound/SoundKind.h"

namespace game {

class SoundEntry;
class SoundPlayback;

// The one way game code makes sound, by sound id. Sound effects are fired and forgotten (or steered later by
// the handle they answer); music and channel effects occupy the two channels of their channel group, a new
// piece replacing the old one with a short fade-out. Also: category volumes by category index, the global
// effect preset, pausing everything for an interruption, and once per frame advancing every playback and
// returning banks nobody plays to the bank cache.
//
// A play answers a handle of at least 1000, or 0 when nothing was played (with a warning). Times are the
// engine's transition times in seconds (0 at once). `fadeSeconds` and `startValue` go unchanged to the
// engine's play call; a non-zero `startValue` asks for a fresh start. While the sound engine is not running,
// plays answer 0 with a warning and the frame's work goes on: the bank errors are caught here.
// Main thread only.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    static constexpr std::int32_t kTitleMusicId = 69;
    static constexpr int kChannelsPerGroup = 2;

    // The engine category names by category index, as the game's sound data names them.
    static const std::map<std::int32_t, std::string>& DefaultCategoryNames();

    // Builds (or, called again, rebuilds) the categories, the category names, the effect preset (preset 0),
    // the playback registry and the two channel groups, and forgets any paused set.
    void Initialize();
    void Update() override;

    // --- playing
    // ---------------------------------------------------------------------------------------------- 0
    // without a warning for a muted id.
    std::int32_t PlaySe(std::int32_t id, float fadeSeconds = 0.0f, float startValue = 0.0f, float pan = 0.0f);
    // Kind 1 on the first channel group, kind 2 on the music group; another kind is an eng::Exception and a
    // channel outside 0 and 1 an IndexOutOfRangeException. The same id on its channel goes on playing
    // (resumed when paused, `pan` applied) unless `startValue` is not 0; a new piece starts with pan 0.
    std::int32_t Play(SoundKind kind, std::int32_t id, std::int32_t channel, float fadeSeconds = 0.0f,
                      float startValue = 0.0f, float pan = 0.0f);
    std::int32_t PlayMusic(std::int32_t id, std::int32_t channel, float fadeSeconds = 0.0f,
                           float startValue = 0.0f, float pan = 0.0f);
    std::int32_t PlayOnFirstChannel(std::int32_t id, std::int32_t channel, float fadeSeconds = 0.0f,
                                    float startValue = 0.0f, float pan = 0.0f);
    static std::int32_t PlayTitleMusic();
    // Null when the sound has no master record (an information line) or its bank cannot be made.
    std::shared_ptr<SoundPlayback> CreatePlayback(SoundKind kind, std::int32_t id, float fadeSeconds,
                                                  float startValue, float pan);
    // The playback type for the entry's kind, not started.
    std::shared_ptr<SoundPlayback> CreatePlaybackForEntry(const std::shared_ptr<SoundEntry>& entry);

    // --- free effects by handle (false for a handle that is not registered)
    // ----------------------------------
    bool StopByHandle(std::int32_t handle, float seconds);
    bool PauseByHandle(std::int32_t handle, float seconds);
    bool ResumeByHandle(std::int32_t handle, float seconds);
    // The playback's volume and its transition seconds. The field's positional sounds give
    // PositionalVolume of their distance and 0.
    bool ApplyToPlayback(std::int32_t handle, float value, float secondValue);
    // (288 - distance) / 288, clamped to 0..1: a sound 288 pixels or more away is silent.
    static float PositionalVolume(float distance);
    bool SetPanByHandle(std::int32_t handle, float pan, float seconds);
    bool SetPitchByHandle(std::int32_t handle, float pitch, float seconds);
    bool SetFinishedCallbackByHandle(std::int32_t handle, ISoundPlayback::FinishedCallback callback);
    bool IsPausedByHandle(std::int32_t handle) const;
    bool IsActiveByHandle(std::int32_t handle) const;
    // Stops every playback of the effect; DataNotFoundException for an id without a master record.
    void StopAllOfSe(std::int32_t id, float seconds);

    // --- channels
    // ---------------------------------------------------------------------------------------------
    void StopChannel(ChannelGroup& group, std::int32_t index, float seconds);
    void StopMusicChannel(std::int32_t index, float seconds) { StopChannel(musicChannels, index, seconds); }
    void StopFirstChannel(std::int32_t index, float seconds) { StopChannel(firstChannels, index, seconds); }
    void PauseChannel(ChannelGroup& group, std::int32_t index, float seconds);
    void PauseMusicChannel(std::int32_t index, float seconds) { PauseChannel(musicChannels, index, seconds); }
    void PauseFirstChannel(std::int32_t index, float seconds) { PauseChannel(firstChannels, index, seconds); }
    void ResumeChannel(ChannelGroup& group, std::int32_t index, float seconds);
    void ResumeMusicChannel(std::int32_t index, float seconds) {
        ResumeChannel(musicChannels, index, seconds);
    }
    void ResumeFirstChannel(std::int32_t index, float seconds) {
        ResumeChannel(firstChannels, index, seconds);
    }
    void SetChannelPitch(ChannelGroup& group, std::int32_t index, float pitch, float seconds);
    void SetMusicChannelPitch(std::int32_t index, float pitch, float seconds) {
        SetChannelPitch(musicChannels, index, pitch, seconds);
    }
    void SetFirstChannelPitch(std::int32_t index, float pitch, float seconds) {
        SetChannelPitch(firstChannels, index, pitch, seconds);
    }
    std::int32_t GetChannelSoundId(const ChannelGroup& group, std::int32_t index) const;
    std::int32_t GetMusicChannelSoundId(std::int32_t index) const {
        return GetChannelSoundId(musicChannels, index);
    }
    std::int32_t GetFirstChannelSoundId(std::int32_t index) const {
        return GetChannelSoundId(firstChannels, index);
    }
    // The channel settings: an adjustment suspends the channel's piece over the given seconds unless it is
    // suspended already, an update resumes a suspended piece over them; an empty channel stays empty. The
    // battle entry effect adjusts with 0.2, the field's sound steps with 0.5, the event host's music reset
    // with 0 (at once). The last value given is kept per setting and channel (0 until one is given).
    enum class ChannelSetting { MusicAdjust, FirstAdjust, MusicUpdate, FirstUpdate };
    void AdjustMusicChannel(std::int32_t index, float seconds) {
        Set(ChannelSetting::MusicAdjust, index, seconds);
        PauseMusicChannel(index, seconds);
    }
    void AdjustFirstChannel(std::int32_t index, float seconds) {
        Set(ChannelSetting::FirstAdjust, index, seconds);
        PauseFirstChannel(index, seconds);
    }
    void UpdateMusicChannel(std::int32_t index, float seconds) {
        Set(ChannelSetting::MusicUpdate, index, seconds);
        ResumeMusicChannel(index, seconds);
    }
    void UpdateFirstChannel(std::int32_t index, float seconds) {
        Set(ChannelSetting::FirstUpdate, index, seconds);
        ResumeFirstChannel(index, seconds);
    }
    float GetChannelSetting(ChannelSetting setting, std::int32_t index) const {
        const auto found = channelSettings_.find({setting, index});
        return found != channelSettings_.end() ? found->second : 0.0f;
    }
    float GetMusicChannelAdjust(std::int32_t index) const {
        return GetChannelSetting(ChannelSetting::MusicAdjust, index);
    }
    // The music channel's value: the piece's first 0-to-1 control (kMusicValueControl), which the field's
    // tilted view blends with its tilt. CountMusicChannelPlayers answers how many active players the channel
    // has (its piece while it has not finished: 0 or 1); ApplyMusicChannelValue sets the control of every
    // one of them over the seconds (an empty channel: nothing).
    static constexpr std::int32_t kMusicValueControl = 0;
    std::int32_t CountMusicChannelPlayers(std::int32_t index) const {
        return IsMusicChannelActive(index) ? 1 : 0;
    }
    void ApplyMusicChannelValue(std::int32_t index, float value, float seconds);
    bool IsChannelPaused(const ChannelGroup& group, std::int32_t index) const;
    bool IsMusicChannelPaused(std::int32_t index) const { return IsChannelPaused(musicChannels, index); }
    bool IsFirstChannelPaused(std::int32_t index) const { return IsChannelPaused(firstChannels, index); }
    bool IsChannelActive(const ChannelGroup& group, std::int32_t index) const;
    bool IsMusicChannelActive(std::int32_t index) const { return IsChannelActive(musicChannels, index); }
    bool IsFirstChannelActive(std::int32_t index) const { return IsChannelActive(firstChannels, index); }

    static bool IsPaused(const ISoundPlayback* playback);
    // True for a playback that has not finished.
    static bool IsActive(const ISoundPlayback* playback);
    static std::int32_t GetSoundId(const ISoundPlayback* playback);

    // --- loading and banks
    // ------------------------------------------------------------------------------------
    bool IsLoaded(SoundKind kind, std::int32_t id);
    std::shared_ptr<AssetRequestBatch> PreloadSe(std::int32_t id);
    std::shared_ptr<AssetRequestBatch> PreloadMusic(std::int32_t id);
    // The sound-table entry (kind, id): whether it has been started, that is whether its sound is in use
    // and loaded or loading.
    static bool GetTableEntryValue(SoundKind kind, std::int32_t id);
    // Starts the music entry of the id loading and answers its request; a sound without a master record is
    // one warning naming it and null.
    std::shared_ptr<AssetRequestBatch> PlayTableEntry(std::int32_t id);
    static void PrepareTitleMusic();
    static bool IsTitleMusicReady();
    // Loads the banks of every sound effect the master data marks resident (one combined request, which is
    // answered) and gives each of them its own request.
    std::shared_ptr<AssetRequestBatch> PreloadSeFromMaster();
    static std::shared_ptr<AssetRequestBatch> CreateLoadRequest(const std::string& group,
                                                                const std::string& name);
    static std::shared_ptr<AssetRequestBatch> SubmitLoadRequest(const AssetNameGroups& names);

    // --- mixing
    // ----------------------------------------------------------------------------------------------- False
    // when the engine has no category of that name; KeyNotFoundException for an index without a name. With 0
    // seconds the volume is clamped to 0..1.
    bool SetCategoryVolume(std::int32_t index, float volume, float seconds);
    // The id's name in the sound name table followed by the zero character; KeyNotFoundException without
    // one.
    std::string GetSoundFileName(std::int32_t index) const;
    // Category 0 to full volume, categories 1, 4, 5 and 3 to half; category 2 is left as it is.
    static void ApplyDefaultVolumes();
    // Over 1 second; while the engine is not running, the preset is kept and a warning written.
    void SetEffectPreset(std::int32_t preset);

    // --- interruptions and frame work
    // ------------------------------------------------------------------------- Halves the volume of the
    // playing channel pieces and pauses the playing free effects, remembering which. Pausing again adds to
    // what is remembered, so one ResumeAll brings everything back.
    void PauseAll();
    void ResumeAll();
    // Hands arrived bank assets to their entries and returns the banks of entries nobody plays to the cache.
    static void ReleaseUnusedEntries();
    void StopTrackedPlaybacks();
    // Every free playback of the looping list that the registry still holds stops at once and leaves the
    // registry; then the list is empty. Nothing without a sound manager.
    static void StopLoopingPlaybacks();
    void UpdatePlaybacks();
    static void SuspendEngine();
    static void ResumeEngine();

    SoundCategoryList categories;
    std::map<std::int32_t, std::string> categoryNames;
    std::optional<EffectPresetSwitch> effectPreset;
    PlaybackRegistry playbacks;
    ChannelGroup firstChannels{kChannelsPerGroup};
    ChannelGroup musicChannels{kChannelsPerGroup};
    std::vector<ChannelGroup*> channelGroups;
    // Key 0: the free effects PauseAll paused; 1 and 2: the channel pieces of the first and music group it
    // turned down.
    std::optional<std::map<std::int32_t, std::vector<std::int32_t>>> pausedHandles;
    // Effect ids PlaySe refuses; none mutes nothing. Other components set and clear it.
    std::optional<std::vector<std::int32_t>> mutedSeIds;
    // The looping list: handles of free playbacks that loop until StopLoopingPlaybacks; whoever starts one
    // adds its handle.
    std::vector<std::int32_t> loopingHandles;

private:
    void Set(ChannelSetting setting, std::int32_t index, float value) {
        channelSettings_[{setting, index}] = value;
    }
    std::map<std::pair<ChannelSetting, std::int32_t>, float> channelSettings_;
    std::shared_ptr<AssetRequestBatch> Preload(SoundKind kind, std::int32_t id);
    static void UpdateGuarded(ISoundPlayback& playback);
    static void UpdateRegistry(PlaybackRegistry& registry);
};

}  // namespace game

/*
 * Plays free sound effects by handle, and music and channel effects by channel index. A play call
 * finds the SoundEntry and builds a playback, which starts at once when the bank asset is loaded
 * and is deferred otherwise. Update then hands arrived assets to their entries, moves unused
 * entries to the cache, updates the playbacks and drops finished ones. Free playbacks live in one
 * registry and channel playbacks in two groups; Initialize has to set these up before the frame
 * update can walk them. Missing sounds and bank errors end in a log line and handle 0 rather than
 * an exception.
 */
#include "game/system/sound/SoundManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/native/sound/Vorn.h"
#include "game/core/MathUtil.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/sound/MusicObject.h"
#include "game/system/sound/MusicSoundPlayback.h"
#include "game/system/sound/SeSoundPlayback.h"
#include "game/system/sound/SoundBankError.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundEngineInactiveError.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundPlayback.h"

namespace game {

namespace {

// Appends only handles not yet listed and keeps the order: {4, 7} with {7, 9} becomes {4, 7, 9}. A
// handle therefore gets restored once, however often it was collected.
void AddMissing(std::vector<std::int32_t>& list, const std::vector<std::int32_t>& more) {
    for (std::int32_t handle : more)
        if (std::find(list.begin(), list.end(), handle) == list.end())
            list.push_back(handle);
}

// A bank asset that did not arrive: the entry lets the request go and starts again from New, so that the
// next play asks for the asset again instead of the entry waiting for ever.
void GiveUpLoad(SoundEntry& entry, const std::string& why) {
    eng::Debug::LogWarning(fmt::format("SoundManager: the bank {} / {} of {} did not load ({})",
                                       entry.Group(), entry.Name(), entry.Key(), why));
    if (entry.request)
        entry.request->Release();
    entry.request = nullptr;
    entry.state = SoundEntryState::New;
}

// Called once the entry's request is done. Done does not mean loaded, so the loader is asked by
// name: a missing asset puts the entry back to New, a present one makes it Loaded. A null from
// GetByName changes nothing, and the entry is tried again on the next update.
void TakeArrivedAsset(SoundEntry& entry) {
    try {
        const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
        if (!loader->IsLoadedByName(entry.Group(), entry.Name())) {
            GiveUpLoad(entry, "the asset is not loaded");
            return;
        }
        if (eng::TextAsset* asset = loader->GetByName<eng::TextAsset>(entry.Group(), entry.Name()))
            entry.OnAssetLoaded(asset);
    } catch (const FileNotFoundException& e) {
        GiveUpLoad(entry, e.what());
    }
}

}  // namespace

// The shared defaults are built once and stay constant. Initialize copies them, so the variant
// rules adjust only the manager's own map.
const std::map<std::int32_t, std::string>& SoundManager::DefaultCategoryNames() {
    static const std::map<std::int32_t, std::string> names = [] {
        std::map<std::int32_t, std::string> m;
        m.emplace(0, "master");
        m.emplace(2, "system");
        m.emplace(3, "effect");
        m.emplace(4, "voice");
        m.emplace(5, "ambient");
        m.emplace(1, "music");
        return m;
    }();
    return names;
}

void SoundManager::Initialize() {
    // A second Init rebuilds the manager's state. What it still tracks is stopped first: once the registry
    // and channels are replaced nothing could stop it, and its entries would keep their banks for ever.
    StopTrackedPlaybacks();
    categories = SoundCategoryList();
    categories.Refresh();
    categoryNames = DefaultCategoryNames();
    ServiceHub::Instance().GetVariantRules().AdjustCategoryNames(categoryNames);
    effectPreset.reset();
    // Constructing the switch can throw while the engine is down, which leaves the optional empty.
    // The catch then fills in the NotApplied form, so effectPreset holds a value on either path.
    try {
        effectPreset.emplace();
    } catch (const SoundEngineInactiveError& e) {
        eng::Debug::LogWarning(fmt::format("SoundManager: effect preset 0 is kept for later: {}", e.what()));
        effectPreset.emplace(EffectPresetSwitch::NotApplied{});
    }
    playbacks = PlaybackRegistry();
    firstChannels = ChannelGroup(kChannelsPerGroup);
    musicChannels = ChannelGroup(kChannelsPerGroup);
    // These point at the manager's own members, so reassigning the groups on a later Initialize
    // does not make them stale.
    channelGroups = {&firstChannels, &musicChannels};
    // Handles noted by an earlier PauseAll belong to the registries just replaced and must not
    // reach the new ones.
    pausedHandles.reset();
}

// Stops everything without a fade, then runs one update pass so that stopped playbacks can finish
// and leave their registries before those are replaced.
void SoundManager::StopTrackedPlaybacks() {
    for (ChannelGroup* group : channelGroups)
        group->ForEachChannel([](ISoundPlayback& p) { p.Stop(0.0f); });
    playbacks.ForEach([](ISoundPlayback& p) {
        p.Stop(0.0f);
        return true;
    });
    UpdatePlaybacks();
}

void SoundManager::StopLoopingPlaybacks() {
    // Callable at any time, also before the manager exists or after its object is gone.
    if (!HasInstance() || !Instance())
        return;
    SoundManager& manager = *Instance();
    // Looks only in the registry of free playbacks; a handle that is no longer held there is
    // skipped. Removal happens here at once instead of waiting for the next update to find the
    // playback finished.
    for (const std::int32_t handle : manager.loopingHandles) {
        const bool held = manager.playbacks.Apply(handle, [](ISoundPlayback& p) {
            p.Stop(0.0f);
            return true;
        });
        if (held)
            manager.playbacks.Remove(handle);
    }
    manager.loopingHandles.clear();
}

void SoundManager::Update() {
    // Entries come first, so a bank asset that arrived since the last frame is already Loaded when
    // the playbacks update. An entry that loses its last handle in the second step is picked up by
    // the next Update.
    ReleaseUnusedEntries();
    UpdatePlaybacks();
}

// --- playing
// ----------------------------------------------------------------------------------------------------

std::int32_t SoundManager::PlaySe(std::int32_t id, float fadeSeconds, float startValue, float pan) {
    // A muted id gives handle 0 without a warning and without creating an entry or starting a
    // load.
    if (mutedSeIds && std::find(mutedSeIds->begin(), mutedSeIds->end(), id) != mutedSeIds->end())
        return 0;
    std::shared_ptr<SoundPlayback> playback =
        CreatePlayback(SoundKind::Effect, id, fadeSeconds, startValue, pan);
    if (!playback) {
        eng::Debug::LogWarning(fmt::format("SoundManager: sound effect {} was not played", id));
        return 0;
    }
    // Until it is added here, no ByHandle call finds the playback and no update drives it.
    playbacks.Add(playback);
    return playback->handle;
}

std::int32_t SoundManager::Play(SoundKind kind, std::int32_t id, std::int32_t channel, float fadeSeconds,
                                float startValue, float pan) {
    ChannelGroup* group = nullptr;
    if (kind == SoundKind::ChannelEffect)
        group = &firstChannels;
    else if (kind == SoundKind::Music)
        group = &musicChannels;
    else
        throw eng::Exception(
            fmt::format("SoundManager: sound kind {} is not played on a channel", SoundKindName(kind)));
    // A copy of the pointer, so the old playback stays alive through the release of its channel
    // below.
    const std::shared_ptr<ISoundPlayback> current = group->At(channel);
    // Asking for the sound that already holds the channel keeps it going and returns its handle.
    // With music 5 on channel 0, playing 5 with startValue 0 only resumes it if paused and moves
    // its pan; with startValue 2 it is replaced by a new playback.
    if (current && startValue == 0.0f && current->Entry()->Id() == id) {
        ResumeChannel(*group, channel, fadeSeconds);
        current->SetPan(pan, fadeSeconds);
        return current->Handle();
    }
    std::shared_ptr<SoundPlayback> playback = CreatePlayback(kind, id, fadeSeconds, startValue, 0.0f);
    // The new playback is made before the old one is touched, so a sound that cannot be played
    // leaves the channel as it was.
    if (!playback) {
        Log::Instance().WriteWarning(LogLevel::General,
                                     fmt::format("SoundManager: {} {} was not played on channel {}",
                                                 SoundKindName(kind), id, channel));
        return 0;
    }
    // The outgoing sound always fades over half a second, whatever fadeSeconds says; that value
    // applies to the new sound only. The channel is released before the new playback takes it.
    if (current) {
        current->Stop(0.5f);
        group->Release(channel);
    }
    group->Set(channel, playback);
    return playback->handle;
}

std::int32_t SoundManager::PlayMusic(std::int32_t id, std::int32_t channel, float fadeSeconds,
                                     float startValue, float pan) {
    return Play(SoundKind::Music, id, channel, fadeSeconds, startValue, pan);
}

std::int32_t SoundManager::PlayOnFirstChannel(std::int32_t id, std::int32_t channel, float fadeSeconds,
                                              float startValue, float pan) {
    return Play(SoundKind::ChannelEffect, id, channel, fadeSeconds, startValue, pan);
}

std::int32_t SoundManager::PlayTitleMusic() {
    // No fade, start value 0: when the title music already holds music channel 0, Play keeps it
    // running instead of restarting it.
    return Instance()->Play(SoundKind::Music, kTitleMusicId, 0, 0, 0, 0);
}

std::shared_ptr<SoundPlayback> SoundManager::CreatePlaybackForEntry(
    const std::shared_ptr<SoundEntry>& entry) {
    // Both effect kinds share one playback class, music has its own. Only a value outside the
    // enumeration gets past the switch, and it yields null.
    switch (entry->Kind()) {
        case SoundKind::Effect:
        case SoundKind::ChannelEffect:
            return std::make_shared<SeSoundPlayback>(entry, std::make_shared<SoundObject>());
        case SoundKind::Music:
            return std::make_shared<MusicSoundPlayback>(entry, std::make_shared<MusicObject>());
    }
    eng::Debug::LogWarning(fmt::format("SoundManager: no playback plays sound kind {}",
                                       static_cast<std::int32_t>(entry->Kind())));
    return nullptr;
}

// Returns null when the sound has no master data, its bank cannot be made or its kind has no
// playback; other exceptions pass through to the caller.
std::shared_ptr<SoundPlayback> SoundManager::CreatePlayback(SoundKind kind, std::int32_t id,
                                                            float fadeSeconds, float startValue, float pan) {
    try {
        std::shared_ptr<SoundEntry> entry = SoundEntry::Find(kind, id);
        std::shared_ptr<SoundPlayback> playback = CreatePlaybackForEntry(entry);
        if (!playback)
            return nullptr;
        if (entry->IsLoaded()) {
            playback->Play(fadeSeconds, startValue, pan);
        } else {
            // Only the first play of a New entry starts a load. Two plays of effect 12 before its
            // asset arrives share one request and are both deferred; a third play after the
            // arrival starts directly.
            if (!entry->IsLoading())
                entry->SetRequest(CreateLoadRequest(entry->Group(), entry->Name()));
            playback->PlayDeferred(fadeSeconds, startValue, pan);
        }
        return playback;
    } catch (const DataNotFoundException& e) {
        eng::Debug::Log(fmt::format("SoundManager: no such sound: {}", e.what()));
    } catch (const SoundBankError& e) {
        eng::Debug::LogWarning(
            fmt::format("SoundManager: {} {} cannot play: {}", SoundKindName(kind), id, e.what()));
    }
    return nullptr;
}

// --- free effects by handle
// --------------------------------------------------------------------------------------

bool SoundManager::StopByHandle(std::int32_t handle, float seconds) {
    // Searches the free effects only; handles of channel sounds are not found here or in the other
    // ByHandle calls. The lambda's true tells the caller that the handle was held.
    return playbacks.Apply(handle, [seconds](ISoundPlayback& p) {
        p.Stop(seconds);
        return true;
    });
}

bool SoundManager::PauseByHandle(std::int32_t handle, float seconds) {
    return playbacks.Apply(handle, [seconds](ISoundPlayback& p) {
        p.SetPaused(true, seconds);
        return true;
    });
}

bool SoundManager::ResumeByHandle(std::int32_t handle, float seconds) {
    return playbacks.Apply(handle, [seconds](ISoundPlayback& p) {
        p.SetPaused(false, seconds);
        return true;
    });
}

// Despite its general name this changes the volume.
bool SoundManager::ApplyToPlayback(std::int32_t handle, float value, float secondValue) {
    return playbacks.Apply(handle, [value, secondValue](ISoundPlayback& p) {
        p.SetVolume(value, secondValue);
        return true;
    });
}

// Falls off in a straight line: distance 0 gives 1, 144 gives 0.5, and 288 or more gives 0. The
// clamp also holds a negative distance at 1.
float SoundManager::PositionalVolume(float distance) {
    constexpr float kSilentDistance = 288.0f;
    return std::clamp((kSilentDistance - distance) / kSilentDistance, 0.0f, 1.0f);
}

bool SoundManager::SetPanByHandle(std::int32_t handle, float pan, float seconds) {
    return playbacks.Apply(handle, [pan, seconds](ISoundPlayback& p) {
        p.SetPan(pan, seconds);
        return true;
    });
}

bool SoundManager::SetPitchByHandle(std::int32_t handle, float pitch, float seconds) {
    return playbacks.Apply(handle, [pitch, seconds](ISoundPlayback& p) {
        p.SetPitch(pitch, seconds);
        return true;
    });
}

bool SoundManager::SetFinishedCallbackByHandle(std::int32_t handle,
                                               ISoundPlayback::FinishedCallback callback) {
    // The callback is captured by reference and moved out only when the playback is found. For an
    // unknown handle it is dropped without being called.
    return playbacks.Apply(handle, [&callback](ISoundPlayback& p) {
        p.SetOnFinished(std::move(callback));
        return true;
    });
}

bool SoundManager::IsPausedByHandle(std::int32_t handle) const {
    return playbacks.Apply(handle, [](ISoundPlayback& p) { return IsPaused(&p); });
}

// False for an unknown handle as well as for a finished playback, so callers cannot tell the two
// apart.
bool SoundManager::IsActiveByHandle(std::int32_t handle) const {
    return playbacks.Apply(handle, [](ISoundPlayback& p) { return IsActive(&p); });
}

void SoundManager::StopAllOfSe(std::int32_t id, float seconds) {
    // Find makes an entry when there is none, or takes a cached one back, and throws for an id
    // without master data. Only kind Effect is reached: the same id played on a channel has an
    // entry under another key.
    const std::shared_ptr<SoundEntry> entry = SoundEntry::Find(SoundKind::Effect, id);
    entry->ForEachHandle([this, seconds](std::int32_t handle) {
        StopByHandle(handle, seconds);
        return true;
    });
}

// --- channels
// ----------------------------------------------------------------------------------------------------

void SoundManager::StopChannel(ChannelGroup& group, std::int32_t index, float seconds) {
    // A copy rather than a reference, since Release gives up the channel's own pointer.
    const std::shared_ptr<ISoundPlayback> playback = group.At(index);
    if (!playback)
        return;
    playback->Stop(seconds);
    group.Release(index);
}

void SoundManager::PauseChannel(ChannelGroup& group, std::int32_t index, float seconds) {
    const std::shared_ptr<ISoundPlayback>& playback = group.At(index);
    // The state check keeps a repeated pause from starting another fade on a sound that is already
    // paused.
    if (playback && !playback->IsPaused())
        playback->SetPaused(true, seconds);
}

void SoundManager::ResumeChannel(ChannelGroup& group, std::int32_t index, float seconds) {
    const std::shared_ptr<ISoundPlayback>& playback = group.At(index);
    // Does nothing on a channel that is not paused, which Play relies on when the requested sound
    // is already running.
    if (playback && playback->IsPaused())
        playback->SetPaused(false, seconds);
}

void SoundManager::SetChannelPitch(ChannelGroup& group, std::int32_t index, float pitch, float seconds) {
    if (const std::shared_ptr<ISoundPlayback>& playback = group.At(index))
        playback->SetPitch(pitch, seconds);
}

void SoundManager::ApplyMusicChannelValue(std::int32_t index, float value, float seconds) {
    const std::shared_ptr<ISoundPlayback>& playback = musicChannels.At(index);
    // IsActive also rejects null, so an empty channel and a finished playback are both passed
    // over.
    if (IsActive(playback.get()))
        playback->SetZeroOne(kMusicValueControl, value, seconds);
}

std::int32_t SoundManager::GetChannelSoundId(const ChannelGroup& group, std::int32_t index) const {
    return GetSoundId(group.At(index).get());
}

bool SoundManager::IsChannelPaused(const ChannelGroup& group, std::int32_t index) const {
    return IsPaused(group.At(index).get());
}

bool SoundManager::IsChannelActive(const ChannelGroup& group, std::int32_t index) const {
    return IsActive(group.At(index).get());
}

bool SoundManager::IsPaused(const ISoundPlayback* playback) {
    return playback != nullptr && playback->IsPaused();
}

// A paused playback still counts as active; only finishing ends that.
bool SoundManager::IsActive(const ISoundPlayback* playback) {
    return playback != nullptr && !playback->IsFinished();
}

// 0 means that there is no playback.
std::int32_t SoundManager::GetSoundId(const ISoundPlayback* playback) {
    return playback == nullptr ? 0 : playback->Entry()->Id();
}

// --- loading and banks
// -------------------------------------------------------------------------------------------

bool SoundManager::IsLoaded(SoundKind kind, std::int32_t id) {
    // The question has a side effect: Find puts the entry into the table in use. A Loaded entry
    // without handles goes back to the cache on a later Update, unless it is resident.
    return SoundEntry::Find(kind, id)->IsLoaded();
}

// The caller and the entry get separate batches, so the entry releasing its own on arrival does
// not touch the one returned here. If nobody plays a non-resident sound, the Update that takes its
// asset also moves it to the cache, where the asset stays ready for a later play.
std::shared_ptr<AssetRequestBatch> SoundManager::Preload(SoundKind kind, std::int32_t id) {
    const std::shared_ptr<SoundEntry> entry = SoundEntry::Find(kind, id);
    std::shared_ptr<AssetRequestBatch> answered = CreateLoadRequest(entry->Group(), entry->Name());
    // Ignored unless the entry is New, so preloading a sound twice does not replace its first
    // request.
    entry->SetRequest(CreateLoadRequest(entry->Group(), entry->Name()));
    return answered;
}

std::shared_ptr<AssetRequestBatch> SoundManager::PreloadSe(std::int32_t id) {
    return Preload(SoundKind::Effect, id);
}

std::shared_ptr<AssetRequestBatch> SoundManager::PreloadMusic(std::int32_t id) {
    return Preload(SoundKind::Music, id);
}

bool SoundManager::GetTableEntryValue(SoundKind kind, std::int32_t id) {
    // FindActive creates nothing, so asking leaves the tables alone. A cached entry counts as
    // false even though it still holds its asset.
    const std::shared_ptr<SoundEntry> entry = SoundEntry::FindActive(SoundEntry::MakeKey(kind, id));
    return entry != nullptr && (entry->IsLoaded() || entry->IsLoading());
}

// Starts only the load and plays nothing, whatever the name suggests. Null means that the id has
// no master data.
std::shared_ptr<AssetRequestBatch> SoundManager::PlayTableEntry(std::int32_t id) {
    try {
        return PreloadMusic(id);
    } catch (const DataNotFoundException& e) {
        eng::Debug::LogWarning(
            fmt::format("SoundManager: the music entry {} cannot start: {}", id, e.what()));
    }
    return nullptr;
}

void SoundManager::PrepareTitleMusic() {
    Instance()->PreloadMusic(kTitleMusicId);
}

bool SoundManager::IsTitleMusicReady() {
    // Goes through Find because preloaded title music that waits in the cache must still count as
    // ready; a look at the entries in use alone would miss it.
    return SoundEntry::FindMusic(kTitleMusicId)->IsLoaded();
}

// Builds one combined request for all chosen records, for the caller to wait on, and then preloads
// each id so that its entry gets a request of its own and can take the asset.
std::shared_ptr<AssetRequestBatch> SoundManager::PreloadSeFromMaster() {
    std::vector<std::int32_t> ids;
    AssetNameGroups groups;
    if (const RecordDictionary<Table42Record>* records = MasterData::Instance()->GetAll<Table42Record>())
        for (const Table42Record& record : *records) {
            if (record.GetInt01() == 0)
                continue;
            ids.push_back(record.GetId());
            const std::string& group = record.GetString0();
            // Names are gathered under their group in the order met: records (a, x), (b, y), (a,
            // z) give a with x and z, then b with y.
            auto it =
                std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == group; });
            // The iterator is taken from insert because growing the vector invalidates the old
            // one.
            if (it == groups.end())
                it = groups.insert(groups.end(), {group, {}});
            it->second.push_back(record.GetString1());
        }
    // With no table or no chosen record the groups are empty and the caller still gets a request,
    // not null.
    std::shared_ptr<AssetRequestBatch> combined = SubmitLoadRequest(groups);
    for (std::int32_t id : ids)
        PreloadSe(id);
    return combined;
}

std::shared_ptr<AssetRequestBatch> SoundManager::CreateLoadRequest(const std::string& group,
                                                                   const std::string& name) {
    return SubmitLoadRequest({{group, {name}}});
}

std::shared_ptr<AssetRequestBatch> SoundManager::SubmitLoadRequest(const AssetNameGroups& names) {
    auto request = std::make_shared<AssetRequestBatch>();
    request->AddRequests(names);
    return request;
}

// --- mixing
// ------------------------------------------------------------------------------------------------------

std::string SoundManager::GetSoundFileName(std::int32_t index) const {
    // Yields the category's name, not a file name, with one NUL character appended, so the result
    // is one longer than the stored name.
    auto it = categoryNames.find(index);
    if (it == categoryNames.end())
        throw eng::KeyNotFoundException(
            fmt::format("SoundManager: sound category index {} has no name", index));
    return it->second + '\0';
}

bool SoundManager::SetCategoryVolume(std::int32_t index, float volume, float seconds) {
    // An index without a name throws in GetSoundFileName; false is returned only when the name is
    // known but the category list has no such category.
    SoundCategory* category = categories.FindByName(GetSoundFileName(index));
    if (category == nullptr)
        return false;
    // Only the immediate change is clamped here, so 1.5 becomes 1.0. A fade passes the volume on
    // as given.
    if (seconds != 0.0f)
        category->SetVolume(volume, seconds);
    else
        category->SetVolume(std::clamp(volume, 0.0f, 1.0f));
    return true;
}

void SoundManager::ApplyDefaultVolumes() {
    const eng::Ref<SoundManager>& self = Instance();
    // 100 on a scale of 0 to 100 is full volume, 1.0.
    self->SetCategoryVolume(0, MathUtil::Remap(100.0f, 0.0f, 100.0f, 0.0f, 1.0f), 0.0f);
    // 5 on a scale of 0 to 10 gives 0.5. By the default names it goes to music, voice, ambient and
    // effect; system, index 2, keeps its volume.
    const float half = MathUtil::Remap(5.0f, 0.0f, 10.0f, 0.0f, 1.0f);
    for (std::int32_t index : {1, 4, 5, 3})
        self->SetCategoryVolume(index, half, 0.0f);
}

void SoundManager::SetEffectPreset(std::int32_t preset) {
    // Without an earlier Initialize there is no switch yet. The NotApplied form is used here too,
    // so that the requested preset is the first one set.
    if (!effectPreset)
        effectPreset.emplace(EffectPresetSwitch::NotApplied{});
    try {
        effectPreset->Set(preset, 1.0f);
    } catch (const SoundEngineInactiveError& e) {
        eng::Debug::LogWarning(
            fmt::format("SoundManager: effect preset {} is kept for later: {}", preset, e.what()));
    }
}

// --- interruptions and frame work
// --------------------------------------------------------------------------------

void SoundManager::PauseAll() {
    // A second pause before the resume adds to the first set instead of replacing it: what the first pause
    // held would otherwise never come back.
    if (!pausedHandles)
        pausedHandles.emplace();
    // The map keys are shared with ResumeAll: 2 for music, 1 for the first channels, 0 for free
    // effects. Channel sounds are ducked and free effects are paused, so each list must go back to
    // the matching restore call.
    std::map<std::int32_t, std::vector<std::int32_t>>& paused = *pausedHandles;
    AddMissing(paused[2], musicChannels.DuckActive());
    AddMissing(paused[1], firstChannels.DuckActive());
    AddMissing(paused[0], playbacks.PauseActive());
}

void SoundManager::ResumeAll() {
    // Without a preceding PauseAll nothing is touched.
    if (pausedHandles) {
        std::map<std::int32_t, std::vector<std::int32_t>>& paused = *pausedHandles;
        musicChannels.RestoreVolume(paused[2]);
        firstChannels.RestoreVolume(paused[1]);
        playbacks.ResumeHandles(paused[0]);
    }
    // Ends the interruption; the next PauseAll starts with an empty set.
    pausedHandles.reset();
}

// Works in two passes, because Unload removes entries from the table that ForEachActive is
// walking: the first takes arrived assets and notes the unused keys, the second unloads them.
void SoundManager::ReleaseUnusedEntries() {
    std::vector<std::string> unused;
    SoundEntry::ForEachActive([&unused](SoundEntry& entry) {
        if (entry.IsLoading()) {
            if (!entry.request)
                eng::Debug::LogError("SoundManager: " + entry.Key() + " is loading without a load request");
            else if (entry.request->IsDone())
                TakeArrivedAsset(entry);
        }
        // Checked after the loading step rather than instead of it, so an entry that became Loaded
        // just now can be released in the same pass. Resident entries are never collected, nor are
        // those with a handle.
        if (!entry.IsResident() && entry.HandleCount() == 0 && entry.IsLoaded())
            unused.push_back(entry.Key());
        return true;
    });
    // Without a running engine there is no engine bank to give back, and destroying one would fail every
    // frame: the entries stay as they are until the engine runs.
    if (!SoundEngine::IsActive())
        return;
    for (const std::string& key : unused) {
        try {
            // Without evict the entry gives up its bank and moves to the cache, asset included.
            // The catch sits inside the loop so that one failure does not hold back the remaining
            // keys.
            SoundEntry::Unload(key, false);
        } catch (const SoundBankError& e) {
            eng::Debug::LogWarning(fmt::format("SoundManager: {} was not released: {}", key, e.what()));
        }
    }
}

void SoundManager::UpdateGuarded(ISoundPlayback& playback) {
    try {
        playback.Update();
    } catch (const SoundBankError& e) {
        // The bank cannot be made: the playback is dropped (it finishes on the next update) rather than tried
        // again every frame.
        eng::Debug::LogWarning(
            fmt::format("SoundManager: playback {} cannot play: {}", playback.Handle(), e.what()));
        playback.Stop(0.0f);
    }
}

void SoundManager::UpdateRegistry(PlaybackRegistry& registry) {
    // Finished handles are collected during the walk and removed after it, so the registry does
    // not change under its own iteration.
    std::vector<std::int32_t> finished;
    registry.ForEach([&finished](ISoundPlayback& playback) {
        UpdateGuarded(playback);
        if (playback.IsFinished())
            finished.push_back(playback.Handle());
        return true;
    });
    for (std::int32_t handle : finished)
        registry.Remove(handle);
}

void SoundManager::UpdatePlaybacks() {
    for (ChannelGroup* group : channelGroups) {
        // A channel group is walked twice: first the playbacks on its channels, then the group as
        // a registry, which also drops the finished ones. Free effects follow after both groups.
        group->ForEachChannel([](ISoundPlayback& playback) { UpdateGuarded(playback); });
        UpdateRegistry(*group);
    }
    UpdateRegistry(playbacks);
}

void SoundManager::SuspendEngine() {
    // Goes straight to the native engine, without the check of the current state that
    // SoundEngine::SetSuspended makes.
    eng::vorn::vornSuspend();
}

void SoundManager::ResumeEngine() {
    eng::vorn::vornResume();
}

}  // namespace game

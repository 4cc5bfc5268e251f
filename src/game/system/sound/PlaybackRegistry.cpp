/*
 * Keeps shared ownership of playbacks in a map ordered by handle. Apply and ForEach run caller
 * code on them while holding their own shared pointers, and pausing and resuming are built on
 * these two.
 */
#include "game/system/sound/PlaybackRegistry.h"

#include <string>

#include "engine/core/Errors.h"

namespace game {

std::shared_ptr<ISoundPlayback> PlaybackRegistry::Get(std::int32_t handle) const {
    auto it = entries.find(handle);
    return it == entries.end() ? nullptr : it->second;
}

void PlaybackRegistry::Add(std::shared_ptr<ISoundPlayback> playback) {
    // Read before the move below, which may leave `playback` empty.
    const std::int32_t handle = playback->Handle();
    if (!entries.emplace(handle, std::move(playback)).second)
        throw eng::ArgumentException("A playback with handle " + std::to_string(handle) +
                                     " is registered already");
}

void PlaybackRegistry::Remove(std::int32_t handle) {
    entries.erase(handle);
}

bool PlaybackRegistry::Apply(std::int32_t handle, const Predicate& predicate) const {
    // This copy keeps the playback alive even if the predicate removes it from the registry.
    const std::shared_ptr<ISoundPlayback> playback = Get(handle);
    return playback != nullptr && predicate(*playback);
}

void PlaybackRegistry::ForEach(const Predicate& predicate) const {
    // A snapshot: the predicate may add or remove playbacks.
    std::vector<std::shared_ptr<ISoundPlayback>> snapshot;
    snapshot.reserve(entries.size());
    for (const auto& [handle, playback] : entries)
        snapshot.push_back(playback);
    // A playback removed during the walk is still visited; one added during it is not.
    for (const auto& playback : snapshot)
        if (playback && !predicate(*playback))
            return;
}

// With 1000 playing, 1001 paused and 1002 finished, only 1000 is paused and returned, so passing
// the result to ResumeHandles leaves 1001 paused.
std::vector<std::int32_t> PlaybackRegistry::PauseActive() {
    std::vector<std::int32_t> paused;
    ForEach([&paused](ISoundPlayback& playback) {
        if (!playback.IsFinished() && !playback.IsPaused()) {
            playback.SetPaused(true, 0.0f);
            paused.push_back(playback.Handle());
        }
        return true;
    });
    return paused;
}

void PlaybackRegistry::ResumeHandles(const std::vector<std::int32_t>& handles) {
    for (std::int32_t handle : handles)
        Apply(handle, [](ISoundPlayback& playback) {
            playback.SetPaused(false, 0.0f);
            return true;
        });
}

}  // namespace game

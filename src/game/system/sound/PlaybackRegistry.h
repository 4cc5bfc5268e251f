#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/system/sound/ISoundPlayback.h"

namespace game {

// Playbacks by handle (the free sound effects of the sound manager). Walks go in handle order.
class PlaybackRegistry {
public:
    using Predicate = std::function<bool(ISoundPlayback&)>;

    virtual ~PlaybackRegistry() = default;

    // Null when the handle is not present.
    std::shared_ptr<ISoundPlayback> Get(std::int32_t handle) const;
    // ArgumentException for a handle that is present already.
    void Add(std::shared_ptr<ISoundPlayback> playback);
    void Remove(std::int32_t handle);
    // False when the handle is absent, else the predicate's answer.
    bool Apply(std::int32_t handle, const Predicate& predicate) const;
    // Stops at the first false.
    void ForEach(const Predicate& predicate) const;
    // Pauses at once every playback that is neither finished nor paused; answers their handles in walk order.
    std::vector<std::int32_t> PauseActive();
    // Resumes at once each listed playback that is still present.
    void ResumeHandles(const std::vector<std::int32_t>& handles);

    std::map<std::int32_t, std::shared_ptr<ISoundPlayback>> entries;
};

}  // namespace game

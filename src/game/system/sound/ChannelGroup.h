#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/system/sound/PlaybackRegistry.h"

namespace game {

// Numbered channels that hold one playback each (music, channel effects). A playback taken out of a channel
// moves to the group's released playbacks (the inherited entries) while it fades out. Every channel index
// outside 0 to size - 1 is an IndexOutOfRangeException.
class ChannelGroup : public PlaybackRegistry {
public:
    explicit ChannelGroup(int size);

    int Size() const { return static_cast<int>(channels.size()); }
    bool IsEmpty(int index) const;
    // The channel's playback, or null.
    const std::shared_ptr<ISoundPlayback>& At(int index) const;
    // False for an empty channel, else the predicate's answer.
    bool Query(int index, const Predicate& predicate) const;
    // An occupied channel's playback is stopped over 0.5 s and released first.
    void Set(int index, std::shared_ptr<ISoundPlayback> playback);
    // Moves the channel's playback to the released playbacks; nothing for an empty channel.
    void Release(int index);
    // The action on every occupied channel in index order; answers the number of channels.
    int ForEachChannel(const std::function<void(ISoundPlayback&)>& action) const;
    // Halves the volume of every channel playback that is neither finished nor paused; answers their handles
    // in channel order.
    std::vector<std::int32_t> DuckActive();
    // Full volume for every channel whose playback's handle is listed (once per listed occurrence).
    void RestoreVolume(const std::vector<std::int32_t>& handles);

    std::vector<std::shared_ptr<ISoundPlayback>> channels;

private:
    std::size_t Checked(int index) const;
};

}  // namespace game

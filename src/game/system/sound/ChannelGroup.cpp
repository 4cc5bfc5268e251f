/*
 * Keeps one playback per numbered channel and moves a replaced or released one into the inherited
 * registry, so that it is still held while it fades out. DuckActive and RestoreVolume form a pair:
 * the handles the first answers tell the second which playbacks to bring back.
 */
#include "game/system/sound/ChannelGroup.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace game {

// A negative size gives a group without channels; cast directly to an unsigned size, it would ask
// for an enormous vector.
ChannelGroup::ChannelGroup(int size) : channels(static_cast<std::size_t>(size < 0 ? 0 : size)) {}

std::size_t ChannelGroup::Checked(int index) const {
    if (index < 0 || index >= Size())
        throw eng::IndexOutOfRangeException(
            fmt::format("Channel {} is outside the group's {} channels", index, Size()));
    return static_cast<std::size_t>(index);
}

bool ChannelGroup::IsEmpty(int index) const {
    return channels[Checked(index)] == nullptr;
}

const std::shared_ptr<ISoundPlayback>& ChannelGroup::At(int index) const {
    return channels[Checked(index)];
}

bool ChannelGroup::Query(int index, const Predicate& predicate) const {
    const std::shared_ptr<ISoundPlayback>& playback = channels[Checked(index)];
    return playback != nullptr && predicate(*playback);
}

void ChannelGroup::Set(int index, std::shared_ptr<ISoundPlayback> playback) {
    const std::size_t at = Checked(index);
    if (channels[at]) {
        // The stop has to come first, because Release empties the slot.
        channels[at]->Stop(0.5f);
        Release(index);
    }
    channels[at] = std::move(playback);
}

void ChannelGroup::Release(int index) {
    const std::size_t at = Checked(index);
    if (!channels[at])
        return;
    std::shared_ptr<ISoundPlayback> playback = std::move(channels[at]);
    channels[at] = nullptr;
    Add(std::move(playback));
}

int ChannelGroup::ForEachChannel(const std::function<void(ISoundPlayback&)>& action) const {
    for (const auto& playback : channels)
        if (playback)
            action(*playback);
    // Empty channels count too: with 4 channels and 1 occupied, the action runs once and the
    // answer is 4.
    return Size();
}

std::vector<std::int32_t> ChannelGroup::DuckActive() {
    std::vector<std::int32_t> ducked;
    for (const auto& playback : channels)
        if (playback && !playback->IsFinished() && !playback->IsPaused()) {
            playback->HalfVolume();
            ducked.push_back(playback->Handle());
        }
    return ducked;
}

void ChannelGroup::RestoreVolume(const std::vector<std::int32_t>& handles) {
    for (const auto& playback : channels) {
        if (!playback)
            continue;
        // Matching by handle, not by channel index, leaves alone a playback with another handle
        // that took the channel after the ducking.
        for (std::int32_t handle : handles)
            if (playback->Handle() == handle)
                playback->FullVolume();
    }
}

}  // namespace game

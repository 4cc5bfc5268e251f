#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/data/hooks/ProviderImplB.h"

namespace game {

// Build variant 6's character performances (provider B, held by ProviderHolderB): a headless stage with the
// two channels the performance commands use. Ready once set up; a channel is never busy, so each start plays
// at once. A start (kind, character instance id, channel) and a stop of a channel that holds a performance
// are one general log line each ("Performance: kind 0 by character instance 5 on channel 1", "Performance:
// channel 1 stopped"); setting it up, its frame step and its release say nothing. Its second query answers
// the character instance id performing on the channel, 0 while none is.
class StagePerformanceProvider final : public ProviderImplB {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    void Initialise(const std::string& settings) override;
    bool IsReady() const override { return ready_; }
    bool IsSkipped() const override { return false; }
    std::int32_t GetValue() const override { return 0; }
    bool Request(std::int32_t /*value*/) override { return false; }
    // Busy: never.
    std::int32_t QueryA(std::int32_t /*channel*/) const override { return 0; }
    // The character instance id performing on the channel.
    std::int32_t QueryB(std::int32_t channel) const override;
    // A start: the kind, the character instance id and the channel.
    void Submit(std::int32_t kind, std::int32_t character, std::int32_t channel) override;
    // A stop of the channel (the second value is not read).
    void CallWithTwo(std::int32_t channel, std::int32_t second) override;
    void CallWithTwoB(std::int32_t /*first*/, std::int32_t /*second*/) override {}
    void Tick() override {}
    void End() override;

private:
    bool ready_ = false;
    // The performer of each channel that holds a performance (the character instance id).
    std::map<std::int32_t, std::int32_t> performers_;
};

}  // namespace game

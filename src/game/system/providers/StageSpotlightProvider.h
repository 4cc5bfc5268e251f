#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/ProviderImplA.h"

namespace game {

// Build variant 6's character spotlight (provider A, held by ProviderHolderA): a headless stage that features
// one character at a time. Ready once set up; it is never busy, so a new start features the next character at
// once. A start and an end are one general log line each ("Spotlight: character instance 5 featured",
// "Spotlight: character instance 5 no longer featured"); setting it up, its frame step and its release say
// nothing. Its value is the featured character's instance id, 0 while none is.
class StageSpotlightProvider final : public ProviderImplA {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    void Initialise(const std::string& settings) override;
    bool IsReady() const override { return ready_; }
    bool IsSkipped() const override { return false; }
    std::int32_t GetValue() const override { return featured_; }
    bool Request(std::int32_t value) override;
    std::int32_t QueryA(std::int32_t /*value*/) const override { return 0; }
    std::int32_t QueryB(std::int32_t /*value*/) const override { return 0; }
    void Submit(std::int32_t /*first*/, std::int32_t /*second*/, std::int32_t /*third*/) override {}
    // The end of the spotlight (the two values are not read).
    void CallWithTwo(std::int32_t first, std::int32_t second) override;
    void CallWithTwoB(std::int32_t /*first*/, std::int32_t /*second*/) override {}
    void Tick() override {}
    void End() override;

private:
    bool ready_ = false;
    std::int32_t featured_ = 0;
};

}  // namespace game

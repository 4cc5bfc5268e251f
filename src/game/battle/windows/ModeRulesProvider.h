#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "game/data/hooks/MenuModeHost.h"
#include "game/data/hooks/MenuModeOwner.h"
#include "game/data/hooks/MenuModeRuleProvider.h"
#include "game/data/hooks/MenuModeSecondHost.h"

namespace game {

// Build variant 6's mode rules of the menu input controllers, over the default mode provider: its mode lists
// and mode map, the entry ranges of types 3 and 6, in modes 4 and 5 a step that also tells the host which
// way the input moves (type 16 forward, 19 back, any other none), and one of two sound ids for a record of
// kind 3.
class ModeRulesProvider final : public MenuModeRuleProvider {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    std::vector<std::int32_t> GetModeList() const override { return modeList_; }
    std::vector<std::int32_t> GetSecondList() const override { return secondList_; }
    std::map<std::int32_t, std::int32_t> GetModeMap() const override { return modeMap_; }
    void Refresh(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override;
    void Apply(std::int32_t a, std::int32_t b) override;
    void Step(std::int32_t mode, std::int32_t type, MenuModeHost& host) override;
    bool GetRange(std::int32_t type, std::int32_t& first, std::int32_t& second) const override;
    bool IsMode3(std::int32_t mode) const override { return mode == 3; }
    // For a current record of kind 3 and options holding 3: the second host takes the pair's second value
    // while the host's flag 1 is set, else its first, with the record's view. Answers whether it did.
    bool ApplyPairValue(const std::set<std::int32_t>& options, const MenuModeOwner& owner,
                        const MenuModeHost& host, MenuModeSecondHost& second) override;
    const std::array<std::int32_t, 2>& GetSoundPair() const { return soundPair_; }

private:
    std::vector<std::int32_t> modeList_{10, 11, 12, 13};
    std::vector<std::int32_t> secondList_{9, 30};
    std::map<std::int32_t, std::int32_t> modeMap_{{3, 10}};
    // The two sound ids a record of kind 3 hands the second host.
    std::array<std::int32_t, 2> soundPair_{7014, 7015};
};

}  // namespace game

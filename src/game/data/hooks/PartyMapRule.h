#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// A variant's questions about the party, the current map and the script flags, handed out by the hub
// (ServiceHub::Exposed<PartyMapRule>()). A party is given as the character record ids of its members. Without
// a provider every question answers no and a value is left as it is.
class PartyMapRule : public virtual RuleProvider {
public:
    using Parties = std::vector<std::vector<std::int32_t>>;

    virtual bool IsAreaFlaggedWithMember329() const { return false; }
    virtual bool CanUseHere() const { return false; }
    virtual bool IsFlag2_45Set() const { return false; }
    virtual bool IsFlag2_46Clear() const { return false; }
    virtual bool IsFlag1_41Set() const { return false; }
    virtual bool IsFlag2_41Set() const { return false; }
    virtual bool NoPartyHas321(const std::optional<Parties>& /*parties*/) const { return false; }
    virtual bool AnyPartyHas328(const std::optional<Parties>& /*parties*/) const { return false; }
    // The test of the current map's optional value (0 when the map has none).
    virtual bool TestMapValue(std::int32_t /*value*/) const { return false; }
    virtual std::int32_t ScaleFor322(std::int32_t value, const std::optional<Parties>& /*parties*/) const {
        return value;
    }
};

}  // namespace game

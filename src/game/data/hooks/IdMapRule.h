#pragma once

#include <cstdint>
#include <map>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// A variant's small id mapping table, handed out by the hub (ServiceHub::Exposed<IdMapRule>()): one id to
// another. Without a provider the table is empty, so every id stands for itself.
class IdMapRule : public virtual RuleProvider {
public:
    using Map = std::map<std::int32_t, std::int32_t>;

    virtual const Map& GetMap() const {
        static const Map kEmpty;
        return kEmpty;
    }
};

}  // namespace game

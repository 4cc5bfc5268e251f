#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// A variant's table of map markers, handed out by the hub (ServiceHub::Exposed<MarkerTableRule>()): each an
// id, two texts, a flag and two numbers. None without a provider.
class MarkerTableRule : public virtual RuleProvider {
public:
    struct Entry {
        std::int32_t id = 0;
        std::string textA;
        std::string textB;
        std::int32_t flag = 0;
        std::int32_t valueA = 0;
        std::int32_t valueB = 0;
    };

    virtual const std::vector<Entry>& GetEntries() const {
        static const std::vector<Entry> kNone;
        return kNone;
    }
};

}  // namespace game

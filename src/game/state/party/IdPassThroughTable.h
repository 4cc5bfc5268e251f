#pragma once

#include <cstdint>
#include <map>

#include "game/data/hooks/IdPassThroughProvider.h"

namespace game {

// Build variant 6's id remap: an id the table lists stands for its value, any other for itself. The
// variant's table is empty.
class IdPassThroughTable final : public IdPassThroughProvider {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    std::int32_t Remap(std::int32_t id) const override {
        const auto found = table_.find(id);
        return found != table_.end() ? found->second : id;
    }

private:
    std::map<std::int32_t, std::int32_t> table_;
};

}  // namespace game

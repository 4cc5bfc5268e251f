#pragma once

#include <cstdint>

#include "game/data/hooks/CharacterOrderProvider.h"

namespace game {

// Build variant 6's character order: a new list by character id, ascending, equal ids in their order.
class Variant6CharacterOrder final : public CharacterOrderProvider {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    Characters Sort(const Characters& characters) const override;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hooks/NameSetProvider.h"

namespace game {

// Build variant 6's set of 63 name texts (message keys name_set.01 to name_set.63); a text is in it when it
// equals one exactly.
class NameSetTable final : public NameSetProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr int kCount = 63;

    NameSetTable();
    std::int32_t VariantId() const override { return kVariantId; }
    bool Contains(const std::string& text) const override;

private:
    std::vector<std::string> texts_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/data/hooks/ProgressListProvider.h"

namespace game {

// Build variant 6's lists for the achievement checks: the abilities counted for four characters, the
// foes a won battle is checked against, the flags that must all be set, the script flags all set and
// counted, the items the party must own and the script flags any one of which is enough. The mark list and
// the two known-ability lists keep the hook's empty default.
class Variant6QueryLists final : public ProgressListProvider {
public:
    using IdList = std::vector<std::int32_t>;
    static constexpr std::int32_t kVariantId = 6;

    Variant6QueryLists();

    std::int32_t VariantId() const override { return kVariantId; }

    // The character's list, or the empty list for a character without one.
    const IdList& GetKeyedList(std::int32_t key) const;

    std::vector<std::int32_t> ListF(std::int32_t characterId) const override {
        return GetKeyedList(characterId);
    }
    std::vector<std::int32_t> ListH() const override;
    std::vector<std::int32_t> ListB() const override;
    std::vector<std::int32_t> ListE() const override;
    std::vector<std::int32_t> ListG() const override;
    std::vector<std::int32_t> ListI() const override;

private:
    std::map<std::int32_t, IdList> keyed_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The battle's dice display: it shows the dice a dice weapon rolled last. A new roll clears what it showed
// and shows the new dice (an empty roll only clears).
class BattleDiceHolder {
public:
    void SetDice(const std::vector<std::int32_t>& dice) { shown_ = dice; }
    const std::vector<std::int32_t>& GetShownDice() const { return shown_; }

private:
    std::vector<std::int32_t> shown_;
};

}  // namespace game

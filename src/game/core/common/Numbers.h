#pragma once

namespace game {

// Small numeric tests handed to list queries.
class Numbers {
public:
    Numbers() = delete;

    static constexpr bool IsPositive(int n) { return n > 0; }
};

}  // namespace game

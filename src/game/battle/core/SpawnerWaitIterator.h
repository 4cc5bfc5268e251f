#pragma once

#include <functional>

#include "engine/core/Coroutine.h"

namespace game {

class BattleObjectSpawner;

// Waits, a frame a step, until the spawner its owner holds reports its first load step done; it ends at once
// when the owner holds no spawner. It cannot be reset (NotSupportedException).
class SpawnerWaitIterator final : public eng::IEnumerator {
public:
    using SpawnerSource = std::function<BattleObjectSpawner*()>;
    explicit SpawnerWaitIterator(SpawnerSource owner) : owner_(std::move(owner)) {}

    bool MoveNext() override;
    const eng::YieldValue& Current() const override { return current_; }
    std::string Describe() const override { return "SpawnerWaitIterator"; }

private:
    SpawnerSource owner_;
    int state_ = 0;
    eng::YieldValue current_;
};

}  // namespace game

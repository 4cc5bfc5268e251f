#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector.h"
#include "game/core/StateMachine.h"

namespace game {

// The game rules' seeded generator: two vectors, a factor and a keyed state machine of two states (keys 0
// and 1). Start-up resets it (Init, manager step 13); nothing says what it generates or who reads it, so its
// states carry no actions and nothing asks it more. One instance per running engine; main thread only.
class SeededGenerator {
public:
    static constexpr std::int32_t kStateCount = 2;

    static SeededGenerator& Current();

    // The vectors zeroed, the factor 1, and the machine built anew with its two states (none current).
    void Init();

    const eng::Vector3& GetFirst() const { return first_; }
    const eng::Vector3& GetSecond() const { return second_; }
    float GetFactor() const { return factor_; }
    // Null until Init.
    StateMachine<std::int32_t>* GetMachine() const { return machine_.get(); }

private:
    eng::Vector3 first_{};
    eng::Vector3 second_{};
    float factor_ = 0.0f;
    std::unique_ptr<StateMachine<std::int32_t>> machine_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class BattleSpriteRenderer;

// The base of a battle sprite that follows a unit: its body is a battle sprite renderer, and its set-up
// keeps two base values for the derived look.
class BattleSpriteActorBase : public eng::MonoBehaviour {
public:
    void Setup(std::int32_t first, std::int32_t second) {
        baseValueA = first;
        baseValueB = second;
    }

    std::string TypeName() const override { return "BattleSpriteActorBase"; }

    eng::Ref<BattleSpriteRenderer> body;
    std::int32_t baseValueA = 0;
    std::int32_t baseValueB = 0;
};

}  // namespace game

/*
 * Resets the engine's single generator to its starting values.
 */
#include "game/core/SeededGenerator.h"

#include "engine/core/Engine.h"

namespace game {

SeededGenerator& SeededGenerator::Current() {
    return eng::Engine::Current().Service<SeededGenerator>();
}

void SeededGenerator::Init() {
    first_ = eng::Vector3{};
    second_ = eng::Vector3{};
    factor_ = 1.0f;
    // AddState throws on a repeated key, so a fresh machine lets Init run again; pointers from an
    // earlier GetMachine then dangle.
    machine_ = std::make_unique<StateMachine<std::int32_t>>();
    for (std::int32_t key = 0; key < kStateCount; ++key)
        machine_->AddState(key);
}

}  // namespace game

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// The base of the components on a played or attached effect's root: whether it is mirrored, its particle
// systems, and what its owner wants done when the engine destroys it.
class BattleEffectBase : public eng::MonoBehaviour {
public:
    void OnDestroy() override {
        if (onDestroyed)
            onDestroyed();
    }

    std::function<void()> onDestroyed;
    bool flipped = false;
    std::vector<eng::Ref<eng::ParticleSystem>> particleSystems;

    std::string TypeName() const override { return "BattleEffectBase"; }
};

}  // namespace game

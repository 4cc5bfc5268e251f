#pragma once

#include "engine/core/Object.h"

namespace game {

// The door to SceneUiSingleton: busy while it holds an object. Stateless; the singleton must exist (a missing
// one is the null-reference error). One lazily created instance; main thread only.
class SceneUiFacade {
public:
    static SceneUiFacade& Instance();

    bool IsBusy() const;
    void SetTarget(eng::Object* target);
    void Clear();
};

}  // namespace game

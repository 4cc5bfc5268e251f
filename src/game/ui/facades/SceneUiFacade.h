#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace game {

// The door to SceneUiSingleton: busy while it holds an object. Stateless; the singleton must exist (a missing
// one is the null-reference error). One lazily created instance; main thread only.
class SceneUiFacade {
public:
    static SceneUiFacade& Instance();

    bool IsBusy() const;
    void SetTarget(eng::Object* target);
    // The callback the scene UI's signal runs (it replaces an earlier one).
    void SetTarget(std::function<void()> callback);
    // The scene UI signals: the callback runs when one is set (it stays set).
    void Signal();
    // Drops the held object and the callback.
    void Clear();
};

}  // namespace game

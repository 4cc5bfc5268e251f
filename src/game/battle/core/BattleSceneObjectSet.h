#pragma once

#include "engine/core/Object.h"

namespace game {

// The battle's per-battle object set, built on the battle scene object (the background and the effect
// containers): the object it is built on and whether it was reset. The effects it plays, its ready test and
// its result list come with the battle's visual effects; until then it is always ready.
class BattleSceneObjectSet {
public:
    explicit BattleSceneObjectSet(eng::Ref<eng::Object> sceneObject = {})
        : sceneObject_(std::move(sceneObject)) {}

    const eng::Ref<eng::Object>& GetSceneObject() const { return sceneObject_; }
    bool IsReady() const { return true; }
    bool WasReset() const { return reset_; }
    // The battle's end: the set lets go of its scene object.
    void Reset() {
        sceneObject_ = {};
        reset_ = true;
    }

private:
    eng::Ref<eng::Object> sceneObject_;
    bool reset_ = false;
};

}  // namespace game

#pragma once

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "game/core/InsertionOrderedMap.h"

namespace game {

class ActionResult;
class BattleUnit;

// The battle's per-battle object set, built on the battle scene object (the background and the effect
// containers): the object it is built on, whether it was reset, and the result list an action task handed it
// last. The effects it plays and its ready test come with the battle's visual effects; until then it is
// always ready.
class BattleSceneObjectSet {
public:
    using ResultMap = InsertionOrderedMap<BattleUnit*, std::shared_ptr<ActionResult>>;

    explicit BattleSceneObjectSet(eng::Ref<eng::Object> sceneObject = {})
        : sceneObject_(std::move(sceneObject)) {}

    const eng::Ref<eng::Object>& GetSceneObject() const { return sceneObject_; }
    bool IsReady() const { return true; }
    bool WasReset() const { return reset_; }
    void SetResults(std::shared_ptr<ResultMap> results) { results_ = std::move(results); }
    const std::shared_ptr<ResultMap>& GetResults() const { return results_; }
    // The battle's end: the set lets go of its scene object and its results.
    void Reset() {
        sceneObject_ = {};
        results_.reset();
        reset_ = true;
    }

private:
    eng::Ref<eng::Object> sceneObject_;
    std::shared_ptr<ResultMap> results_;
    bool reset_ = false;
};

}  // namespace game

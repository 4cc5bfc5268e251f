#pragma once

#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "game/system/scenes/SceneOperation.h"

namespace game {

// The component that advances the scene loaders' routines: one shared instance on an object kept across
// scene loads. Each frame it first drops the finished operations, then advances every running one by one
// step (what the routine yields is ignored).
class OperationRunner final : public eng::MonoBehaviour {
public:
    // The name of the object every scene loader looks for.
    static constexpr const char* kObjectName = "SceneOperationRunner";

    void Add(std::shared_ptr<SceneOperation> operation);
    // Whether a held operation runs this routine (whatever its state).
    bool Contains(const eng::IEnumerator* routine) const;
    void Remove(const SceneOperation* operation);
    void RemoveAll(const eng::IEnumerator* routine);
    std::size_t Count() const { return operations_.size(); }

    void Update() override;

private:
    std::vector<std::shared_ptr<SceneOperation>> operations_;
};

}  // namespace game

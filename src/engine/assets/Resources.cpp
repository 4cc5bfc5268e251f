#include "engine/assets/Resources.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"

namespace eng {

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    Engine::Current().ScheduleCompletion(op, 0, [op] {
        AssetStore& store = Engine::Current().assets();
        for (const std::string& address : store.LoadedAddresses()) {
            if (Addressables::ReferenceCount(address) == 0)
                store.Release(address);
        }
        op->Complete();
    });
    return op;
}

}  // namespace eng

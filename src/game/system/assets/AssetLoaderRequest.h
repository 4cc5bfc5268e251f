#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace game {

class AssetLoader;

// The asynchronous load of one asset from the asset store; `result` is set when it succeeded.
class AssetLoadOperation : public eng::AsyncOperation {
public:
    eng::Ref<eng::Object> result;
};

// One load of one address in progress inside the asset loader: what is loaded, the operation that loads
// it and the coroutine on the loader that waits for it.
class AssetLoaderRequest {
public:
    AssetLoaderRequest(std::string assetAddress, std::type_index assetType, std::string assetTypeName,
                       std::shared_ptr<AssetLoadOperation> load)
        : address(std::move(assetAddress)),
          type(assetType),
          typeName(std::move(assetTypeName)),
          operation(std::move(load)) {}

    // Starts the request's coroutine on the loader when the loader is alive and the request has not been
    // started; answers whether it runs now.
    static bool Start(const std::shared_ptr<AssetLoaderRequest>& request, AssetLoader* loader);

    std::string address;
    std::type_index type;
    std::string typeName;
    std::shared_ptr<AssetLoadOperation> operation;
    bool started = false;
    eng::Coroutine routine;
};

}  // namespace game

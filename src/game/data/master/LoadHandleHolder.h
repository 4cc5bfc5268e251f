#pragma once

#include <memory>
#include <typeinfo>

#include "engine/assets/Addressables.h"
#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace game {

// Keeps the handle of one asynchronous load of the addressable asset system, without keeping the load
// itself alive: the load belongs to whoever started it.
class LoadHandleHolder {
public:
    LoadHandleHolder() = default;
    explicit LoadHandleHolder(const std::shared_ptr<eng::AssetLoadHandle>& handle) : handle_(handle) {}

    void SetHandle(const std::shared_ptr<eng::AssetLoadHandle>& handle) { handle_ = handle; }

    // The load's result as T: none while there is no result (not finished, or failed). InvalidOperation-
    // Exception once the load has been let go of (the handle is no longer valid); InvalidCastException
    // naming both types for a result of another type.
    template <class T>
    T* GetResult() const {
        std::shared_ptr<eng::AssetLoadHandle> handle = handle_.lock();
        if (handle == nullptr)
            throw eng::InvalidOperationException("LoadHandleHolder: the load's handle is no longer valid");
        eng::Object* result = handle->result.get();
        if (result == nullptr)
            return nullptr;
        if (auto* typed = dynamic_cast<T*>(result))
            return typed;
        throw eng::InvalidCastException("LoadHandleHolder: the loaded " + result->TypeName() + " is not a " +
                                        eng::detail::DemangledName(typeid(T)));
    }

private:
    std::weak_ptr<eng::AssetLoadHandle> handle_;
};

}  // namespace game

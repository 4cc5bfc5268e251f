#pragma once

#include <memory>

#include "engine/core/AsyncOperation.h"

namespace eng {

// Engine-wide asset housekeeping.
class Resources {
public:
    // Frees, in the async phase of the current frame, every asset of the asset store that the addressable
    // asset system holds no reference on. An asset read straight from the store is not a reference: its
    // reader uses it at once or reads it again, and a freed asset reads as null through Ref. The operation
    // completes once the assets are freed.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
};

}  // namespace eng

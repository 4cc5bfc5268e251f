#pragma once

#include <cstddef>

namespace game {

// How many handed-out asset operations the asset system facade keeps a version for: the ones still held
// somewhere (by a handle or by the asset system), whatever the number of loads before. For tests and
// diagnostics; kept out of AssetSystemFacade.h, which much of the game includes.
std::size_t TrackedAssetOperationCount();

}  // namespace game

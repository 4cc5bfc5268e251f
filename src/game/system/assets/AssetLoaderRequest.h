#pragma once

#include "engine/assets/Addressables.h"

namespace game {

// The asynchronous load of one asset as the asset system hands it out: done on a later frame, `result`
// holding the asset once it succeeded. The asset loader's own loads are SteppedLoadTasks around it.
using AssetLoadOperation = eng::AssetLoadHandle;

}  // namespace game

#pragma once

namespace game {

// Registers the copiers of the time-limit display's components (the frame, the countdown display and its
// labels: their parts), so their prefabs copy with them. Idempotent.
void RegisterTimeLimitPrefabCopiers();

}  // namespace game

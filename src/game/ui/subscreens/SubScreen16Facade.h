#pragma once

#include <functional>

#include "game/ui/subscreens/SubScreen16Mode.h"

namespace game {

// The stateless way other screens reach sub-screen 16's panel; it forwards to the panel's manager (a
// missing manager is the null-reference error).
class SubScreen16Facade {
public:
    static SubScreen16Facade& Instance();

    // Stores the callback and mode in the panel, switches its state machine to the open state and shows it.
    void Open(std::function<void()> callback, SubScreen16Mode mode);
    // Hides the panel and drops what it was opened with.
    void Hide();
};

}  // namespace game

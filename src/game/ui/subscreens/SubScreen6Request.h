#pragma once

#include <functional>
#include <memory>

#include "engine/core/Coroutine.h"
#include "game/ui/subscreens/SubScreen6Settings.h"

namespace game {

class MainSceneOwner;

// A request to open sub-screen 6 on behalf of an owner: the two flags it opens with and the callback that
// receives the settings record to open it with, or null when sub-screen 6 cannot open (not prepared, or no
// owner).
struct SubScreen6Request {
    MainSceneOwner* owner = nullptr;
    bool firstFlag = false;
    bool secondFlag = true;
    std::function<void(std::shared_ptr<SubScreen6Settings>)> callback;

    // One frame, then the callback once with a fresh record holding the two flags, or with null.
    static eng::Routine CreateRoutine(std::shared_ptr<SubScreen6Request> request);
};

}  // namespace game

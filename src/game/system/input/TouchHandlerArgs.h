#pragma once

namespace game {

// What a gesture handler hands its filter: the filter clears `accept` to veto the gesture.
struct TouchHandlerArgs {
    bool accept = true;
};

}  // namespace game

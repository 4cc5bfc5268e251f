#pragma once

#include <cstdint>

namespace game {

// The door to the pick list for event commands: Open opens a list of the kind, Close hides it, IsDone tells
// whether the player has picked (or cancelled). Every call is guarded: without the manager nothing opens or
// closes and the list counts as done, so nothing waits on it.
class ViewFacadeC {
public:
    static ViewFacadeC& Instance();

    void Open(std::int32_t kind);
    void Close();
    bool IsDone() const;
};

}  // namespace game

#pragma once

namespace game {

// How an event script command asks the player for an entry and a member: open the selection launcher, wait
// while it is busy, and read the answers from the script variables; the screen closes it through here when
// the player has decided. Stateless; the launcher must exist (a missing one is the null-reference error).
class StateFacadeA {
public:
    static StateFacadeA& Instance();

    void Open();
    bool IsBusy() const;
    void Close();
};

}  // namespace game

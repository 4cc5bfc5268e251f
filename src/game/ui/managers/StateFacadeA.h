#pragma once

namespace game {

// How an event script command asks the player for an entry and a member: start the selection launcher, wait
// while it runs, and read the answers from the script variables; the screen finishes it through here when
// the player has decided. Finishing also drops the launcher's held hide root (hidden by then; nothing shows
// it again). Stateless; the launcher must exist (a missing one is the null-reference error).
class StateFacadeA {
public:
    static StateFacadeA& Instance();

    // Nothing while the launcher runs.
    void Start();
    bool IsRunning() const;
    void Finish();
};

}  // namespace game

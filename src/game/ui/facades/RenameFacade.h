#pragma once

#include <cstdint>

namespace game {

// The door event scripts rename a character through: StartRename finds the first owned character of the
// character record and starts the rename flow on it (busy until the flow ends, by a new name or a cancel).
// Without the flow, or without such a character, nothing starts and it stays not busy. One lazily created
// instance; main thread only.
class RenameFacade {
public:
    static RenameFacade& Instance();

    void StartRename(std::int32_t characterRecordId, bool keepStartNameAsDefault);
    bool Busy() const { return busy_; }
    void SetBusy(bool busy) { busy_ = busy; }

private:
    bool busy_ = false;
};

}  // namespace game

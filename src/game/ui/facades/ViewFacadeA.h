#pragma once

#include <cstdint>

namespace game {

// The door to the event panel (the save dialog) for event commands: Open shows it (a non-zero value opens it
// in its prompt form), Close hides it, and IsBusy (false without the manager) tells whether it is still up.
class ViewFacadeA {
public:
    static ViewFacadeA& Instance();

    void Open(std::int32_t value);
    void Close();
    bool IsBusy() const;
};

}  // namespace game

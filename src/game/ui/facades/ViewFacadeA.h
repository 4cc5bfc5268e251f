#pragma once

#include <cstdint>

#include "game/ui/facades/UiRoutineFacade.h"

namespace game {

// The door to the event panel (the save dialog) for event commands: Open shows it (a non-zero value opens it
// in its prompt form), Close hides it, and IsBusy (false without the manager) tells whether it is still up.
// It is the UI routine an event script starts and waits on (RunUiRoutine): the running game registers it as
// the routine facade's owner at boot, so the routine is the save dialog, open while the panel is busy.
class ViewFacadeA final : public UiRoutineFacade::Owner {
public:
    static ViewFacadeA& Instance();

    void Open(std::int32_t value);
    void Close();
    bool IsBusy() const;

    // The routine's mode on is the dialog's prompt form.
    void StartRoutine(bool modeOn) override { Open(modeOn ? 1 : 0); }
    bool IsRoutineRunning() const override { return IsBusy(); }
};

}  // namespace game

#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "game/core/MonoSingleton.h"
#include "game/core/ViewSlot.h"
#include "game/ui/managers/ISaveSlotView.h"

namespace game {

// Base of the hosts of a save-slot view (one component singleton per host type T): it keeps the view it is
// given and forwards to it. Opening a host without a view is a NullReferenceException naming the host;
// closing one does nothing. Main thread only.
template <class T>
class SaveSlotViewHost : public MonoSingleton<T> {
public:
    // Started by the UI scene root when the UI scene starts; the view comes with the save screens.
    eng::Routine LoadRoutine() { co_return; }
    // The per-frame step the UI scene root runs.
    void Tick() {}

    void OpenView() {
        if (!view_)
            throw eng::NullReferenceException(this->TypeName() + " has no save-slot view to open");
        view_->Open();
    }
    void CloseView() {
        if (view_)
            view_->Close();
    }
    bool IsViewOpen() const { return view_ && view_->IsOpen(); }

    // Takes the view of a copy (the save screens, tests).
    void Adopt(eng::GameObject* copy) { view_.Take(copy); }
    ISaveSlotView* view() const { return view_.get(); }

private:
    ViewSlot<ISaveSlotView> view_;
};

}  // namespace game

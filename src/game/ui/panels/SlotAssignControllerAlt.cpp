/*
 * Empties slot rows and runs the opening coroutine that finally clears the busy flag.
 */
#include "game/ui/panels/SlotAssignControllerAlt.h"

#include "game/ui/widgets/MenuCursor.h"

namespace game {

void SlotAssignControllerAlt::RefreshRows() {
    for (const eng::Ref<MenuCursor>& row : rows) {
        if (MenuCursor* cursor = row.get())
            cursor->SetIndex(-1);
        RefreshRow(row.get(), true, false);
    }
}

eng::Routine SlotAssignControllerAlt::OpenWait() {
    co_return;
}

eng::Routine SlotAssignControllerAlt::CreateOpenRoutine() {
    eng::Ref<SlotAssignControllerAlt> self(this);
    BeforeOpen();
    co_yield nullptr;
    // The object may be gone when the routine resumes, so the reference is tested after a yield
    // before any member is touched.
    if (!self)
        co_return;
    AfterOpen();
    co_yield OpenWait();
    if (self)
        self->busy = false;
}

}  // namespace game

#include "game/ui/widgets/PanelActions.h"

#include "game/system/input/PointerTracker.h"

namespace game {

eng::Routine WaitForPointerRelease(std::function<void()> done) {
    PointerRecord record;
    while (PointerTracker::Instance().TryGetAt(0, record), record.pointerId != -1)
        co_yield nullptr;
    if (done)
        done();
}

}  // namespace game

/*
 * Turns one tick of the held keys into a cursor move on the two-column grid. A direction selects
 * the reached index at once, while a page key goes through ScrollToPage, which selects only after
 * the list has scrolled.
 */
#include "game/menu/options/SlotGridCursorHandler.h"

#include "game/menu/options/SlotGridScreen.h"
#include "game/ui/managers/EntrySelectScreen.h"
#include "game/ui/widgets/GridListNavigation.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/TwoColumnStep.h"

namespace game {

SlotGridCursorHandler::SlotGridCursorHandler(SlotGridScreen* screen, std::int32_t count)
    : screen_(screen), count_(count) {}

void SlotGridCursorHandler::Run() {
    SlotGridScreen* screen = screen_.get();
    if (count_ == 0 || !eng::Alive(screen) || !screen->inputEnabled)
        return;
    MenuCursor* cursor = screen->gridCursor.get();
    if (!eng::Alive(cursor))
        return;
    const bool fresh = screen->repeatTimer.shrink() == 0.0f;
    const eng::Ref<SlotGridScreen> owner(screen);
    const MenuCursor::OnMoved select = [owner](std::int32_t to) {
        if (owner)
            owner->Select(to, false);
    };
    const MenuCursor::OnMoved page = [this](std::int32_t to) { ScrollToPage(to); };
    if (GridListNavigation::Step(*cursor, count_, screen->pageStep, fresh, select, page) ==
        GridListNavigation::Move::None)
        return;
    screen->PlaySe(kMoveSound);
}

void SlotGridCursorHandler::ScrollToPage(std::int32_t index) {
    SlotGridScreen* screen = screen_.get();
    if (!eng::Alive(screen))
        return;
    // With 21 slots and a step of 10, index 12 gives 20 because 22 passes the end, while index 5
    // stays 5 and is then aligned to 4, the left column of its row.
    std::int32_t target = count_ - 1 < index + screen->pageStep ? count_ - 1 : index;
    target -= target % TwoColumnStep::kColumns;
    if (MenuCursor* cursor = screen->gridCursor.get(); eng::Alive(cursor))
        cursor->SetIndex(target);
    const eng::Ref<SlotGridScreen> owner(screen);
    // The action runs later, so it holds the screen by Ref and tests it, and uses nothing of this
    // handler.
    screen->StartCoroutine(EntrySelectScreen::ScrollToRowLater(screen->list.get(), target, [owner, target] {
        if (owner)
            owner->Select(target, true);
    }));
}

}  // namespace game

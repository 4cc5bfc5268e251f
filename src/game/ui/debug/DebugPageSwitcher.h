#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/debug/DebugPageBase.h"
#include "game/ui/debug/DebugPageHeader.h"

namespace game {

// One of the debug overlay's paged menus: an ordered list of pages shown one at a time under a header with
// the page's title, page-turn arrows and a close button. The overlay sets it up once, shows its current page
// when it opens and steps it every frame while it is up; it keeps its page across openings. The current-page
// operations need at least one page (ArgumentOutOfRangeException otherwise). It has no frame step of its
// own: the overlay drives it. Main thread only.
class DebugPageSwitcher : public eng::Behaviour {
public:
    // Input slots: cancel closes, the two page-turn slots step back and forward.
    static constexpr int kCancelSlot = 2;
    static constexpr int kPreviousSlot = 9;
    static constexpr int kNextSlot = 10;

    // Binds the header's buttons and every page once, then shows the first page.
    void Setup(std::function<void()> onClose);
    // Hides every other page (telling a shown one it lost its place) and shows the page at the index.
    void ShowPage(std::int32_t index);
    // Step the index with wrap-around; neither shows the page.
    void NextPage();
    void PreviousPage();
    void SetCurrentPageShown(bool shown);
    // Both arrows show with two pages or more.
    void UpdateArrows();
    // Steps the current page, then, unless it was busy, acts on one of cancel, previous page, next page.
    void Update();

    std::int32_t currentIndex() const { return currentIndex_; }

    eng::Ref<DebugPageHeader> header;
    std::vector<eng::Ref<DebugPageBase>> pages;

private:
    DebugPageBase& PageAt(std::int32_t index) const;

    std::int32_t currentIndex_ = 0;
    std::function<void()> onClose_;
};

}  // namespace game

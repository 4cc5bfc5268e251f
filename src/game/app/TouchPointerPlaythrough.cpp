// The pointer-driven field menu on a touch device (a script with the line `stages touch-menu-swipe`): a new
// game, then the menu key opens the menu on its first page, and a finger turns its pages by vertical drags
// over its swipe area: a drag down pages forward, twice, and a drag up pages back to the one before.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/app/Playthrough.h"
#include "game/menu/items/MenuFrame.h"

namespace game {

namespace {

// The open menu frame while it is open and no drag is pending on its swipe area, or null.
const items::MenuFrame* SwipeMenuFrame() {
    const items::MenuFrame* frame = eng::FindObjectOfType<items::MenuFrame>();
    if (frame == nullptr || !frame->isOpen() || frame->swipeArmed() || !frame->swipeArea ||
        !frame->swipeArea->activeInHierarchy())
        return nullptr;
    return frame;
}

// The page kind `steps` places from the kind along the menu's layout (negative: back), wrapping round.
std::int32_t SwipeLayoutKind(const items::MenuFrame& frame, std::int32_t from, int steps) {
    const items::MenuLayout& layout = frame.menuLayout();
    const int count = static_cast<int>(layout.size());
    for (int i = 0; i < count; ++i)
        if (layout[static_cast<std::size_t>(i)].kind == from)
            return layout[static_cast<std::size_t>(((i + steps) % count + count) % count)].kind;
    return -1;
}

// The frame once it shows the page `steps` places from the one the detector saw before.
std::optional<std::string> SwipedTo(std::int32_t& seen, int steps, const char* how) {
    const items::MenuFrame* frame = SwipeMenuFrame();
    if (frame == nullptr || seen <= 0)
        return std::nullopt;
    const std::int32_t expected = SwipeLayoutKind(*frame, seen, steps);
    if (expected <= 0 || frame->currentKind() != expected)
        return std::nullopt;
    const std::string facts =
        fmt::format("{} turned the menu from page {} to page {}", how, seen, frame->currentKind());
    seen = frame->currentKind();
    return facts;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::TouchMenuSwipeStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"swipe-menu-open", "the menu open", "the menu key to open the menu on its first page", 900},
             &Playthrough::TouchMenuOpen},
            {{"swiped-on", "a page on", "a finger dragged down the menu's free space to page forward", 600},
             &Playthrough::TouchMenuSwipedOn},
            {{"swiped-on-again", "another page on", "a second drag down to page forward again", 600},
             &Playthrough::TouchMenuSwipedOnAgain},
            {{"swiped-back", "a page back", "a drag up to page back to the page before", 600},
             &Playthrough::TouchMenuSwipedBack},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TouchMenuOpen() {
    const items::MenuFrame* frame = SwipeMenuFrame();
    if (frame == nullptr || frame->currentKind() != items::MenuFrame::kDefaultKind)
        return std::nullopt;
    touchSwipeKind_ = frame->currentKind();
    return fmt::format("the menu is open on page {} of its {} commands, its swipe area shown",
                       frame->currentKind(), frame->menuLayout().size());
}

std::optional<std::string> Playthrough::TouchMenuSwipedOn() {
    return SwipedTo(touchSwipeKind_, 1, "a drag down");
}

std::optional<std::string> Playthrough::TouchMenuSwipedOnAgain() {
    return SwipedTo(touchSwipeKind_, 1, "another drag down");
}

std::optional<std::string> Playthrough::TouchMenuSwipedBack() {
    return SwipedTo(touchSwipeKind_, -1, "a drag up");
}

}  // namespace game

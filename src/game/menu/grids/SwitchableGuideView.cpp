/*
 * Fills a key guide bar with one of two lazily built entry lists and forwards clicks on its target
 * to a stored handler. Setup empties the bar and both caches; after it, ResetLayout shows A, and
 * SetLayout then switches only when the wanted layout differs from the remembered one. ShowLayoutA
 * and ShowLayoutB fill the bar without touching that memory.
 */
#include "game/menu/grids/SwitchableGuideView.h"

#include <utility>

#include "game/core/MessageKeys.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/ClickRelay.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/RepeatTimer.h"

namespace game {

namespace {

MessageRequest Entry(std::int32_t place, bool plainPad, std::vector<std::int32_t> slots) {
    std::vector<const InputAction*> keys;
    // The request receives pointers, not copies of the actions.
    for (const std::int32_t slot : slots)
        keys.push_back(&InputAction::FromSlot(slot));
    return MessageRequest(MessageKeys::At(place), plainPad ? 1 : 0, std::move(keys));
}

// The timer's step does nothing; one callback serves every view.
const std::function<void()>& NoStep() {
    static const std::function<void()> step = [] {};
    return step;
}

}  // namespace

SwitchableGuideView::SwitchableGuideView() : timer_(std::make_unique<RepeatTimer>()) {}

SwitchableGuideView::~SwitchableGuideView() = default;

void SwitchableGuideView::Setup(std::function<void()> handler) {
    handler_ = std::move(handler);
    layoutA_.reset();
    layoutB_.reset();
    if (keyGuideBar)
        keyGuideBar->Clear();
    withDecide_ = false;
    // The handler is looked up at the moment of the click, so an empty one makes the click do
    // nothing.
    if (clickTarget)
        clickTarget->primaryAction = [this] {
            if (handler_)
                handler_();
        };
}

// The push order is the order in the bar. With the page entry on, B has five entries: page,
// scroll, action, decide, back; with it off, A has three: scroll, action, back.
SwitchableGuideView::Layout SwitchableGuideView::BuildLayout(bool withDecide) const {
    Layout layout;
    if (pageEntry_)
        layout.push_back(Entry(MessageKeys::CatalogueGuidePage, false, {13, 14}));
    layout.push_back(Entry(MessageKeys::ResultScrollGuide, true, {5, 6, 7, 8}));
    layout.push_back(Entry(MessageKeys::CatalogueGuideAction, false, {3}));
    if (withDecide)
        layout.push_back(Entry(MessageKeys::CatalogueGuideDecide, false, {1}));
    layout.push_back(Entry(MessageKeys::Back, false, {2}));
    return layout;
}

void SwitchableGuideView::ShowLayout(std::optional<Layout>& cached, bool withDecide) {
    // An empty optional means the layout has not been built since the last Setup or Dispose.
    if (!cached)
        cached = BuildLayout(withDecide);
    if (keyGuideBar)
        keyGuideBar->SetEntries(*cached);
}

void SwitchableGuideView::ShowLayoutA() {
    ShowLayout(layoutA_, false);
}

void SwitchableGuideView::ShowLayoutB() {
    ShowLayout(layoutB_, true);
}

void SwitchableGuideView::SetLayout(bool withDecide) {
    // The owner calls this every frame, so an unchanged choice must not refill the bar.
    if (withDecide == withDecide_)
        return;
    if (withDecide)
        ShowLayoutB();
    else
        ShowLayoutA();
    withDecide_ = withDecide;
}

void SwitchableGuideView::ResetLayout() {
    ShowLayoutA();
    withDecide_ = false;
}

void SwitchableGuideView::Tick() {
    if (timer_)
        timer_->Tick(NoStep(), RepeatTimer::kStartInterval, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
}

// After this Tick does nothing, and the layout calls no longer reach a bar.
void SwitchableGuideView::Dispose() {
    timer_.reset();
    keyGuideBar = nullptr;
    clickTarget = nullptr;
    layoutA_.reset();
    layoutB_.reset();
}

}  // namespace game

/*
 * Builds the menu in a coroutine and afterwards forwards the overlay's calls to the frame.
 * SetupRoutine starts the frame, makes the side pages, waits for the pages and enters the ready
 * state as its last step; until then opening and stepping are ignored. From there StepGuide drives
 * the state machine, which ticks the frame while it is open. Closing and refreshing go straight to
 * the frame, whatever the state.
 */
#include "game/menu/items/FieldMenuController.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/menu/items/MenuCommandBar.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/MenuFramePage.h"
#include "game/menu/items/MenuPartMaker.h"

namespace game::items {

namespace {

// The pages the menu's waits ask the frame for: the side pages' kinds, and those with the item and equipment
// pages.
constexpr std::int32_t kSidePageKinds[] = {2, 4, 8};
constexpr std::int32_t kAllPageKinds[] = {1, 2, 3, 4, 8};

}  // namespace

void FieldMenuController::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    // Ready: the frame is stepped while it is open.
    states_->AddState(kReadyState, nullptr, [this] {
        if (frame && frame->isOpen())
            frame->Tick();
    });
}

eng::Routine FieldMenuController::SetupRoutine() {
    // The menu can be destroyed while this routine is suspended, so self is tested after a wait
    // before a member is touched.
    const eng::Ref<FieldMenuController> self = this;
    BuildStates();
    if (!frame) {
        eng::Debug::LogError("FieldMenuController: the menu has no frame; it takes no input");
        co_return;
    }
    co_yield OpenFrameRoutine();
    if (!self || !frame)
        co_return;
    commandPanel_ = frame->commandBar();
    co_yield nullptr;

    for (std::size_t index = 0; index < kSidePageCount; ++index) {
        if (!self || !frame)
            co_return;
        MakeSidePage(index);
        // The work is spread over frames: with three pages the routine yields after 0 and 1 and
        // goes straight on to the page wait after 2.
        if (index + 1 < kSidePageCount)
            co_yield nullptr;
    }
    co_yield WaitForSidePagesRoutine();
    if (!self)
        co_return;
    // Kinds 2, 4 and 8 are checked again along with 1 and 3, and an open frame holds the set-up
    // here until it closes.
    co_yield WaitForAllPagesRoutine();
    if (!self)
        co_return;
    co_yield nullptr;
    if (!self)
        co_return;
    states_->ChangeState(kReadyState);
    requestedState_ = kReadyState;
}

eng::Routine FieldMenuController::OpenFrameRoutine() {
    const eng::Ref<FieldMenuController> self = this;
    if (!frame)
        co_return;
    co_yield frame->InitializeRoutine();
    if (!self || !frame)
        co_return;
    frame->HideAll();
}

void FieldMenuController::MakeSidePage(std::size_t index) {
    const std::string& key = sidePageKeys[index];
    if (key.empty())
        return;
    eng::GameObject* made = MenuPartMaker::Instance().Make(key, frame->pageParent());
    MenuFramePage* page = made != nullptr ? made->GetComponent<MenuFramePage>() : nullptr;
    // Covers both a part that was not made and one without a page component; the slot stays empty
    // and the set-up goes on.
    if (page == nullptr) {
        eng::Debug::LogError(fmt::format("FieldMenuController: the side page '{}' is {}", key,
                                         made == nullptr ? "missing" : "not a page"));
        return;
    }
    page->SetupWithFrame(frame.get());
    page->SetOpen(false);
    // The raw page pointer cannot tell when the page is destroyed, so a reference to the same
    // object as a component is kept beside it; sidePage hands out the pointer only while that
    // reference holds.
    sidePageComponents_[index] = eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(page));
    sidePages_[index] = page;
}

eng::WaitUntil FieldMenuController::PageWait(std::int32_t kind) const {
    const eng::Ref<FieldMenuController> self = const_cast<FieldMenuController*>(this);
    return eng::WaitUntil{[self, kind] {
        // A lost menu or frame counts as done, so the wait cannot hang on it.
        if (!self || !self->frame)
            return true;
        const MenuFramePage* page = self->frame->PageOf(kind);
        return page == nullptr || page->IsReady();
    }};
}

eng::WaitUntil FieldMenuController::ClosingWait() const {
    const eng::Ref<FieldMenuController> self = const_cast<FieldMenuController*>(this);
    return eng::WaitUntil{[self] { return !self || !self->frame || !self->frame->isOpen(); }};
}

eng::Routine FieldMenuController::WaitForAllPagesRoutine() {
    for (std::int32_t kind : kAllPageKinds)
        co_yield PageWait(kind);
    co_yield ClosingWait();
}

eng::Routine FieldMenuController::WaitForSidePagesRoutine() {
    for (std::int32_t kind : kSidePageKinds)
        co_yield PageWait(kind);
}

bool FieldMenuController::IsReady() const {
    return states_ != nullptr && states_->HasCurrentState() && states_->CurrentKey() == kReadyState;
}

std::int32_t FieldMenuController::CurrentState() const {
    // The fallback is -1 because 0 is the ready state.
    return states_ != nullptr && states_->HasCurrentState() ? states_->CurrentKey() : -1;
}

MenuCommandBar* FieldMenuController::commandPanel() const {
    return commandPanel_.get();
}

MenuFramePage* FieldMenuController::sidePage(std::size_t index) const {
    return index < kSidePageCount && sidePageComponents_[index] ? sidePages_[index] : nullptr;
}

void FieldMenuController::SetNotifications(std::function<void(int, int)>, std::function<void()>) {}

void FieldMenuController::SetCloseRequestHandler(std::function<void()> handler) {
    if (!frame)
        return;
    // The earlier handler is removed first, so at most one stays registered; token 0 marks none,
    // and an empty handler just unregisters.
    if (closeToken_ != 0)
        frame->RemoveClosed(closeToken_);
    closeToken_ = handler ? frame->AddClosed(std::move(handler)) : 0;
}

void FieldMenuController::OpenFor(int id) {
    // The id is reduced to a flag here: 9 passes true, 0 passes false.
    if (frame && IsReady())
        frame->Open(id != 0);
}

void FieldMenuController::OpenWith(int id, std::shared_ptr<void>) {
    if (frame && IsReady())
        frame->OpenDirect(id, nullptr);
}

void FieldMenuController::CloseGuide() {
    // Does not ask for the ready state, so a frame that is open during the set-up can be hidden
    // too.
    if (frame && frame->isOpen())
        frame->HideAll();
}

void FieldMenuController::RefreshGuide() {
    if (frame)
        frame->RestoreCommandRules();
}

void FieldMenuController::StepGuide() {
    // IsReady also proves that states_ exists, so it needs no test of its own.
    if (IsReady())
        states_->Update();
}

bool FieldMenuController::IsGuideOpen() const {
    return frame && frame->isOpen();
}

}  // namespace game::items

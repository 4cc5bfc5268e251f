/*
 * Runs the options screen as a state machine that goes from prepare to tab mode and from there to
 * page mode. Handlers do not switch state themselves: they write requestedState_, and Update makes
 * the change. Open has to come first, since Update does nothing until it has built the states.
 * Showing a tab sets currentKind_, the tab remembered for tab mode, and tabNumber_, the counter
 * that NextTab and PreviousTab step.
 */
#include "game/menu/items/OptionsScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/OptionPage.h"
#include "game/menu/items/OptionPageSet.h"
#include "game/menu/items/OptionTab.h"
#include "game/menu/items/OptionsHeader.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

using items::OptionKindTag;
using items::OptionTab;

OptionsScreen::OptionsScreen() = default;
OptionsScreen::~OptionsScreen() = default;

MenuCursor* OptionsScreen::cursor() const {
    return cursor_.get();
}

// Gives -1 before Open and until a first state has been entered.
std::int32_t OptionsScreen::CurrentState() const {
    return states_ && states_->HasCurrentState() ? states_->CurrentKey() : -1;
}

void OptionsScreen::Open(items::MenuFrame* frame) {
    frame_ = frame;
    if (header) {
        const eng::Ref<OptionsScreen> self(this);
        // The header's button leaves page mode for tab mode.
        header->Setup([self] {
            if (self)
                self->HandleBack();
        });
    }
    for (const eng::Ref<OptionTab>& tab : tabs) {
        if (!tab)
            continue;
        tab->BindView();
        tab->SetLabelByKind(tab->kind());
    }
    if (pageSet)
        pageSet->Setup(frame);
    if (!tabs.empty() && tabs.front()) {
        currentKind_ = tabs.front()->kind();
        // Created once and reused by a later Open. It stays hidden until HighlightTab finds a tab
        // to put it on.
        if (!cursor_)
            cursor_ = MenuCursor::Create(tabs.front()->cursorAnchor(), false);
        if (cursor_)
            UiExtensions::SetObjectActive(cursor_->gameObject(), false);
    }
    BuildStates();
    // Opening takes at least two updates: one changes to kPrepare, whose enter step requests
    // kTabMode, and a later one changes to that.
    requestedState_ = kPrepare;
}

void OptionsScreen::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kPrepare, [this] { EnterPrepare(); });
    states_->AddState(
        kTabMode, [this] { EnterTabMode(); }, [] {}, [] {});
    states_->AddState(
        kPageMode, [this] { EnterPageMode(); }, [] {}, [] {});
}

void OptionsScreen::Update() {
    if (!states_)
        return;
    states_->Update();
    // A request equal to the current state is ignored here, so asking for the same state again
    // does not repeat its enter step.
    if (!states_->HasCurrentState() || states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

void OptionsScreen::EnterPrepare() {
    if (header)
        header->SetMode(true);
    requestedState_ = kTabMode;
}

void OptionsScreen::EnterTabMode() {
    // With cursor memory on the tab shown last stays; otherwise tab mode starts at the first tab.
    const bool remembered = ConfigManager::Instance().IsCursorMemoryOn();
    // With memory off the first tab present is taken. With memory on and no tab of the remembered
    // kind this stays null, and the page is left as it is.
    OptionTab* first = nullptr;
    for (const eng::Ref<OptionTab>& tab : tabs)
        if (tab && (!remembered || tab->kind() == currentKind_)) {
            first = tab.get();
            break;
        }
    if (first != nullptr)
        ShowTab(first, first->kind());
    if (header)
        header->SetMode(true);
    // Has to follow ShowTab, since showing a page selects its first row; in tab mode the cursor
    // belongs on the tabs.
    if (pageSet)
        pageSet->HideAllCursors();
    // ShowTab has already done this if a tab was found; the call matters when none was.
    HighlightTab(currentKind_);
    const eng::Ref<OptionsScreen> self(this);
    for (const eng::Ref<OptionTab>& tab : tabs) {
        if (!tab)
            continue;
        const eng::Ref<OptionTab> target = tab;
        // Nothing clears these callbacks when tab mode ends, so tabs can still be clicked in page
        // mode.
        tab->clickedCallback = [self, target](OptionKindTag tag) {
            if (self && target)
                self->OnTabClicked(target.get(), tag);
        };
    }
    decideAction_ = [this] { DecideTab(); };
}

void OptionsScreen::EnterPageMode() {
    if (header)
        header->SetMode(false);
    // Until page mode is first entered this is not set, and NextTab and PreviousTab only move the
    // counter.
    tabChanged_ = [this](std::int32_t number) { OnTabNumberChanged(number); };
    if (pageSet)
        pageSet->WireRows();
}

void OptionsScreen::ShowTab(OptionTab* tab, std::int32_t kind) {
    currentKind_ = kind;
    HighlightTab(kind);
    if (tab != nullptr)
        SetHeaderTitle(tab->label());
    // Brings the counter in line with the tab shown, so the next step starts from here.
    tabNumber_ = currentKind_;
    if (pageSet)
        pageSet->ShowPage(kind);
}

void OptionsScreen::OnTabClicked(OptionTab* tab, OptionKindTag tag) {
    if (tag.kind != kLeaveKind) {
        // The help box is closed before ShowTab, because after it currentPage() may be a different
        // page.
        if (pageSet && pageSet->currentPage() != nullptr)
            pageSet->currentPage()->ShowHelpBox(false);
        ShowTab(tab, tag.kind);
        requestedState_ = kPageMode;
        return;
    }
    // The leave tab is marked, but currentKind_ and the requested state stay; the page that is
    // showing asks the question.
    HighlightTab(kLeaveKind);
    if (pageSet && pageSet->currentPage() != nullptr)
        pageSet->currentPage()->AskLeave();
}

void OptionsScreen::DecideTab() {
    if (currentKind_ != kLeaveKind)
        requestedState_ = kPageMode;
}

void OptionsScreen::InvokeDecide() {
    if (decideAction_)
        decideAction_();
}

// Numbers count from 1 and the list from 0, so number 2 takes its title from tabs[1]. The page
// follows tabNumber_, which the callers update before calling.
void OptionsScreen::OnTabNumberChanged(std::int32_t number) {
    if (number >= 1 && static_cast<std::size_t>(number) <= tabs.size() &&
        tabs[static_cast<std::size_t>(number - 1)])
        SetHeaderTitle(tabs[static_cast<std::size_t>(number - 1)]->label());
    // The page kinds are numbered as the tabs are: tab number n shows page kind n.
    if (pageSet)
        pageSet->ShowPage(tabNumber_);
}

void OptionsScreen::SelectTab(OptionTab* tab, OptionKindTag tag) {
    ShowTab(tab, tag.kind);
}

void OptionsScreen::HighlightTab(std::int32_t kind) {
    for (const eng::Ref<OptionTab>& tab : tabs) {
        if (!tab)
            continue;
        const bool current = tab->kind() == kind;
        // If no tab matches, every tab is unmarked and the cursor stays where it was.
        if (current && cursor_ && tab->cursorAnchor() != nullptr) {
            UiExtensions::SetObjectActive(cursor_->gameObject(), true);
            cursor_->AttachTo(tab->cursorAnchor(), true);
        }
        tab->SetMarked(current);
    }
}

void OptionsScreen::SetHeaderTitle(const std::string& text) {
    if (header)
        header->SetTitle(text);
}

// False means tab mode was already current and nothing was done, so the caller can handle the back
// press itself. Otherwise the way back to tab mode leads through kPrepare.
bool OptionsScreen::HandleBack() {
    if (CurrentState() == kTabMode)
        return false;
    requestedState_ = kPrepare;
    return true;
}

void OptionsScreen::RestartUnlessRemembered() {
    if (!ConfigManager::Instance().IsCursorMemoryOn())
        requestedState_ = kPrepare;
}

// With four tabs, stepping on from 4 gives 5, which wraps to the first tab's kind, or to 0 if
// there is no first tab.
void OptionsScreen::NextTab() {
    ++tabNumber_;
    if (tabNumber_ > static_cast<std::int32_t>(tabs.size()))
        tabNumber_ = !tabs.empty() && tabs.front() ? tabs.front()->kind() : 0;
    if (tabChanged_)
        tabChanged_(tabNumber_);
}

// With four tabs, stepping back from 1 gives 0, which wraps to 4.
void OptionsScreen::PreviousTab() {
    --tabNumber_;
    if (tabNumber_ <= 0)
        tabNumber_ = static_cast<std::int32_t>(tabs.size());
    if (tabChanged_)
        tabChanged_(tabNumber_);
}

bool OptionsScreen::IsPopupOpen() const {
    if (!pageSet || pageSet->currentPage() == nullptr)
        return false;
    // A page that gives no answer counts as having no popup open.
    return pageSet->currentPage()->IsPopupOpen().value_or(false);
}

void OptionsScreen::SetActive(bool flag) {
    if (header)
        UiExtensions::SetObjectActive(header->gameObject(), flag);
    if (flag) {
        if (frame_ != nullptr)
            frame_->SetSidePartVisible(false);
        // Asks the machine directly to enter the current state again; going through
        // requestedState_ would do nothing, as Update skips a state that is already current.
        if (states_ && states_->HasCurrentState())
            states_->ChangeState(states_->CurrentKey());
    } else if (frame_ != nullptr) {
        frame_->SetSidePartVisible(true);
    }
}

// Hides by zero alpha and by moving the screen away, without switching its own object off;
// SetActive then handles the header and the frame's side part.
void OptionsScreen::SetVisible(bool shown) {
    if (canvasGroup)
        canvasGroup->set_alpha(shown ? 1.0f : 0.0f);
    transform()->set_localPosition(shown ? eng::Vector3{} : eng::Vector3{kOffScreen, kOffScreen, 0.0f});
    SetActive(shown);
}

// Reports the component's own enabled state, which neither SetActive nor SetVisible changes
// directly.
bool OptionsScreen::IsActive() const {
    return isActiveAndEnabled();
}

}  // namespace game

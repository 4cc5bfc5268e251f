/*
 * Runs the pages of a battle result as a state machine. Setup stores the result and requests the
 * opening page; Update runs the current state and then enters the requested one. A page's enter
 * step shows its panel, hands it a callback for its end and sets inputAction_, which the tap area
 * and the screen button run. The callbacks read the stored result to request the next page. Update
 * does nothing until Initialise has set ready_, and it also stands still while the quit popup is
 * shown.
 */
#include "game/menu/popups/BattleResultScreen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/popups/ObtainedItemsPanel.h"
#include "game/menu/popups/ResultDetailPanel.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game::popups {

namespace {

// Tests whether at least one member change passes; a missing result or an empty change list
// answers false, so callers need no null check of their own.
template <class Test>
bool AnyMember(const BattleResultScreen::Result& result, Test test) {
    return result != nullptr && std::any_of(result->changes.begin(), result->changes.end(), test);
}

}  // namespace

// --- set-up ----------------------------------------------------------------------------------------------

void BattleResultScreen::InitStateMachine() {
    states_.AddState(kIdle, [this] { EnterIdle(); });
    states_.AddState(
        kFirstPage, [this] { EnterFirstPage(); }, [this] { UpdateFirstPage(); }, [] {});
    states_.AddState(
        kSecondPage, [this] { EnterSecondPage(); }, [this] { UpdatePage(); }, [] {});
    states_.AddState(
        kItemsPage, [this] { EnterItemsPage(); },
        [this] {
            if (itemsPanel)
                itemsPanel->Tick();
        },
        [] {});
    states_.AddState(
        kAlternatePage, [this] { EnterAlternatePage(); }, [this] { UpdatePage(); }, [] {});
    // Finished and blocked have empty enter steps, so the panels of the page before stay as they
    // were until another state is entered.
    states_.AddState(kFinished, [] {});
    states_.AddState(kBlocked, [] {});
}

eng::Routine BattleResultScreen::Initialise() {
    InitStateMachine();
    co_yield nullptr;
    if (pagePanel)
        pagePanel->Init();
    co_yield nullptr;
    if (itemsPanel)
        itemsPanel->Init();
    co_yield nullptr;
    if (detailList)
        detailList->Init();
    co_yield nullptr;
    SetPanelShown(pagePanel.get(), false);
    SetPanelShown(itemsPanel.get(), false);
    SetPanelShown(detailList.get(), false);
    if (tapArea)
        tapArea->onClick.AddListener([this] { InvokeInputAction(); });
    if (screenButton) {
        screenButton->onClick.RemoveAllListeners();
        screenButton->onClick.AddListener([this] { InvokeInputAction(); });
    }
    rect_ = GetComponent<eng::RectTransform>();
    FitInputAreas();
    // Idle is entered directly so that Update has a current key to compare with. The request is
    // set to idle too, which replaces one made earlier: call Setup only once IsReady answers true.
    states_.ChangeState(kIdle);
    requestedState_ = kIdle;
    ready_ = true;
    co_yield nullptr;
}

std::int32_t BattleResultScreen::Setup(Result result, bool onTheRight) {
    result_ = std::move(result);
    SetSide(onTheRight);
    // Only a request: the returned state is not entered before the next Update, so CurrentState
    // can still give the old one right after this call.
    requestedState_ = HasResultFlag() ? kAlternatePage : kFirstPage;
    return requestedState_;
}

void BattleResultScreen::SetSide(bool onTheRight) {
    if (rect_ == nullptr)
        rect_ = GetComponent<eng::RectTransform>();
    // The right side gives preset 2 * 1 + 3 = 5 with pivot x 1, the left side preset 3 with pivot
    // x 0.
    UiExtensions::SetAnchorPreset(rect_, 2 * (onTheRight ? 1 : 0) + 3, 0, verticalOffset);
    UiExtensions::SetPivot(rect_, onTheRight ? 1.0f : 0.0f, 0.5f);
    FitInputAreas();
}

void BattleResultScreen::FitInputAreas() {
    eng::RectTransform* root = nullptr;
    if (MenuOverlayController::HasInstance() && MenuOverlayController::Instance())
        root = MenuOverlayController::Instance()->GetComponent<eng::RectTransform>();
    for (eng::Button* area : {tapArea.get(), screenButton.get()}) {
        if (area == nullptr)
            continue;
        eng::Transform* transform = area->transform();
        // Only x and y go to zero; z is kept so that the area's depth does not change.
        transform->set_position(eng::Vector3(0.0f, 0.0f, transform->position().z));
        if (auto* areaRect = area->GetComponent<eng::RectTransform>(); areaRect != nullptr && root != nullptr)
            areaRect->set_sizeDelta(root->sizeDelta());
    }
}

void BattleResultScreen::Update() {
    if (!ready_)
        return;
    if (ButtonPopup* popup = quitPopup_.get(); popup != nullptr && popup->shown())
        return;
    // The state's update comes first, so a request made by a callback during it is entered in the
    // same frame. Requesting the state that is already current does not run its enter step again.
    states_.Update();
    if (requestedState_ != states_.CurrentKey())
        states_.ChangeState(requestedState_);
}

// The panels are hidden later, when Update enters idle. The stored result is kept until the next
// Setup.
void BattleResultScreen::Reset() {
    requestedState_ = kIdle;
    if (detailList)
        detailList->ClearRows();
}

void BattleResultScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void BattleResultScreen::SetPanelShown(eng::MonoBehaviour* panel, bool shown) {
    UiExtensions::SetObjectActive(panel != nullptr ? panel->gameObject() : nullptr, shown);
}

// --- what the result holds -------------------------------------------------------------------------------

bool BattleResultScreen::HasObtainedItems() const {
    return result_ != nullptr && !result_->items.empty();
}

bool BattleResultScreen::HasLearnedContent() const {
    return AnyMember(result_, [](const MemberChange& m) {
        return !m.newPairs.empty() || !m.newIds.empty() || m.pairEmptied;
    });
}

// Wider than HasParameterGains: a raised pair value alone is enough here.
bool BattleResultScreen::HasGains() const {
    return AnyMember(result_, [](const MemberChange& m) { return m.pairValueRaised; }) || HasParameterGains();
}

bool BattleResultScreen::HasParameterGains() const {
    return AnyMember(result_, [](const MemberChange& m) { return m.HasRaisedFlags(); });
}

bool BattleResultScreen::HasChanges() const {
    return AnyMember(result_, [](const MemberChange& m) { return m.anyChange; });
}

bool BattleResultScreen::HasLevelRows() const {
    return AnyMember(result_, [](const MemberChange& m) { return m.levelValueRaised; });
}

bool BattleResultScreen::HasResultFlag() const {
    return result_ != nullptr && result_->layoutFlag != 0;
}

// --- pages -----------------------------------------------------------------------------------------------

void BattleResultScreen::EnterIdle() {
    SetPanelShown(pagePanel.get(), false);
    SetPanelShown(itemsPanel.get(), false);
    SetPanelShown(detailList.get(), false);
    // Without an action, taps do nothing while idle.
    inputAction_ = nullptr;
}

void BattleResultScreen::EnterFirstPage() {
    SetPanelShown(pagePanel.get(), true);
    SetPanelShown(itemsPanel.get(), false);
    if (pagePanel)
        pagePanel->ShowFirstPage(result_, [this] { AfterFirstPage(); });
    inputAction_ = [this] { AdvancePage(); };
    if (detailList == nullptr || result_ == nullptr)
        return;
    if (HasLearnedContent()) {
        SetPanelShown(detailList.get(), true);
        // The list's callbacks are empty on this page, so the end of the list requests nothing;
        // the page panel's callback moves the screen on.
        detailList->ShowLearned(*result_, [] {});
    }
    if (HasLevelRows()) {
        SetPanelShown(detailList.get(), true);
        detailList->ShowLevels(*result_, [] {});
    }
}

void BattleResultScreen::UpdateFirstPage() {
    if (pagePanel)
        pagePanel->Tick();
    if (detailList)
        detailList->Tick();
}

// The detail list is neither hidden nor ticked on this page, so it stays as the first page left
// it.
void BattleResultScreen::EnterSecondPage() {
    SetPanelShown(pagePanel.get(), true);
    SetPanelShown(itemsPanel.get(), false);
    if (pagePanel)
        pagePanel->ShowSecondPage(result_, [this] { AfterSecondPage(); });
    inputAction_ = [this] { AdvancePage(); };
}

void BattleResultScreen::EnterAlternatePage() {
    SetPanelShown(pagePanel.get(), true);
    SetPanelShown(itemsPanel.get(), false);
    SetPanelShown(detailList.get(), false);
    if (pagePanel)
        pagePanel->ShowAlternatePage(result_, [this] { AfterFirstPage(); });
    if (HasGains() && detailList != nullptr && result_ != nullptr) {
        SetPanelShown(detailList.get(), true);
        // Two ends are possible here: the page panel's callback goes on to the second page or the
        // items, while the detail list's requests finished directly.
        detailList->ShowGains(*result_, [this] { Finish(); });
    }
    inputAction_ = [this] { AdvancePage(); };
}

void BattleResultScreen::EnterItemsPage() {
    SetPanelShown(pagePanel.get(), false);
    SetPanelShown(detailList.get(), false);
    SetPanelShown(itemsPanel.get(), true);
    if (itemsPanel) {
        // Without a result the panel gets this empty list; being static, it outlives the call.
        static const std::vector<const MasterRecord*> kNone;
        itemsPanel->Show(result_ != nullptr ? result_->items : kNone, [this] { Finish(); });
    }
    inputAction_ = [this] { ConfirmItems(); };
}

void BattleResultScreen::UpdatePage() {
    if (pagePanel)
        pagePanel->Tick();
}

// Also ends the alternate page. With no member changed and two items obtained it requests the
// items page; with neither, finished. A changed member always puts the second page first, and
// AfterSecondPage then checks the items.
void BattleResultScreen::AfterFirstPage() {
    if (HasChanges())
        requestedState_ = kSecondPage;
    else
        requestedState_ = HasObtainedItems() ? kItemsPage : kFinished;
}

void BattleResultScreen::AfterSecondPage() {
    requestedState_ = HasObtainedItems() ? kItemsPage : kFinished;
}

// Blocked looks at the requested state as well as the current one, so a tap is ignored as soon as
// the freeze is requested, before Update enters it.
void BattleResultScreen::AdvancePage() {
    if (!Blocked() && pagePanel)
        pagePanel->Advance();
}

void BattleResultScreen::ConfirmItems() {
    if (!Blocked() && itemsPanel)
        itemsPanel->Confirm();
}

void BattleResultScreen::InvokeInputAction() {
    if (inputAction_)
        inputAction_();
}

// --- the quit question -----------------------------------------------------------------------------------

bool BattleResultScreen::RequestQuit() {
    if (quitPopup_ != nullptr || !PrefabFactory::HasInstance())
        return false;
    ButtonPopup* popup = PrefabFactory::Instance()->Create<ButtonPopup>();
    if (popup == nullptr)
        return false;
    // Kept before the buttons are bound, since both answers reach the popup through quitPopup_ and
    // a second request is refused while it is set. No is the first button and Yes the second.
    quitPopup_ = popup;
    popup->SetMessage("");
    popup->SetCaption(FixedText::Lines(
        {MessageKeys::FieldQuitTitle, MessageKeys::FieldQuitQuestion, MessageKeys::FieldQuitNote}));
    popup->SetSecondButton(FixedText::Get(MessageKeys::Yes), [this] { OnQuitConfirmed(); });
    popup->SetFirstButton(FixedText::Get(MessageKeys::No), [this] { OnQuitCancelled(); });
    popup->ShowAndLock();
    return true;
}

void BattleResultScreen::OnQuitConfirmed() {
    ButtonPopup* popup = quitPopup_.get();
    // With the popup already gone this returns before the sound and the quit, so a repeated answer
    // has no effect.
    if (popup == nullptr)
        return;
    popup->HideAndDestroy();
    quitPopup_ = nullptr;
    PlaySe(CommonSe::Confirm);
    eng::Application::set_runInBackground(false);
    eng::Application::Quit();
}

void BattleResultScreen::OnQuitCancelled() {
    PlaySe(CommonSe::Cancel);
    ButtonPopup* popup = quitPopup_.get();
    if (popup == nullptr)
        return;
    popup->HideAndDestroy();
    quitPopup_ = nullptr;
    SetPanelShown(detailList.get(), false);
    // requestedState_ is left alone, so the next Update finds it different from the state entered
    // here and goes back to the requested page, whose enter step runs afresh. Cancelling on the
    // first page reached from idle passes through idle and then shows that page again.
    if (states_.HasCurrentState())
        states_.ChangeState(states_.PreviousKey());
}

}  // namespace game::popups

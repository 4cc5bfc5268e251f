/*
 * Runs the title screen's load dialogue as a state machine: closed, slot list, confirmation,
 * loading. Initialize prepares the parts and leaves the panel hidden; SetOpen enters the list, a
 * valid slot leads to the question, No returns to the list, and Yes starts the fade and the load
 * coroutine together. OnLoaded then either starts the title's start routine or goes through
 * ShowLoadFailed back to the list. The popup, the guide bar and the dimmer are shared between
 * these steps, so each path out of the question puts them back.
 */
#include "game/menu/grids/TitleLoadPanel.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/SavedMapStart.h"
#include "game/menu/grids/TitleLoadSeams.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/SaveSlotTexts.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/text/PromptLabel.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
MessageRequest Guide(std::int32_t place, std::vector<const InputAction*> keys) {
    return MessageRequest(MessageKeys::At(place), 0, std::move(keys));
}

eng::GameObject* Dimmer() {
    return PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Blocker.get() : nullptr;
}

}  // namespace

void PanelCaption::ResetAndShow() {
    Reset();
    UiExtensions::SetComponentActive(label.get(), true);
}

void PanelCaption::Reset() {
    UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void TitleLoadPanel::Initialize(eng::MonoBehaviour* menu) {
    menu_ = menu;
    BuildStates();
    if (caption) {
        caption->ResetAndShow();
        UiViewUtil::SetTextByKey(caption->label.get(), MessageKeys::At(MessageKeys::LoadTitle));
    }
    if (keyGuide)
        keyGuide->Clear();
    if (slotList)
        slotList->Reset(1);
    if (popup) {
        popup->CacheSecondOptionWidget();
        popup->Reset();
        UiExtensions::SetComponentActive(popup.get(), false);
    }
    ShowNotice(false);
    UiExtensions::SetObjectActive(gameObject(), false);
    loading_ = false;
}

void TitleLoadPanel::BuildStates() {
    // Both Initialize and SetOpen call this, so either may come first and the states are still
    // added only once.
    if (built_)
        return;
    built_ = true;
    states_.AddState(kClosed);
    states_.AddState(
        kList, [this] { OnEnterList(); }, [this] { slotList ? slotList->UpdateInput() : void(); },
        [this] { OnExitList(); });
    states_.AddState(
        kConfirm, [this] { OnEnterConfirm(); }, [this] { popup ? popup->Refresh() : void(); }, [] {});
    // Loading has no entry action, because OnConfirmYes does that work itself; each step only
    // drives the map loader.
    states_.AddState(kLoading, nullptr, [] { FieldMapLoader::Instance().Update(); });
}

bool TitleLoadPanel::HasNoSave() {
    if (!slotList)
        return true;
    // The rows are read again first, so the answer reflects the current saves. One valid record is
    // enough for false, and a panel without a list counts as having no save.
    slotList->Refresh();
    for (const SaveSlotRecord& record : slotList->rows())
        if (record.isValid)
            return false;
    return true;
}

void TitleLoadPanel::SetOpen(bool open) {
    UiExtensions::SetObjectActive(gameObject(), open);
    // The title's own parts are visible exactly when the panel is not.
    TitleLoadSeams::Current().setTitlePartsVisible(!open);
    BuildStates();
    if (open) {
        // OnEnterList reads this flag, so it is set before the state changes.
        firstOpen_ = true;
        states_.ChangeState(kList);
    } else {
        states_.ChangeState(kClosed);
    }
}

void TitleLoadPanel::Step() {
    states_.Update();
}

void TitleLoadPanel::Update() {
    // With ownerSteps set, the owner calls Step itself; stepping here too would run the states
    // twice a frame.
    if (!ownerSteps)
        Step();
}

void TitleLoadPanel::OnDestroy() {
    // The state callbacks hold this panel's pointer, so they are dropped with it.
    states_.ClearStates();
}

void TitleLoadPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void TitleLoadPanel::StopMusic(float seconds) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->StopMusicChannel(0, seconds);
}

void TitleLoadPanel::OnEnterList() {
    if (keyGuide)
        keyGuide->SetEntries(
            {Guide(MessageKeys::GuideSwitchPage, {&InputAction::FromSlot(13), &InputAction::FromSlot(14)}),
             Guide(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
             Guide(MessageKeys::GuideDecide, {&InputAction::Decide}),
             Guide(MessageKeys::Back, {&InputAction::Cancel})});
    if (!slotList)
        return;
    slotList->Refresh();
    slotList->Open(true, false);
    // OnConfirmNo clears the flag, so coming back from a declined question does not jump to the
    // most recent save again.
    if (firstOpen_)
        slotList->SelectMostRecent();
    slotList->SetCursorActive(true);
    slotList->ShowCursor(false);
    slotList->onDecide = [this] { OnSlotDecided(); };
    slotList->onCancel = [this] { OnListCancelled(); };
}

// Runs as the list state's exit action and again from OnEnterConfirm; clearing the callbacks twice
// is harmless. Without them the list cannot decide or cancel while the question is up.
void TitleLoadPanel::OnExitList() {
    if (!slotList)
        return;
    slotList->onDecide = nullptr;
    slotList->onCancel = nullptr;
}

void TitleLoadPanel::OnSlotDecided() {
    const SaveSlotRecord* record = slotList ? slotList->CursorRecord() : nullptr;
    // An empty or unreadable slot only plays the cursor sound and the list stays open.
    if (!record || !record->isValid) {
        PlaySe(CommonSe::Cursor);
        return;
    }
    // A notice left by an earlier failed load goes away once a valid slot is chosen.
    ShowNotice(false);
    slotList->ShowCursor(true);
    states_.ChangeState(kConfirm);
    PlaySe(CommonSe::Confirm);
}

void TitleLoadPanel::OnListCancelled() {
    if (slotList)
        slotList->Open(false, false);
    SetOpen(false);
    // The list has played the cancel sound.
}

void TitleLoadPanel::OnEnterConfirm() {
    if (keyGuide)
        keyGuide->SetEntries(popup ? SaveSlotPopup::BuildKeyGuide() : std::vector<MessageRequest>{});
    eng::GameObject* top =
        PrefabFactory::HasInstance() ? PrefabFactory::Instance()->OverlayLayer.get() : nullptr;
    if (popup && top) {
        // The popup keeps its world position under the overlay layer, then is centred sideways
        // with its height kept: a local position of (35, -120, 4) becomes (0, -120, 0).
        popup->transform()->SetParent(top->transform(), true);
        eng::Vector3 local = popup->transform()->localPosition();
        popup->transform()->set_localPosition({0.0f, local.y, 0.0f});
    }
    // The guide bar moves up as well, so that it is not left beneath the popup's layer.
    AttachGuide(true);
    SetPopupVisible(true);
    if (popup) {
        const SaveSlotRecord* record = slotList ? slotList->CursorRecord() : nullptr;
        popup->SetSlotKind(record ? record->slotId : 0);
        if (record != nullptr)
            popup->SetRecord(*record);
        popup->SetQuestionText("");
        popup->SetMessageText(FixedText::Get(MessageKeys::LoadQuestion));
        popup->SetFirstOption(FixedText::Get(MessageKeys::OverwriteYes), [this] { OnConfirmYes(); });
        popup->SetSecondOption(FixedText::Get(MessageKeys::OverwriteNo), [this] { OnConfirmNo(); });
        // The cursor starts on No, so pressing decide twice in a row does not load a save.
        popup->SelectSecond();
    }
    OnExitList();
    SetPopupChildVisible(false);
}

void TitleLoadPanel::OnConfirmNo() {
    // The popup stays visible until the fade has covered the screen, so answers can still arrive
    // during a load; both handlers ignore them.
    if (loading_)
        return;
    firstOpen_ = false;
    AttachGuide(false);
    SetPopupVisible(false);
    if (slotList)
        slotList->ShowCursor(false);
    states_.ChangeState(kList);
}

void TitleLoadPanel::OnConfirmYes() {
    if (loading_)
        return;
    // The state and the flag are set before the load starts, because without a record OnLoaded
    // runs inside this call and must be able to undo both.
    states_.ChangeState(kLoading);
    loading_ = true;
    StopMusic(kMusicFadeSeconds);
    if (UiFader::HasInstance()) {
        UiFader& fader = *UiFader::Instance();
        // The popup is taken away only once the screen is covered, so the player does not see it
        // vanish.
        fader.onCovered = [this] { OnFadeDone(); };
        fader.CrossFadeToColor(kScreenFadeSeconds);
    }
    const SaveSlotRecord* record = slotList ? slotList->CursorRecord() : nullptr;
    loadingSlot_ = record ? record->slotId : 0;
    // Kept aside before the load takes anything, so a save that cannot be continued leaves the game as it
    // was.
    keptGame_ = SavedMapStart::KeepRunningGame();
    // With no list or no record the attempt fails at once and takes the same path as a failed
    // load.
    if (slotList && record)
        StartCoroutine(slotList->LoadRoutine(record->slotId, [this](bool ok) { OnLoaded(ok); }));
    else
        OnLoaded(false);
    AttachGuide(false);
}

void TitleLoadPanel::OnFadeDone() {
    SetPopupVisible(false);
    if (slotList)
        slotList->ShowCursor(false);
    if (prompt)
        prompt->TryShow(kLoadingPrompt);
}

void TitleLoadPanel::OnLoaded(bool ok) {
    loading_ = false;
    // Moved out of the member, so the panel does not hold on to the kept game after this attempt.
    std::shared_ptr<SaveSlotRecord> kept = std::move(keptGame_);
    if (ok) {
        // A save can load and still be refused as a starting point; that ends like a failed load.
        if (!SavedMapStart::RequestSavedMap(loadingSlot_, kept)) {
            ShowLoadFailed();
            return;
        }
        // The state stays at loading, so Step keeps updating the map loader while the start
        // routine runs.
        StartCoroutine(TitleLoadSeams::Current().titleStartRoutine(0));
        return;
    }
    ShowLoadFailed();
}

void TitleLoadPanel::ShowLoadFailed() {
    // A save that does not load leaves the running game as it was: bring the screen back and let the player
    // choose again.
    if (UiFader::HasInstance()) {
        UiFader& fader = *UiFader::Instance();
        // The load may fail before the screen is covered; without this, OnFadeDone could still
        // show the loading prompt over the list.
        fader.onCovered = nullptr;
        fader.CrossFade(kScreenFadeSeconds);
    }
    SetPopupVisible(false);
    if (slotList)
        slotList->ShowCursor(false);
    // The notice stays up in the list until a valid slot is chosen.
    ShowNotice(true);
    states_.ChangeState(kList);
}

// Raises the guide for the question or returns it to its home; without a home it stays where it
// is.
void TitleLoadPanel::AttachGuide(bool toTop) {
    if (!keyGuide)
        return;
    if (toTop) {
        if (PrefabFactory::HasInstance())
            PrefabFactory::Instance()->AttachChild(keyGuide->gameObject());
    } else if (guideHome) {
        keyGuide->transform()->SetParent(guideHome->transform(), true);
    }
}

void TitleLoadPanel::SetPopupVisible(bool show) {
    // Popup and dimmer switch together, so the screen behind is dimmed only while the question
    // shows.
    UiExtensions::SetComponentActive(popup.get(), show);
    UiExtensions::SetObjectActive(Dimmer(), show);
}

void TitleLoadPanel::SetPopupChildVisible(bool shown) {
    UiExtensions::SetObjectActive(popupChild.get(), shown);
}

void TitleLoadPanel::ShowNotice(bool shown) {
    SaveSlotTexts::ShowLoadFailedNotice(notice.get(), shown);
}

}  // namespace game

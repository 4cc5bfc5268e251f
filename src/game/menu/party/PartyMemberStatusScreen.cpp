/*
 * Runs a status page for one party member and the detail window that can be opened from it.
 * Drawing starts from Resolve, which prefers the character given to SetFixedCharacter over the one
 * at the stored member key. Keys and header buttons step that key through StepMember, and the
 * onMemberChanged callback installed by EnterShown then redraws the page and its key guide. State
 * changes are asked for by setting requestedState: 2 opens the detail window and 0 closes the
 * page.
 */
#include "game/menu/party/PartyMemberStatusScreen.h"

#include <any>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/MemberDisplayRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/party/CharacterListScreen.h"
#include "game/menu/party/MemberScreenBase.h"
#include "game/menu/party/MemberStatusPanel.h"
#include "game/menu/party/RecordTextParts.h"
#include "game/menu/party/StatusHeaderPanel.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

constexpr int kCancelSlot = 2;
constexpr int kCloseSlot = 3;
constexpr int kDetailSlot = 4;
constexpr int kPreviousSlot = 9;
constexpr int kNextSlot = 10;
constexpr std::int32_t kStatusPageState = 1;
constexpr std::int32_t kDetailWindowState = 2;
constexpr std::int32_t kStepSe = 2;
constexpr std::int32_t kCloseSe = 902;
// The message places of the page's key guides: the detail window, close and back.
constexpr std::int32_t kStatusGuideDetail = 593;
constexpr std::int32_t kStatusGuideClose = 214;
constexpr std::int32_t kStatusGuideBack = 9;
// The markers' animation keys.
constexpr std::int32_t kMarker1Key = 2;
constexpr std::int32_t kMarker2Key = 3;

MessageRequest StatusGuide(std::int32_t place, int slot) {
    return MessageRequest(MessageKeys::At(place), 0, {&InputAction::FromSlot(slot)});
}

void ShowKeyGlyph(KeyGuideEntry* entry, int slot) {
    if (entry != nullptr)
        entry->Show(MessageRequest(std::string(), 0, {&InputAction::FromSlot(slot)}), false);
}

}  // namespace

void PartyMemberStatusScreen::Initialize(GuideHost* host, MenuGuideHost* guide) {
    ParameterPanelControllerKeys::Initialize(host);
    guide_ = guide;
    if (StatusHeaderPanel* panel = statusHeader.get()) {
        panel->Show();
        // The buttons step like the keys, on the page itself only (not under the detail window).
        for (const auto& [button, next] :
             {std::pair{panel->previousButton.get(), false}, std::pair{panel->nextButton.get(), true}})
            if (button != nullptr)
                button->onClick.AddListener([this, next = next] {
                    // `next` is captured by value because the pair it comes from is gone once the
                    // loop ends; false steps back, true steps forward.
                    if (CurrentState() == kStatusPageState)
                        StepMember(next);
                });
    }
    for (const eng::Ref<MemberStatusPanel>& panel : {summaryA, summaryB})
        if (MemberStatusPanel* shown = panel.get())
            shown->Clear();
    if (CharacterListScreen* window = detailWindow.get()) {
        // Stepped by this page in its detail state only.
        window->set_enabled(false);
        window->Init(std::any());
    }
}

void PartyMemberStatusScreen::SetupStates() {
    ParameterPanelControllerKeys::SetupStates();
    // Leaving the detail state drops onMemberChanged, and EnterShown installs a fresh one for the
    // page.
    states()->AddState(
        kDetailWindowState, [this] { EnterDetailWindow(); }, [this] { UpdateDetailWindow(); },
        [this] { onMemberChanged = nullptr; });
}

void PartyMemberStatusScreen::SetShown(bool shown) {
    if (StatusHeaderPanel* panel = statusHeader.get())
        UiExtensions::SetObjectActive(panel->gameObject(), shown);
    ParameterPanelControllerKeys::SetShown(shown);
}

void PartyMemberStatusScreen::SetFixedCharacter(std::shared_ptr<OwnedCharacter> character) {
    // Only stores the character; the page changes at its next Redraw. Passing null makes Resolve
    // fall back to the stored member key.
    given_ = std::move(character);
}

std::shared_ptr<OwnedCharacter> PartyMemberStatusScreen::Resolve() const {
    if (given_)
        return given_;
    return MemberScreenBase::MemberAtKey(memberValue());
}

void PartyMemberStatusScreen::EnterShown() {
    // Dropped first so that no earlier callback can run while the page is being set up.
    onMemberChanged = nullptr;
    RefreshKeyGuide();
    if (CharacterListScreen* window = detailWindow.get())
        window->Hide();
    if (const StatusHeaderPanel* panel = statusHeader.get())
        UiExtensions::SetObjectActive(panel->root.get(), true);
    // A stored key may lead to no member; the next member's key is then stored before the first
    // draw. A fixed page leaves the key alone.
    if (!Resolve() && !fixed())
        StoreMember(MemberScreenBase::NextKey(memberValue()));
    if (!Redraw()) {
        // Only an empty formation gets here; close rather than draw nobody.
        eng::Debug::LogWarning("PartyMemberStatusScreen: no party member to show, closing");
        // Returning here leaves onMemberChanged empty, so nothing redraws the page while it
        // closes.
        requestedState = 0;
        return;
    }
    // Redraws in place: the callback must not replace itself while it runs.
    onMemberChanged = [this](std::int32_t) {
        Redraw();
        // The guide depends on the member too: its detail entry appears only when OpensSlotLists
        // holds for the new character.
        RefreshKeyGuide();
    };
}

// Returns false, with nothing touched, when Resolve finds nobody. The summaries and rows are
// filled before the header is looked at, so a page without a header still counts as drawn.
bool PartyMemberStatusScreen::Redraw() {
    const std::shared_ptr<OwnedCharacter> character = Resolve();
    if (!character)
        return false;
    for (const eng::Ref<MemberStatusPanel>& panel : {summaryA, summaryB})
        if (MemberStatusPanel* shown = panel.get())
            shown->SetCharacter(character, true);
    FillRowsBare(character.get());
    StatusHeaderPanel* headerPanel = statusHeader.get();
    if (headerPanel == nullptr)
        return true;
    RecordTextParts::ShowListedNames(*character, headerPanel->nameLabels);
    UiExtensions::SetTextSafe(headerPanel->value1.get(), std::to_string(character->GetCappedValue()));
    UiExtensions::SetTextSafe(headerPanel->value2.get(), std::to_string(character->RefreshCappedValue()));
    UiExtensions::SetTextSafe(headerPanel->value3.get(), RecordTextParts::JobName(character->GetKindId()));
    UiExtensions::SetTextSafe(headerPanel->value4.get(), RecordTextParts::RuleText(character->GetKindId()));
    // One answer from the hook, asked per character, switches both optional parts, so they appear
    // and vanish together.
    const bool ruleParts =
        ServiceHub::Instance().GetSideHook<MemberDisplayRule>().IsPartShown(character.get());
    UiExtensions::SetObjectActive(headerPanel->optionalPartB.get(), ruleParts);
    UiExtensions::SetObjectActive(headerPanel->optionalPartA.get(), ruleParts);
    ShowKeyGlyph(headerPanel->previousGuide.get(), kPreviousSlot);
    ShowKeyGlyph(headerPanel->nextGuide.get(), kNextSlot);
    UiViewUtil::PlayKeyedAnimation(headerPanel->marker1.get(), kMarker1Key);
    UiViewUtil::PlayKeyedAnimation(headerPanel->marker2.get(), kMarker2Key);
    // These two captions follow a list in the user data, not the character being shown.
    const bool extra = !UserDataManager::Instance().IntListB().empty();
    UiExtensions::SetComponentActive(headerPanel->caption4.get(), extra);
    UiExtensions::SetComponentActive(headerPanel->caption5.get(), extra);
    // A fixed page has no one to step to, in line with the fixed() checks in StepMember and
    // UpdateShown.
    UiExtensions::SetObjectActive(headerPanel->steppingPart.get(), !fixed());
    return true;
}

void PartyMemberStatusScreen::StepMember(bool next) {
    // Checked here as well as in UpdateShown, because the header's buttons call this method
    // directly.
    if (fixed())
        return;
    // Nothing is drawn here; the redraw is left to onMemberChanged.
    SetMember(next ? MemberScreenBase::NextKey(memberValue()) : MemberScreenBase::PreviousKey(memberValue()));
    PlaySe(kStepSe);
}

// At most one key acts per call, in the order tested: with previous and next pressed together only
// previous counts, and cancel wins over detail. On a fixed page the step and detail keys are
// passed over, which leaves cancel alone.
void PartyMemberStatusScreen::UpdateShown() {
    if (Pressed(kPreviousSlot) && !fixed()) {
        StepMember(false);
    } else if (Pressed(kNextSlot) && !fixed()) {
        StepMember(true);
    } else if (Pressed(kCancelSlot)) {
        Back();
        requestedState = 0;
        PlaySe(kCloseSe);
    } else if (Pressed(kDetailSlot) && !fixed()) {
        const std::shared_ptr<OwnedCharacter> character = Resolve();
        // The same test decides the guide's detail entry, so the key acts just when the guide
        // offers it. Otherwise the press is ignored without a sound.
        if (character && MemberScreenBase::OpensSlotLists(*character)) {
            requestedState = kDetailWindowState;
            PlaySe(kStepSe);
        }
    }
}

void PartyMemberStatusScreen::EnterDetailWindow() {
    CharacterListScreen* window = detailWindow.get();
    // Only the header's root is hidden; EnterShown turns it on again when the page comes back.
    if (const StatusHeaderPanel* panel = statusHeader.get())
        UiExtensions::SetObjectActive(panel->root.get(), false);
    if (window != nullptr)
        window->OpenAt(memberValue());
    // Fills the two summaries directly, since Redraw would also refill the rows and the header
    // that was just hidden.
    if (const std::shared_ptr<OwnedCharacter> character = Resolve())
        for (const eng::Ref<MemberStatusPanel>& panel : {summaryA, summaryB})
            if (MemberStatusPanel* shown = panel.get())
                shown->SetCharacter(character, true);
    // The window keeps this callback and might still hold it after the page is gone, so it
    // captures a Ref that is tested before use instead of a bare `this`.
    if (window != nullptr)
        window->onCancel = [self = eng::Ref<PartyMemberStatusScreen>(this)] {
            if (self)
                self->ReturnToStatusPage();
        };
    // The page's callback would otherwise go on redrawing the header and replacing the key guide
    // under the detail window.
    onMemberChanged = nullptr;
}

void PartyMemberStatusScreen::UpdateDetailWindow() {
    if (CharacterListScreen* window = detailWindow.get())
        window->Update();
}

// Entries are added in the order detail, close, back. A member with slot lists gets all three, one
// without gets close and back, and a fixed page gets back alone.
void PartyMemberStatusScreen::RefreshKeyGuide() {
    std::vector<MessageRequest> requests;
    if (!fixed()) {
        const std::shared_ptr<OwnedCharacter> character = Resolve();
        if (character && MemberScreenBase::OpensSlotLists(*character))
            requests.push_back(StatusGuide(kStatusGuideDetail, kDetailSlot));
        requests.push_back(StatusGuide(kStatusGuideClose, kCloseSlot));
    }
    requests.push_back(StatusGuide(kStatusGuideBack, kCancelSlot));
    // The guide given to Initialize comes before the base's host; with neither, the requests are
    // dropped.
    MenuGuideHost* target = guide_ != nullptr ? guide_ : host();
    if (target != nullptr)
        target->SetKeyGuide(std::move(requests));
}

bool PartyMemberStatusScreen::Pressed(int slot) {
    // Without an input manager each key reads as not pressed, so the page stays as it is.
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

void PartyMemberStatusScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game

/*
 * Runs the member category screen as a page of the menu frame, with at most one member page opened
 * over it through the buttons. SetupWithFrame wires the close and button callbacks once, and
 * SetOpen then shows or hides the page. Opening a member page goes through HideBody, which
 * suspends the category screen; its close comes back through OnMemberPageClosed, which resumes it.
 * The detail and status pages are given the member position on opening and hand theirs back on
 * closing. Decide passes a back request to the member page that is up, or else to the screen.
 */
#include "game/menu/party/MemberCategoryPage.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/controllers/ScreenArgs.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/party/MemberCategoryScreen.h"
#include "game/menu/party/MemberDetailScreen.h"
#include "game/menu/party/PartyMemberStatusScreen.h"
#include "game/menu/party/RenameScreen.h"
#include "game/menu/save/ItemUseScreen.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

namespace {
// The rename button's message place: the rename screen's own rename caption.
constexpr std::int32_t kRenameLabel = 374;

// A member page button's label: the message at the place, empty without the message table.
std::string MemberPageLabel(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
}  // namespace

void MemberCategoryPage::SetupWithFrame(items::MenuFrame* frame) {
    frame_ = frame;
    if (!opened_) {
        MemberCategoryScreen* shown = screen.get();
        // A null screen leaves opened_ false, so a later setup call tries the whole wiring again.
        if (shown == nullptr) {
            eng::Debug::LogError("MemberCategoryPage: the page has no member category screen");
            return;
        }
        // AddLeaveRequestedHandler appends, so a second pass would make one leave request call the
        // frame's Back twice. The flag limits the wiring to the first setup that finds a screen.
        opened_ = true;
        shown->Open();
        shown->AddLeaveRequestedHandler([this] { OnLeaveRequested(); });
        if (ItemUseScreen* page = itemUse.get()) {
            page->onClosed = [this] { OnMemberPageClosed(); };
            page->gameObject()->SetActive(false);
        }
        if (RenameScreen* page = rename.get()) {
            page->onClosed = [this] { OnMemberPageClosed(); };
            page->gameObject()->SetActive(false);
        }
        if (PartyMemberStatusScreen* page = status.get()) {
            page->Initialize(nullptr, this);
            page->AddClosedEvent([this] { CloseStatus(); });
            page->gameObject()->SetActive(false);
        }
        if (MemberDetailScreen* page = detail.get()) {
            page->AddClosedEvent([this] { CloseDetail(); });
            page->gameObject()->SetActive(false);
        }
        if (LabeledButton* button = detailButton.get())
            button->Bind(MemberPageLabel(MessageKeys::GuideMemberStatus), [this] { OpenDetail(); });
        if (LabeledButton* button = itemsButton.get())
            button->Bind(MemberPageLabel(MessageKeys::ItemCommandUse), [this] { OpenItemUse(); });
        if (LabeledButton* button = statusButton.get())
            button->Bind(MemberPageLabel(MessageKeys::GuideMemberStatus), [this] { OpenStatus(); });
        if (LabeledButton* button = renameButton.get())
            button->Bind(MemberPageLabel(kRenameLabel), [this] { OpenRename(); });
    }
    SetOpen(false);
}

void MemberCategoryPage::SetKeyGuide(std::vector<MessageRequest> requests) {
    if (KeyGuideBar* bar = keyGuide.get())
        bar->SetEntries(std::move(requests));
}

eng::GameObject* MemberCategoryPage::GetKeyGuideObject() const {
    const KeyGuideBar* bar = keyGuide.get();
    return bar != nullptr ? bar->gameObject() : nullptr;
}

void MemberCategoryPage::SetOpen(bool open) {
    const bool changed = open != open_;
    if (!open && IsMemberPageOpen()) {
        // The menu leaves with a member page up: the page closes without bringing the screen back.
        closingPages_ = true;
        if (IsItemUseOpen())
            itemUse->Close();
        if (IsRenameOpen())
            rename->Close();
        if (detailOpen_)
            CloseDetail();
        if (statusOpen_)
            CloseStatus();
        closingPages_ = false;
        // HideBody switched the body off and OnMemberPageClosed returned early under
        // closingPages_, so the body is switched back on here for the next opening.
        UiExtensions::SetObjectActive(body.get(), true);
    }
    open_ = open;
    UiExtensions::SetComponentActive(this, open);
    // A call that changes nothing is not passed on. On the first setup open_ is already false, so
    // the screen is not told to hide; otherwise it would note its first member as suspended, and
    // its first showing would enter kIdle again instead of building the tabs.
    if (MemberCategoryScreen* shown = screen.get(); shown != nullptr && opened_ && changed)
        shown->SetActive(open);
}

// The open_ test keeps a repeated mode call from asking for the focus again while the page is
// already shown.
void MemberCategoryPage::SetMode(std::int32_t mode) {
    if (mode == kKind && !open_ && forward_)
        forward_(nullptr);
}

bool MemberCategoryPage::IsItemUseOpen() const {
    const ItemUseScreen* page = itemUse.get();
    return page != nullptr && page->IsOpen();
}

bool MemberCategoryPage::IsRenameOpen() const {
    const RenameScreen* page = rename.get();
    return page != nullptr && page->IsOpen();
}

// Gate of the four Open methods: false means the request is dropped without a sound. They test
// their page for null before calling it, so a missing page cannot leave the body hidden with
// nothing in front.
bool MemberCategoryPage::HideBody() {
    if (!open_ || IsMemberPageOpen())
        return false;
    PlaySe(kDecideSe);
    if (MemberCategoryScreen* shown = screen.get())
        shown->SetActive(false);
    UiExtensions::SetObjectActive(body.get(), false);
    return true;
}

void MemberCategoryPage::OpenDetail() {
    MemberDetailScreen* page = detail.get();
    if (page == nullptr || !HideBody())
        return;
    detailOpen_ = true;
    page->gameObject()->SetActive(true);
    ScreenArgs args;
    if (const MemberCategoryScreen* shown = screen.get())
        args.value = shown->memberPosition;
    page->Init(args, nullptr);
    page->SetShown(true);
}

void MemberCategoryPage::CloseDetail() {
    MemberDetailScreen* page = detail.get();
    if (!detailOpen_ || page == nullptr)
        return;
    // Cleared before the page is hidden, so a close event raised again during the steps below ends
    // at the test above.
    detailOpen_ = false;
    page->SetShown(false);
    page->gameObject()->SetActive(false);
    // The category screen comes back on the member the detail page stepped to.
    if (MemberCategoryScreen* shown = screen.get(); shown != nullptr && !closingPages_)
        shown->memberPosition = page->memberValue();
    // Must follow the write to memberPosition, because the screen's SetActive(true) compares the
    // member there with the one it noted on hiding. Opened on position 0 and stepped to 2, it
    // finds another character id and rebuilds.
    OnMemberPageClosed();
}

void MemberCategoryPage::OpenStatus() {
    PartyMemberStatusScreen* page = status.get();
    if (page == nullptr || !HideBody())
        return;
    statusOpen_ = true;
    page->gameObject()->SetActive(true);
    ScreenArgs args;
    if (const MemberCategoryScreen* shown = screen.get())
        args.value = shown->memberPosition;
    page->ApplyArgs(args);
    page->SetShown(true);
}

// Keeps the order of CloseDetail: flag, page, member position, then the return of the screen.
void MemberCategoryPage::CloseStatus() {
    PartyMemberStatusScreen* page = status.get();
    if (!statusOpen_ || page == nullptr)
        return;
    statusOpen_ = false;
    page->SetShown(false);
    page->gameObject()->SetActive(false);
    // The category screen comes back on the member the status page stepped to.
    if (MemberCategoryScreen* shown = screen.get(); shown != nullptr && !closingPages_)
        shown->memberPosition = page->memberValue();
    OnMemberPageClosed();
}

// No flag is kept here for the item use and rename pages. Their own IsOpen answers whether they
// are up, and their onClosed callback brings the body back.
void MemberCategoryPage::OpenItemUse() {
    ItemUseScreen* page = itemUse.get();
    if (page == nullptr || !HideBody())
        return;
    page->Open();
}

void MemberCategoryPage::OpenRename() {
    RenameScreen* page = rename.get();
    if (page == nullptr || !HideBody())
        return;
    page->Open();
}

void MemberCategoryPage::OnMemberPageClosed() {
    if (closingPages_ || !open_)
        return;
    UiExtensions::SetObjectActive(body.get(), true);
    // The same member: the screen's state again, redrawn (the item may have changed the member's values);
    // another one (stepped on the detail page): rebuilt for it.
    if (MemberCategoryScreen* shown = screen.get())
        shown->SetActive(true);
}

void MemberCategoryPage::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// True means the request was used up here, false leaves it to the caller. Member pages are asked
// before the screen, since the screen beneath them is suspended and its state must not move.
bool MemberCategoryPage::Decide() {
    if (detailOpen_) {
        // The slot lists go back to the page; the page's back raises its close (CloseDetail).
        detail->Back();
        return true;
    }
    if (statusOpen_) {
        // The status page's back raises its close (CloseStatus); its detail window goes back to the page.
        if (status->CurrentState() == 2)
            status->ReturnToStatusPage();
        else
            status->Back();
        return true;
    }
    if (IsItemUseOpen()) {
        itemUse->Close();
        return true;
    }
    if (IsRenameOpen()) {
        // Ignored while the name panel, its confirmation or the text input is up.
        rename->OnBack();
        return true;
    }
    MemberCategoryScreen* shown = screen.get();
    if (shown == nullptr || !open_)
        return false;
    // The list and option states decline before OnCancel is reached: it would answer there with a
    // leave request, which comes back as a call to the frame's Back.
    switch (shown->state()) {
        case MemberCategoryScreen::kIdle:
        case MemberCategoryScreen::kRebuild:
        case MemberCategoryScreen::kList:
        case MemberCategoryScreen::kExtra:
            return false;
        default:
            return shown->OnCancel();
    }
}

// A leave request raised while the page is hidden does not reach the frame.
void MemberCategoryPage::OnLeaveRequested() {
    if (frame_ != nullptr && open_)
        frame_->Back();
}

}  // namespace game

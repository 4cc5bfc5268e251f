/*
 * Moves items between the party's stock and the storage through one list with two tabs. Entering a
 * tab puts its own rows in rowsA() and the other side's in rowsB(), which decides whether a row
 * can be moved. A decided row leads through the dimmed confirm step to the quantity popup, whose
 * answer goes to PartyRules, and the tab is then built again from the new counts. Buttons and row
 * clicks act through decideAction_ and cancelAction_, which are set while a tab is active and
 * cleared while the popup is up. Initialize must run before Open.
 */
#include "game/menu/popups/ItemStorageScreen.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/items/ValueTab.h"
#include "game/menu/popups/IQuantityPopup.h"
#include "game/state/party/PartyRules.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/StorageMemberRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game::popups {

namespace {

// Without a message table the text is empty, so the screen can still be set up.
std::string StorageKeyText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

bool StorageIndexInside(std::int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

void StorageLabelColor(eng::Text* label, std::int32_t entry) {
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(entry));
}

}  // namespace

RecyclingListView* ItemStorageScreen::ItemList() const {
    return eng::Alive(view.get()) ? view->itemList.get() : nullptr;
}

std::int32_t ItemStorageScreen::CursorIndex() const {
    return eng::Alive(cursor()) ? cursor()->Index() : 0;
}

void ItemStorageScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// ---- opening and closing ----

void ItemStorageScreen::Initialize() {
    // The base is set up first. The view is then used without a check, so it must be assigned
    // before this call.
    ItemListScreenBase::Initialize();
    if (quantityPopup)
        quantityPopup->Initialize();
    ItemStorageScreenView& parts = *view;
    parts.Reset();
    HookButtons();
    SetupTabs();
    // A second set-up keeps the cursor made by the first.
    if (cursor() == nullptr)
        CreateCursor(parts.cursorAnchor.get());
    // The overlay takes the size of the menu overlay's root. If either object has no
    // RectTransform, the overlay keeps the size it has.
    if (eng::Alive(parts.overlay.get()) && MenuOverlayController::HasInstance())
        if (auto* own = dynamic_cast<eng::RectTransform*>(parts.overlay->transform()))
            if (auto* rootRect = dynamic_cast<eng::RectTransform*>(
                    MenuOverlayController::Instance()->gameObject()->transform()))
                own->set_sizeDelta(rootRect->sizeDelta());
    UiExtensions::SetTextSafe(parts.captionLabel.get(), StorageKeyText(MessageKeys::StorageTitle));
}

void ItemStorageScreen::Open(std::int32_t value, std::function<void()> onClose) {
    openingValue_ = value;
    // Close does not run this action. The cancel action set in EnterTabActive does, and as
    // cancelling requests no state itself, what happens next is up to the caller.
    closeAction_ = std::move(onClose);
    RequestState(3);
    UiExtensions::SetObjectActive(view->window.get(), true);
}

void ItemStorageScreen::Close() {
    RequestState(0);
    UiExtensions::SetObjectActive(view->window.get(), false);
}

void ItemStorageScreen::HookButtons() {
    ItemStorageScreenView& parts = *view;
    UiExtensions::SetTextSafe(parts.decideLabel.get(), StorageKeyText(MessageKeys::GuideDecide));
    UiExtensions::SetTextSafe(parts.secondLabel.get(), StorageKeyText(MessageKeys::Back));
    // The listeners hold a Ref and test it on each click, because a button may outlast the screen.
    const eng::Ref<ItemStorageScreen> self(this);
    // Bound afresh each time, so a second set-up does not report a click twice.
    if (eng::Button* decide = parts.decideButton.get(); eng::Alive(decide)) {
        decide->onClick.RemoveAllListeners();
        decide->onClick.AddListener([self] {
            if (self)
                self->DecideCurrent();
        });
    }
    if (eng::Button* second = parts.secondButton.get(); eng::Alive(second)) {
        second->onClick.RemoveAllListeners();
        second->onClick.AddListener([self] {
            // Looked up at click time, so the button follows whatever the current state has set
            // and does nothing while the action is empty.
            if (self && self->cancelAction_)
                self->cancelAction_();
        });
    }
    if (eng::Button* toggle = parts.descriptionToggle.get(); eng::Alive(toggle)) {
        toggle->onClick.RemoveAllListeners();
        toggle->onClick.AddListener([self] {
            if (self)
                self->OnToggleDescription();
        });
    }
}

void ItemStorageScreen::SetupTabs() {
    const eng::Ref<ItemStorageScreen> self(this);
    const auto& labels = captionKeys();
    // The tab number is also the index into tabButtons. A view with fewer buttons ends the loop,
    // while a missing button in the middle is just passed over.
    for (std::int32_t tab = kFirstTab; tab <= kSecondTab; ++tab) {
        if (!StorageIndexInside(tab, view->tabButtons.size()))
            break;
        ValueTab* button = view->tabButtons[static_cast<std::size_t>(tab)].get();
        if (!eng::Alive(button))
            continue;
        button->SetValue(tab, [self](std::int32_t chosen) {
            if (self)
                self->OnTabSelected(chosen);
        });
        const auto label = labels.find(tab);
        if (label != labels.end())
            button->SetCaptionKey(label->second);
        else
            UiExtensions::SetTextSafe(button->caption.get(), "");
    }
}

// ---- states ----

void ItemStorageScreen::OnEnterState0() {
    if (eng::Alive(view.get()))
        UiExtensions::SetObjectActive(view->overlay.get(), false);
    // Closing the screen while a quantity is being asked must take the popup down too.
    if (quantityPopup)
        quantityPopup->Close();
}

void ItemStorageScreen::OnEnterState2() {
    throw std::logic_error("popups::ItemStorageScreen: state 2 is not supported");
}

// Builds a tab from fresh records and then requests its active state, 4 for the first tab and 6
// for the second. It also undoes the overlay and the dimmed cursor that EnterConfirm leaves
// behind.
void ItemStorageScreen::EnterTab(std::int32_t tab) {
    ItemStorageScreenView& parts = *view;
    UiExtensions::SetObjectActive(parts.overlay.get(), false);
    SetTabLook(tab);
    MenuCursor* list = cursor();
    if (eng::Alive(list))
        list->SetDimmed(false);
    const bool first = tab == kFirstTab;
    std::vector<ItemRowRecord> party = BuildStockViews();
    std::vector<ItemRowRecord> stored = BuildStorageViews();
    // Set before the list is bound, because FillRow compares each row with rowsB(). On the first
    // tab rowsA() is the party's stock and rowsB() the storage; on the second they are swapped.
    rowsB() = first ? stored : party;
    BindList(ItemList(), first ? party : stored);
    const auto count = static_cast<std::int32_t>(rowsA().size());
    const bool any = count > 0;
    if (eng::Alive(list)) {
        // Moving every copy of the last entry shortens the list. With the cursor at 4 and four
        // rows left, the index becomes 3; an empty list keeps the index and hides the cursor.
        list->SetGraphicActive(any);
        if (any && list->Index() >= count)
            list->SetIndex(count - 1);
    }
    if (eng::Alive(parts.decideButton.get()))
        parts.decideButton->set_interactable(any);
    StorageLabelColor(parts.decideLabel.get(), any ? UiColorTable::kNormalText : UiColorTable::kDimmed);
    UiExtensions::SetTextSafe(parts.emptyLabel.get(),
                              StorageKeyText(first ? MessageKeys::ItemListEmpty : MessageKeys::StorageEmpty));
    if (eng::Alive(parts.emptyLabel.get()))
        UiExtensions::SetObjectActive(parts.emptyLabel->gameObject(), !any);
    FillMemberRows(parts.MemberRows(), GetPartyMembers());
    SetRequestedState(first ? 4 : 6);
    if (first)
        SelectIndex(CursorIndex());
    // Index 0 is also what OnTabSelected sets, so a newly chosen tab starts at the top. With
    // another index the scroll position is left alone.
    if (CursorIndex() == 0)
        ScrollToTop();
}

void ItemStorageScreen::EnterTabActive(std::int32_t tab) {
    // Both lambdas capture this directly, which works because they are stored in the screen's own
    // members.
    decideAction_ = [this, tab](std::int32_t index) { OnTabDecide(tab, index); };
    cancelAction_ = [this] {
        PlaySe(kCancelSound);
        if (closeAction_)
            closeAction_();
    };
    SelectIndex(CursorIndex());
}

void ItemStorageScreen::EnterConfirm(std::int32_t next) {
    if (MenuCursor* list = cursor(); eng::Alive(list))
        list->SetDimmed(true);
    UiExtensions::SetObjectActive(view->overlay.get(), true);
    SetRequestedState(next);
}

// Requests state 7 for the first tab or 9 for the second when the row can be moved. An index
// outside the list, as with an empty one, is refused with a sound and no change of state.
void ItemStorageScreen::OnTabDecide(std::int32_t tab, std::int32_t index) {
    if (StorageIndexInside(index, rowsA().size()) &&
        CanMove(rowsA()[static_cast<std::size_t>(index)], rowsB())) {
        SetRequestedState(tab == kFirstTab ? 7 : 9);
        PlaySe(kMoveSound);
    } else {
        PlaySe(kRefuseSound);
    }
}

void ItemStorageScreen::EnterPopup(std::int32_t tab) {
    // With both actions empty, the decide and back buttons and a click on the current row do
    // nothing behind the popup.
    decideAction_ = nullptr;
    cancelAction_ = nullptr;
    const bool first = tab == kFirstTab;
    const std::int32_t index = CursorIndex();
    if (!quantityPopup || !StorageIndexInside(index, rowsA().size()))
        return;
    const ItemRowRecord entry = rowsA()[static_cast<std::size_t>(index)];
    // The limit depends on both sides: the row being moved and the entry for the same item in the
    // other list, which may not exist.
    const std::int32_t movable = GetMovableCount(&entry, FindRow(rowsB(), entry.masterId));
    const eng::Ref<ItemStorageScreen> self(this);
    quantityPopup->Open(
        entry.name,
        MessageKeys::At(first ? MessageKeys::StorageDepositCount : MessageKeys::StorageWithdrawCount),
        MessageKeys::At(first ? MessageKeys::StorageDepositHeld : MessageKeys::StorageWithdrawHeld), movable,
        entry.ownedCount,
        [self, tab, id = entry.masterId](std::int32_t quantity) {
            if (self)
                self->OnPopupDecide(tab, id, quantity);
        },
        [self, first] {
            if (!self)
                return;
            self->PlaySe(kCancelSound);
            self->SetRequestedState(first ? 3 : 5);
        });
}

void ItemStorageScreen::OnPopupDecide(std::int32_t tab, std::int32_t itemId, std::int32_t quantity) {
    const bool first = tab == kFirstTab;
    const bool moved =
        first ? PartyRules::StoreItem(itemId, quantity) : PartyRules::RetrieveItem(itemId, quantity);
    if (!moved) {
        // The rules refused: nothing moved, so the tab is not built again; back to its rows as they were.
        PlaySe(kRefuseSound);
        if (quantityPopup)
            quantityPopup->Close();
        // States 4 and 6 skip EnterTab, which normally hides the overlay and undims the cursor, so
        // both are done here.
        UiExtensions::SetObjectActive(view->overlay.get(), false);
        if (MenuCursor* list = cursor(); eng::Alive(list))
            list->SetDimmed(false);
        SetRequestedState(first ? 4 : 6);
        return;
    }
    PlaySe(kMoveSound);
    // States 3 and 5 build the tab again, so both sides are read anew after the move.
    SetRequestedState(first ? 3 : 5);
}

void ItemStorageScreen::UpdatePopup() {
    if (quantityPopup)
        quantityPopup->Update();
}

// ---- the list ----

void ItemStorageScreen::FillRow(eng::GameObject* rowObject, std::int32_t index) {
    items::ItemListRow* row = eng::Alive(rowObject) ? rowObject->GetComponent<items::ItemListRow>() : nullptr;
    if (row != nullptr && StorageIndexInside(index, rowsA().size())) {
        const ItemRowRecord entry = rowsA()[static_cast<std::size_t>(index)];
        const eng::Ref<ItemStorageScreen> self(this);
        // The list reuses its row objects, so each fill binds the click and sets the data,
        // selection and look again.
        row->Setup([self](const ItemRowRecord& item) {
            if (self)
                self->OnRowClicked(item);
        });
        row->SetData(&entry, true);
        row->SetSelected(entry.selected);
        row->SetEnabledLook(CanMove(entry, rowsB()));
    }
    if (MenuCursor* list = cursor(); eng::Alive(list)) {
        RecyclingListView* itemList = ItemList();
        // The cursor shows only while its index has a row object. Checking at each fill keeps this
        // right as scrolling brings rows in and out.
        list->SetGraphicActive(eng::Alive(itemList) && itemList->GetRowById(list->Index()) != nullptr);
    }
}

void ItemStorageScreen::RebindShown() {
    // A copy is passed because binding sets rowsA() itself, and the source must not change while
    // it is being read.
    const std::vector<ItemRowRecord> shown = rowsA();
    BindList(ItemList(), shown);
}

void ItemStorageScreen::ShowDescription(std::int32_t index) {
    SetRowText(index, rowsA(), nullptr, view->descriptionLabel.get(), longDescription_);
}

// Moves the cursor graphic, marks the row and refreshes the description and the members' effect
// rows. It does not set the cursor's index, so callers do that first. An index outside the list
// changes nothing.
void ItemStorageScreen::SelectIndex(std::int32_t index) {
    if (!StorageIndexInside(index, rowsA().size()))
        return;
    RecyclingListView* list = ItemList();
    eng::GameObject* rowObject = eng::Alive(list) ? list->GetRowById(index) : nullptr;
    if (MenuCursor* listCursor = cursor(); eng::Alive(listCursor) && eng::Alive(rowObject)) {
        items::ItemListRow* row = rowObject->GetComponent<items::ItemListRow>();
        eng::GameObject* marker = row != nullptr && row->view ? row->view->marker.get() : nullptr;
        // With the alternate anchor the cursor follows the row's marker; if there is no marker it
        // stays where it was and does not fall back to the row.
        if (listCursor->useAlternateAnchor && eng::Alive(marker))
            listCursor->Follow(marker);
        else if (!listCursor->useAlternateAnchor)
            listCursor->Follow(rowObject);
    }
    SelectRow(index, rowsA());
    SetToggleFlipped(longDescription_);
    const ItemRowRecord& entry = rowsA()[static_cast<std::size_t>(index)];
    // An item without extra text has nothing to switch to, so its toggle is disabled.
    SetToggleInteractable(!entry.extraText.empty());
    ShowDescription(index);
    const std::vector<StorageMemberRow*> members = view->MemberRows();
    // The rows are copied into a vector of the base type, since a vector of derived pointers does
    // not convert to one.
    ShowEffectRows(std::vector<ItemListRowView*>(members.begin(), members.end()), entry.masterId);
    // Comes last: it draws the rows with their new selection and sets rowsA() again, after which
    // the entry reference above must not be used.
    RebindShown();
}

void ItemStorageScreen::SetToggleFlipped(bool flipped) {
    eng::GameObject* arrow = eng::Alive(view.get()) ? view->toggleArrow.get() : nullptr;
    if (eng::Alive(arrow))
        arrow->transform()->set_localRotation(eng::Quaternion::Euler(0.0f, 0.0f, flipped ? 180.0f : 0.0f));
}

void ItemStorageScreen::SetToggleInteractable(bool interactable) {
    if (eng::Button* toggle = view->descriptionToggle.get(); eng::Alive(toggle))
        toggle->set_interactable(interactable);
}

void ItemStorageScreen::ScrollToTop() {
    if (RecyclingListView* list = ItemList(); eng::Alive(list) && eng::Alive(list->scrollRect.get()))
        list->scrollRect->set_verticalNormalizedPosition(1.0f);
}

void ItemStorageScreen::SetTabLook(std::int32_t tab) {
    ItemStorageScreenView& parts = *view;
    // All headers are cleared first, so the parts shown for the previous tab do not remain.
    for (const eng::Ref<items::PartsPanel>& panel : parts.headerPanels)
        if (eng::Alive(panel.get()))
            panel->HideAll();
    for (std::size_t i = 0; i < parts.tabButtons.size(); ++i)
        if (ValueTab* button = parts.tabButtons[i].get(); eng::Alive(button))
            button->SetInactive(static_cast<std::int32_t>(i) != tab);
    // The other list's header shows its two fixed parts.
    const std::size_t header = tab == kFirstTab ? 1 : 0;
    if (header < parts.headerPanels.size())
        if (items::PartsPanel* panel = parts.headerPanels[header].get(); eng::Alive(panel)) {
            panel->ShowLookA();
            panel->ShowLookB();
        }
}

// ---- clicks ----

void ItemStorageScreen::OnTabSelected(std::int32_t tab) {
    // Reset before the state is requested, so that EnterTab sees index 0 and not the other tab's
    // position.
    if (MenuCursor* list = cursor(); eng::Alive(list))
        list->SetIndex(0);
    SetRequestedState(tab == kFirstTab ? 3 : 5);
    PlaySe(kMoveSound);
}

void ItemStorageScreen::OnRowClicked(const ItemRowRecord& item) {
    const ItemRowRecord* found = FindRow(rowsA(), item.masterId);
    // The row hands back a record, so its place is found by id and pointer distance: a match three
    // entries past data() gives 3. No match counts as 0.
    const std::int32_t position = found != nullptr ? static_cast<std::int32_t>(found - rowsA().data()) : 0;
    // The first click on a row selects it and the second decides it. With the cursor at 2,
    // clicking row 5 moves there, and clicking row 5 again runs the decide action.
    if (position == CursorIndex()) {
        if (decideAction_)
            decideAction_(position);
        return;
    }
    PlaySe(kMoveSound);
    if (MenuCursor* list = cursor(); eng::Alive(list))
        list->SetIndex(position);
    SelectIndex(position);
}

void ItemStorageScreen::DecideCurrent() {
    if (decideAction_)
        decideAction_(CursorIndex());
}

void ItemStorageScreen::OnToggleDescription() {
    PlaySe(kMoveSound);
    // The choice belongs to the screen and not to the row, so it stays in force when another row
    // is selected.
    longDescription_ = !longDescription_;
    ShowDescription(CursorIndex());
    SetToggleFlipped(longDescription_);
}

}  // namespace game::popups

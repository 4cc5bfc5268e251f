/*
 * Runs a prompt in which the player picks an item from a two-column list, confirms it in a popup
 * and then picks a party member. Control moves through numbered states by requests: 1 fills the
 * list, 2 takes its input, 8 asks for confirmation, 5 builds the member side behind a fade and 6
 * takes its input, while 0 hides the panels. The current entry carries the chosen item from the
 * list to the member side, and decideAction_ is swapped between the two so that keys and clicks
 * share one handler. StateFacadeA's Finish is called on cancel and after a member is chosen.
 */
#include "game/menu/grids/ItemUsePromptScreen.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/grids/ItemUsePromptView.h"
#include "game/menu/lists/ItemListKeys.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/MemberNameRow.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/managers/StateFacadeA.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/ImageSlot.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/SpriteAnimationRow.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/VerticalListScroller.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game {

namespace {

// False without an input manager, so the updates then see no key at all rather than failing.
bool PromptPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool PromptHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}

// Without a message table the text is empty, so labels and popup options are still set, only
// blank.
std::string PromptKeyText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

void PromptSetKeyText(eng::Text* label, std::int32_t place) {
    UiExtensions::SetTextSafe(label, PromptKeyText(place));
}

MessageRequest PromptGuide(std::int32_t place, bool plainPad, std::vector<int> slots) {
    std::vector<const InputAction*> actions;
    // The request receives the addresses of what FromSlot returns, so those actions have to
    // outlive the request.
    for (const int slot : slots)
        actions.push_back(&InputAction::FromSlot(slot));
    return MessageRequest(MessageKeys::At(place), plainPad ? 1 : 0, std::move(actions));
}

std::string PromptTrimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    // A character that is not blank exists at this point, so the second search cannot fail: for "
    // ab " first is 1, the last is 2 and the length is 2.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Text made only of blanks counts as no detail. The range test comes first, so -1 or an index past
// the end gives false before the row is read.
bool PromptHasDetailText(const std::vector<ItemRowRecord>& rows, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < rows.size() &&
           !PromptTrimmed(rows[static_cast<std::size_t>(index)].extraText).empty();
}

owned::RecordRowView* PromptRowViewOf(eng::GameObject* row) {
    return eng::Alive(row) ? row->GetComponent<owned::RecordRowView>() : nullptr;
}

// Enabled alone is not enough: a row under a hidden panel is not active in the hierarchy and
// counts as inactive, which is why the member panel has to be shown before its rows are counted or
// selected.
bool PromptIsActiveRow(const MemberNameRow* row) {
    return eng::Alive(row) && row->gameObject()->activeInHierarchy() && row->enabled();
}

}  // namespace

// Null when the view is gone or has no list; callers check before they use the list.
RecyclingListView* ItemUsePromptScreen::ItemList() const {
    return eng::Alive(view.get()) ? view->itemList.get() : nullptr;
}

void ItemUsePromptScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void ItemUsePromptScreen::Initialize() {
    EntrySelectScreen::Initialize();
    ItemUsePromptView* parts = view.get();
    if (eng::Alive(parts))
        parts->Init();
    BindList(ItemList(), GetEntryItems());
    // The cursors come with the first opening: their prefab is in the interface's start-up set, which may
    // still be loading while the launcher sets the screen up.
}

// Clears the earlier choice, makes sure both cursors exist and starts the opening transition.
void ItemUsePromptScreen::Open() {
    open_ = true;
    // The launcher reports the chosen row when the prompt ends: an opening starts with none, so a cancel
    // never hands the script an item from an earlier use.
    SetCurrentEntry(std::nullopt);
    // The cursors' prefab comes with the interface's start-up set, which may end after Initialize.
    if (ItemUsePromptView* parts = view.get(); eng::Alive(parts)) {
        EnsureCursor(parts->itemCursorParent.get(), entryCursor);
        EnsureCursor(parts->memberCursorParent.get(), memberCursor);
    }
    // State 1 is requested from the callback handed to the transition, not here, so the list is
    // not filled by this call itself.
    StartCoroutine(OpenTransition([this] { RequestState(1); }));
}

// The panels are hidden here as well as on entering state 0, because the requested state is
// entered later than this call.
void ItemUsePromptScreen::Close() {
    RequestState(0);
    HidePanels();
    // open_ is tested before it is cleared, so a second Close in a row starts no second closing
    // transition.
    if (open_)
        StartCoroutine(CloseTransition(nullptr));
    open_ = false;
}

void ItemUsePromptScreen::RefreshList() {
    BindList(ItemList(), GetEntryItems());
}

// Moves the item guide's object between the prefab factory's parent and its home in the view.
// State 8 lifts it while the popup is up, and both answers bring it back.
void ItemUsePromptScreen::SetGuideOnTop(bool onTop) {
    ItemUsePromptView* parts = view.get();
    if (!eng::Alive(parts) || !eng::Alive(parts->itemGuide.get()))
        return;
    eng::GameObject* guide = parts->itemGuide->gameObject();
    if (onTop) {
        if (PrefabFactory::HasInstance())
            PrefabFactory::Instance()->AttachChild(guide);
    } else if (eng::Alive(parts->guideHome.get())) {
        guide->transform()->SetParent(parts->guideHome->transform(), false);
    }
}

void ItemUsePromptScreen::HidePanels() {
    ItemUsePromptView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    UiExtensions::SetObjectActive(parts->listPanel.get(), false);
    UiExtensions::SetObjectActive(parts->memberPanel.get(), false);
    UiExtensions::SetObjectActive(parts->GetHomeObject(), false);
}

// ---- states ----

void ItemUsePromptScreen::OnEnterState0() {
    ResetView();
    HidePanels();
}

// Prepares the list side while it takes no input yet, then hands over to state 2 by request.
void ItemUsePromptScreen::OnEnterState1() {
    ItemUsePromptView* parts = view.get();
    if (eng::Alive(parts)) {
        UiExtensions::SetObjectActive(parts->listPanel.get(), true);
        UiExtensions::SetObjectActive(parts->GetHomeObject(), false);
        UiExtensions::SetGraphicColorSafe(parts->backdropImage.get(), eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
    BindList(ItemList(), GetEntryItems());
    ResetView();
    const auto count = static_cast<std::int32_t>(entries().size());
    if (MenuCursor* cursor = entryCursor.get(); eng::Alive(cursor)) {
        cursor->SetGraphicActive(count > 0);
        // An index kept from a longer list is pulled back to the last row: 9 with six entries
        // becomes 5. An empty list leaves the index as it is.
        if (count != 0 && cursor->Index() >= count)
            cursor->SetIndex(count - 1);
        if (count > 0)
            cursor->SetDimmed(false);
    }
    // Choosing, moving and toggling the description all test this flag, so an empty list ignores
    // them while cancel still works.
    listNotEmpty_ = count > 0;
    if (eng::Alive(parts) && eng::Alive(parts->emptyLabel.get())) {
        PromptSetKeyText(parts->emptyLabel.get(), MessageKeys::ItemListEmpty);
        UiExtensions::SetObjectActive(parts->emptyLabel->gameObject(), !listNotEmpty_);
    }
    SelectItem(eng::Alive(entryCursor.get()) ? entryCursor->Index() : 0, 0);
    mode_ = 0;
    if (eng::Alive(parts)) {
        PromptSetKeyText(parts->headerA.get(), MessageKeys::EntrySelectHeaderA);
        PromptSetKeyText(parts->headerB.get(), MessageKeys::EntrySelectHeaderB);
    }
    // The binding and selection above may have shown the cursor again, since FillRow switches its
    // graphic on. It stays hidden until state 2 shows it for a list with entries.
    if (eng::Alive(entryCursor.get()))
        entryCursor->SetGraphicActive(false);
    SetRequestedState(2);
    // No member is selected on the list side; state 5 sets the real index.
    if (eng::Alive(memberCursor.get()))
        memberCursor->SetIndex(-1);
}

// Entered from state 1 and again after No in the popup. The actions are kept in members because a
// click on a row uses decideAction_ as well as the key handling.
void ItemUsePromptScreen::OnEnterState2() {
    if (eng::Alive(entryCursor.get()))
        entryCursor->SetGraphicActive(listNotEmpty_);
    decideAction_ = [this](std::int32_t index) { ChooseItem(index); };
    optionAction_ = [this](std::int32_t index) { ToggleDescription(index); };
    cancelAction_ = [this] { EndPrompt(); };
    // Selecting the current row again rewrites the description and the item guide, which replaces
    // the confirm entries that state 8 left in the same guide.
    SelectItem(eng::Alive(entryCursor.get()) ? entryCursor->Index() : 0, 0);
}

void ItemUsePromptScreen::OnUpdateState2() {
    ItemListKeys::Update(
        repeatTimer_, [this] { MoveItem(); }, eng::Alive(entryCursor.get()) ? entryCursor->Index() : 0,
        decideAction_, cancelAction_, optionAction_, kDetailInputSlot);
    // The arrows are worked out on every update, since the wheel and cursor moves both change the
    // scroll position. A wheel step below shows in them at the next update.
    UpdateScrollArrows();
    if (RecyclingListView* list = ItemList())
        WheelScroller::ScrollByWheelVertical(list->scrollRect.get(), WheelScroller::kDefaultSpeed);
}

// Builds the member side from the confirmed item. It relies on the entry's sprites being loaded,
// which OnConfirmYes waits for before it requests this state.
void ItemUsePromptScreen::OnEnterState5() {
    ItemUsePromptView* parts = view.get();
    if (eng::Alive(parts)) {
        UiExtensions::SetObjectActive(parts->listPanel.get(), false);
        UiExtensions::SetObjectActive(parts->memberPanel.get(), true);
        UiExtensions::SetObjectActive(parts->GetHomeObject(), true);
    }
    // The cover made opaque at once, then faded out; the member row takes the input once it is gone.
    if (UiFader* fader = UiFader::HasInstance() ? UiFader::Instance().get() : nullptr; fader != nullptr) {
        fader->CrossFadeToColor(0.0f);
        // The fader can call back after the screen is destroyed, so the handler holds a reference
        // it can test instead of a bare pointer.
        const eng::Ref<ItemUsePromptScreen> self(this);
        fader->onRevealed = [self] {
            if (self)
                self->SetRequestedState(6);
        };
        fader->CrossFade(kFadeSeconds);
    } else {
        SetRequestedState(6);
    }
    const auto party = GetPartyMembers();
    std::int32_t first = 0;
    // The cursor starts on the first filled party slot: with slot 0 empty and slot 1 filled it
    // starts on 1. A party with no members leaves it on 0.
    for (std::size_t i = 0; i < party.size(); ++i)
        if (party[i] != nullptr) {
            first = static_cast<std::int32_t>(i);
            break;
        }
    if (MenuCursor* cursor = memberCursor.get(); eng::Alive(cursor)) {
        cursor->SetIndex(first);
        cursor->SetDimmed(false);
    }
    ShowItemPanel();
    // The rows have to be filled before SelectMember below, which skips inactive rows and copies
    // the name and condition picture out of the selected row.
    FillMemberRows();
    ShowItemPicture();
    ShowLanguageImage();
    ShowVariantBanner();
    SelectMember(first);
    mode_ = 1;
    if (eng::Alive(parts))
        PromptSetKeyText(parts->memberTitle.get(), MessageKeys::EntrySelectMemberTitle);
    ShowMemberGuide();
    // The fader's callback moves on to the member row; without a fader, the member row comes at once.
    if (CurrentState() == 5 && requestedState() == 5)
        SetRequestedState(3);
}

void ItemUsePromptScreen::OnEnterState6() {
    // Replaces the item handler stored by state 2, so the decide key and a click on the selected
    // member row now both choose the member.
    decideAction_ = [this](std::int32_t index) { ChooseMember(index); };
}

// Only left, right and decide are read here; there is no way back to the item list from the member
// row.
void ItemUsePromptScreen::OnUpdateState6() {
    const bool fresh = PromptPressed(InputAction::Left) || PromptPressed(InputAction::Right);
    // Counted once and copied into the callback, so the wrap and the search for a member work with
    // the same number of rows.
    const std::int32_t activeRows = ActiveMemberRows();
    repeatTimer_.TickMenu(fresh, [this, activeRows] { MoveMember(activeRows); });
    // Read after the move has been handled, with the index taken from the cursor at that moment.
    if (PromptPressed(InputAction::Decide) && decideAction_)
        decideAction_(eng::Alive(memberCursor.get()) ? memberCursor->Index() : 0);
}

// Asks for confirmation of the entry that ChooseItem stored.
void ItemUsePromptScreen::OnEnterState8() {
    ChoicePopup* made =
        PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ChoicePopup>() : nullptr;
    if (made == nullptr) {
        // No popup can be made: the choice stands as confirmed.
        OnConfirmYes();
        return;
    }
    // Kept so that the update can drive the popup and either answer can destroy it.
    popup_ = made;
    made->SetMessage("");
    made->SetCaption(PromptKeyText(MessageKeys::EntrySelectConfirm));
    made->SetFirstOption(PromptKeyText(MessageKeys::OverwriteYes), [this] { OnConfirmYes(); });
    made->SetSecondOption(PromptKeyText(MessageKeys::OverwriteNo), [this] { OnConfirmNo(); });
    made->SetCursor(1);
    made->Open();
    // The confirm entries go into the same guide object that the list uses, and the guide is
    // lifted only after the popup has opened.
    ShowConfirmGuide();
    SetGuideOnTop(true);
}

void ItemUsePromptScreen::OnUpdateState8() {
    // After Yes the screen stays in state 8 until the sprites are loaded. popup_ is null by then,
    // so this update does nothing and a second answer is not possible.
    if (ChoicePopup* shown = popup_.get(); eng::Alive(shown))
        shown->Update(true);
}

// ---- actions ----

void ItemUsePromptScreen::ChooseItem(std::int32_t index) {
    if (!listNotEmpty_)
        return;
    PlaySe(kMoveSound);
    // The entry is stored before state 8 is requested, since the confirmation and the member side
    // read the current entry and not the list's cursor.
    if (index >= 0 && static_cast<std::size_t>(index) < entries().size())
        SetCurrentEntry(entries()[static_cast<std::size_t>(index)]);
    SetRequestedState(8);
}

void ItemUsePromptScreen::ToggleDescription(std::int32_t index) {
    // Rows without detail text ignore the toggle, which matches the guide: it lists the caption
    // toggle only for rows that have such text.
    if (!listNotEmpty_ || !PromptHasDetailText(entries(), index))
        return;
    // The flag outlives the row: SelectItem passes it on as well, so the chosen kind of
    // description stays while the cursor moves.
    SetPending(!pending());
    PlaySe(kMoveSound);
    SetDescription(index, entries(), nullptr, eng::Alive(view.get()) ? view->descriptionLabel.get() : nullptr,
                   pending(), nullptr);
}

// Ends the prompt from the list. The current entry is empty here, because Open clears it and No
// clears it again, so no item is reported.
void ItemUsePromptScreen::EndPrompt() {
    PlaySe(kCancelSound);
    StateFacadeA::Instance().Finish();
}

// Runs from the popup's first option, or straight from state 8 when no popup could be made; popup_
// is then not alive and the first step is skipped.
void ItemUsePromptScreen::OnConfirmYes() {
    if (ChoicePopup* shown = popup_.get(); eng::Alive(shown))
        shown->HideAndDestroy();
    popup_ = nullptr;
    // A copy, so that later changes to the current entry or the list do not affect the entry whose
    // sprites are being loaded.
    const ItemRowRecord chosen = currentEntry().value_or(ItemRowRecord{});
    const eng::Ref<ItemUsePromptScreen> self(this);
    StartCoroutine(LoadEntrySprites(chosen, [self] {
        if (!self)
            return;
        // Requested only when loading has finished, because entering state 5 builds the item's
        // pictures at once.
        self->SetRequestedState(5);
        self->SetGuideOnTop(false);
    }));
}

void ItemUsePromptScreen::OnConfirmNo() {
    if (ChoicePopup* shown = popup_.get(); eng::Alive(shown))
        shown->HideAndDestroy();
    popup_ = nullptr;
    // No takes the choice back: the cursor stays on its row, but a cancel now reports no item.
    SetCurrentEntry(std::nullopt);
    SetRequestedState(2);
    SetGuideOnTop(false);
}

// The index is not used; the member cursor already stands on the chosen slot.
void ItemUsePromptScreen::ChooseMember(std::int32_t /*index*/) {
    if (UiFader* fader = UiFader::HasInstance() ? UiFader::Instance().get() : nullptr; fader != nullptr) {
        // The handler is set before the fade starts, so a fade that covers at once still finds it.
        // Finish waits for the cover, which keeps the screen's disappearance out of sight.
        fader->onCovered = [] { StateFacadeA::Instance().Finish(); };
        fader->CrossFadeToColor(kFadeSeconds);
        // Leaving state 6 stops its update from reading decide, so the member is not chosen a
        // second time during the fade.
        SetRequestedState(7);
    } else {
        SetRequestedState(7);
        StateFacadeA::Instance().Finish();
    }
    PlaySe(kMoveSound);
}

// ---- the item list ----

std::int32_t ItemUsePromptScreen::PageLanding(std::int32_t index, std::int32_t size, std::int32_t count) {
    const std::int32_t x = index + size > count - 1 ? count - 1 : index;
    return x >= 0 ? x & ~1 : x;
}

// Moves the cursor for one direction and tells the caller how to follow: false after a single
// step, true after a page move, when the list has to scroll before the row can be selected.
bool ItemUsePromptScreen::MoveItemCursor(MenuCursor& cursor, Move move, std::int32_t n, bool fresh,
                                         std::int32_t size) {
    const std::int32_t i = cursor.Index();
    switch (move) {
        case Move::Up: {
            std::int32_t step = kColumns;
            // In the top row the step is stretched so that it wraps to the lowest cell of the same
            // column. With 7 entries, index 1 steps 3 and counts back round to 5, while index 0
            // steps 1 to 6. With 8 entries, index 0 steps 2 to 6.
            if (i - kColumns < 0)
                step = i + 1 + (i % 2 != (n - 1) % 2 ? 1 : 0);
            cursor.PageUp(nullptr, n, step, false, fresh);
            return false;
        }
        case Move::Down: {
            std::int32_t step = kColumns;
            if (i + kColumns >= n) {
                // At the bottom the left column steps to n and so round to 0: with 7 entries, 6
                // steps 1. In the right column above a half-filled last row, 5 of 7 steps 1 to 6.
                // The very last cell in the right column keeps the normal step: 7 of 8 wraps to 1.
                if (i % 2 == 0)
                    step = n - i;
                else if (i != n - 1)
                    step = n - 1 - i;
            }
            cursor.PageDown(nullptr, n, step, false, fresh);
            return false;
        }
        case Move::Left:
            cursor.Prev(nullptr, n, fresh);
            return false;
        case Move::Right:
            cursor.Next(nullptr, n, fresh);
            return false;
        case Move::PageBack:
            cursor.PageUp(nullptr, n, size, true, false);
            break;
        case Move::PageForward:
            cursor.PageDown(nullptr, n, size, true, false);
            break;
    }
    cursor.SetIndex(PageLanding(cursor.Index(), size, n));
    return true;
}

// Called by the key repeat in state 2. One direction is handled per call, in the order of the
// tests, so up wins over left when both are held.
void ItemUsePromptScreen::MoveItem() {
    MenuCursor* cursor = entryCursor.get();
    const auto n = static_cast<std::int32_t>(entries().size());
    if (!eng::Alive(cursor) || n == 0 || !listNotEmpty_)
        return;
    Move move;
    if (PromptHeld(InputAction::Up))
        move = Move::Up;
    else if (PromptHeld(InputAction::Down))
        move = Move::Down;
    else if (PromptHeld(InputAction::Left))
        move = Move::Left;
    else if (PromptHeld(InputAction::Right))
        move = Move::Right;
    else if (PromptHeld(InputAction::PageUp))
        move = Move::PageBack;
    else if (PromptHeld(InputAction::PageDown))
        move = Move::PageForward;
    else
        return;
    // A shrink of zero is passed on as a fresh press, which lets the cursor treat it differently
    // from a repeat.
    if (!MoveItemCursor(*cursor, move, n, repeatTimer_.shrink() == 0.0f, pageSize)) {
        SelectItem(cursor->Index(), 0);
    } else {
        const std::int32_t landing = cursor->Index();
        const eng::Ref<ItemUsePromptScreen> self(this);
        // A page move may land on a row the list has not built yet, so the selection waits for the
        // scroll. The landing index is copied, so a cursor move in the meantime does not change
        // which row this callback selects.
        StartCoroutine(ScrollToRowLater(ItemList(), landing, [self, landing] {
            if (self)
                self->SelectItem(landing, 1);
        }));
    }
    PlaySe(kMoveSound);
}

void ItemUsePromptScreen::PlaceItemCursor(std::int32_t index) {
    RecyclingListView* list = ItemList();
    eng::GameObject* row = eng::Alive(list) ? list->GetRowById(index) : nullptr;
    owned::RecordRowView* rowView = PromptRowViewOf(row);
    // Without a built row there is nothing to follow, and the cursor keeps its place until a later
    // call finds the row.
    if (rowView != nullptr)
        FollowWithCursor(rowView->GetCursorAnchor(), rowView->GetMarkerAnchor(), entryCursor.get());
}

// Brings everything that depends on the selected item into line: cursor, selection, description,
// rows, scroll position and guide. The side is passed on to the scrolling. An empty list changes
// nothing.
void ItemUsePromptScreen::SelectItem(std::int32_t index, std::int32_t side) {
    if (entries().empty())
        return;
    RecyclingListView* list = ItemList();
    eng::GameObject* row = eng::Alive(list) ? list->GetRowById(index) : nullptr;
    PlaceItemCursor(index);
    // The selection is settled before the rows are bound below, because FillRow draws each
    // record's selected flag.
    SelectRow(index, entries());
    SetDescription(index, entries(), nullptr, eng::Alive(view.get()) ? view->descriptionLabel.get() : nullptr,
                   pending(), nullptr);
    BindList(list, entries());
    if (eng::Alive(list))
        ScrollToRow(list, index, row, side);
    ShowItemGuide(row != nullptr && PromptHasDetailText(entries(), index));
    // The row was looked up before any scrolling, so null means it was not built then. The list is
    // scrolled to the index and the cursor placed again, now that the row can exist.
    if (row == nullptr && eng::Alive(list)) {
        list->ScrollToIndex(index, 0);
        PlaceItemCursor(index);
    }
}

void ItemUsePromptScreen::UpdateScrollArrows() {
    ItemUsePromptView* parts = view.get();
    RecyclingListView* list = ItemList();
    if (!eng::Alive(parts) || !eng::Alive(list))
        return;
    eng::GameObject* up = parts->upArrow.get();
    eng::GameObject* down = parts->downArrow.get();
    const auto show = &UiViewUtil::ShowKeyedArrow;
    const VerticalListScroller* scroller = parts->itemScroller.get();
    // The view's own scroller decides when there is one; otherwise the list is asked, and only if
    // it has a scroll rect.
    const bool scrolls = eng::Alive(scroller)
                             ? scroller->IsContentLargerThanViewport()
                             : eng::Alive(list->scrollRect.get()) && list->IsContentLargerThanViewport();
    if (!scrolls) {
        show(up, false, 0);
        show(down, false, 1);
        return;
    }
    const float v = list->scrollRect->verticalNormalizedPosition();
    // The position is 1 at the top and falls towards the bottom. At or below kTopPosition the list
    // is therefore at its lower end, whatever the constant's name says, and only the up arrow
    // shows. At 1 only the down arrow shows, and in between both do.
    if (v <= kTopPosition) {
        show(up, true, 0);
        show(down, false, 1);
    } else if (v >= 1.0f) {
        show(up, false, 0);
        show(down, true, 1);
    } else {
        show(up, true, 0);
        show(down, true, 1);
    }
}

// Draws one record into a list row and wires its click. A row without the view component, or an
// index outside the entries, is left untouched, but the cursor's visibility is still updated.
void ItemUsePromptScreen::FillRow(eng::GameObject* row, std::int32_t index) {
    if (owned::RecordRowView* rowView = PromptRowViewOf(row);
        rowView != nullptr && index >= 0 && static_cast<std::size_t>(index) < entries().size()) {
        const ItemRowRecord& record = entries()[static_cast<std::size_t>(index)];
        // Reset comes first, so that nothing from the record the row showed before is left under
        // the new one.
        rowView->ResetView();
        rowView->SetRecord(record, true);
        rowView->SetSelected(record.selected, false);
        // The click hands back an item id rather than a row index, and OnRowClicked searches the
        // entries for this masterId.
        rowView->SetValue(record.masterId);
        const eng::Ref<ItemUsePromptScreen> self(this);
        rowView->click.onClick = [self](std::int32_t itemId) {
            if (self)
                self->OnRowClicked(itemId);
        };
    }
    if (MenuCursor* cursor = entryCursor.get(); eng::Alive(cursor)) {
        RecyclingListView* list = ItemList();
        // The cursor shows only while the row it stands on is built; once that row is scrolled out
        // of the list it has nothing to point at.
        cursor->SetGraphicActive(eng::Alive(list) && list->GetRowById(cursor->Index()) != nullptr);
    }
}

// A click on the row under the cursor decides, and a click on another row only moves the cursor
// there, so choosing with the pointer can take two clicks.
void ItemUsePromptScreen::OnRowClicked(std::int32_t itemId) {
    const auto& rows = entries();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [itemId](const ItemRowRecord& row) { return row.masterId == itemId; });
    // If two entries share an id, the first one is taken. An id that is no longer in the list
    // falls back to row 0.
    const std::int32_t index = found != rows.end() ? static_cast<std::int32_t>(found - rows.begin()) : 0;
    MenuCursor* cursor = entryCursor.get();
    if (eng::Alive(cursor) && index == cursor->Index()) {
        if (decideAction_)
            decideAction_(index);
        return;
    }
    PlaySe(kMoveSound);
    if (eng::Alive(cursor))
        cursor->SetIndex(index);
    SelectItem(index, 0);
}

// ---- the member row ----

std::int32_t ItemUsePromptScreen::ActiveMemberRows() const {
    if (!eng::Alive(view.get()))
        return 0;
    return static_cast<std::int32_t>(
        std::count_if(view->memberRows.begin(), view->memberRows.end(),
                      [](const auto& row) { return PromptIsActiveRow(row.get()); }));
}

// Finds the nearest filled slot in the direction of travel, starting with index itself and
// wrapping once. With slots 0 and 2 of 3 filled, index 1 gives 2 going forward and 0 going back.
// With no filled slot the index comes back unchanged.
std::int32_t ItemUsePromptScreen::SkipToMember(std::int32_t index, std::int32_t activeRows,
                                               const std::vector<bool>& present, bool forward) {
    const auto has = [&present](std::int32_t slot) {
        // Slots past the party's end count as empty, so more rows than party entries do no harm to
        // the search.
        return slot >= 0 && static_cast<std::size_t>(slot) < present.size() &&
               present[static_cast<std::size_t>(slot)];
    };
    if (forward) {
        for (std::int32_t s = index; s < activeRows; ++s)
            if (has(s))
                return s;
        for (std::int32_t s = 0; s < activeRows; ++s)
            if (has(s))
                return s;
        return index;
    }
    for (std::int32_t s = index; s >= 0; --s)
        if (has(s))
            return s;
    for (std::int32_t s = activeRows - 1; s >= 0; --s)
        if (has(s))
            return s;
    return index;
}

void ItemUsePromptScreen::MoveMember(std::int32_t activeRows) {
    MenuCursor* cursor = memberCursor.get();
    if (!eng::Alive(cursor))
        return;
    const bool fresh = repeatTimer_.shrink() == 0.0f;
    bool forward;
    if (PromptHeld(InputAction::Left)) {
        cursor->Prev(nullptr, activeRows, fresh);
        forward = false;
    } else if (PromptHeld(InputAction::Right)) {
        cursor->Next(nullptr, activeRows, fresh);
        forward = true;
    } else {
        return;
    }
    std::vector<bool> present;
    for (const auto& member : GetPartyMembers())
        present.push_back(member != nullptr);
    // The cursor has already moved one slot and may stand on an empty one; the search carries on
    // the same way, so it does not bounce back to the member it left.
    const std::int32_t to = SkipToMember(cursor->Index(), activeRows, present, forward);
    cursor->SetIndex(to);
    SelectMember(to);
    PlaySe(kMoveSound);
}

void ItemUsePromptScreen::SelectMember(std::int32_t index) {
    ItemUsePromptView* parts = view.get();
    if (!eng::Alive(parts) || parts->memberRows.empty())
        return;
    if (index < 0 || static_cast<std::size_t>(index) >= parts->memberRows.size())
        return;
    MemberNameRow* row = parts->memberRows[static_cast<std::size_t>(index)].get();
    // An index without an active row changes nothing: cursor, highlight and detail stay together
    // on the previous member.
    if (!PromptIsActiveRow(row))
        return;
    FollowWithCursor(row->cursorAnchor.get(), nullptr, memberCursor.get());
    HighlightMember(index, parts->memberRows);
    ShowMemberDetail(index);
}

void ItemUsePromptScreen::HighlightMember(std::int32_t index,
                                          const std::vector<eng::Ref<MemberNameRow>>& rows) {
    // Every highlight is cleared before one is set, so at most one row is lit. An index out of
    // range leaves none lit.
    for (const auto& ref : rows)
        if (MemberNameRow* row = ref.get(); eng::Alive(row))
            row->SetHighlighted(false);
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return;
    if (MemberNameRow* row = rows[static_cast<std::size_t>(index)].get(); eng::Alive(row))
        row->SetHighlighted(true);
}

void ItemUsePromptScreen::OnMemberClicked(std::int32_t index) {
    PlaySe(kMoveSound);
    MenuCursor* cursor = memberCursor.get();
    // Works like a click in the item list: another row is selected first, and the selected row is
    // decided. Without a cursor the click decides at once.
    if (eng::Alive(cursor) && cursor->Index() != index) {
        cursor->SetIndex(index);
        SelectMember(index);
    } else if (decideAction_) {
        decideAction_(index);
    }
}

// ---- the member side's panels ----

void ItemUsePromptScreen::ShowItemPanel() {
    ItemUsePromptView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    // With no current entry an empty record is shown instead, so both labels are still rewritten.
    const ItemRowRecord chosen = currentEntry().value_or(ItemRowRecord{});
    if (eng::Alive(parts->itemStatus.get()))
        TextMarkup::SetTextStripped(parts->itemStatus.get(), GetEntryCaption(chosen), false);
    if (eng::Alive(parts->itemName.get()))
        TextMarkup::SetTextStripped(parts->itemName.get(), chosen.name, false);
}

// Row i belongs to party slot i, and the cursor, the click index and the highlight all count on
// that match. Rows beyond the party's size are not touched.
void ItemUsePromptScreen::FillMemberRows() {
    ItemUsePromptView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    const auto party = GetPartyMembers();
    const eng::Ref<ItemUsePromptScreen> self(this);
    for (std::size_t i = 0; i < party.size() && i < parts->memberRows.size(); ++i) {
        MemberNameRow* row = parts->memberRows[i].get();
        if (!eng::Alive(row))
            continue;
        row->Reset();
        // Activated before the test for an empty slot, so an empty slot keeps a blank row and the
        // rows after it keep their index. Cursor moves then pass over it.
        UiExtensions::SetObjectActive(row->gameObject(), true);
        if (party[i] == nullptr)
            continue;
        row->clickIndex = static_cast<std::int32_t>(i);
        row->SetClickHandler([self](std::int32_t index) {
            if (self)
                self->OnMemberClicked(index);
        });
        UiExtensions::SetTextSafe(row->nameLabel.get(), party[i]->GetName());
        if (eng::Alive(row->conditions.get()))
            row->conditions->Show(*party[i], false);
    }
}

void ItemUsePromptScreen::ShowItemPicture() {
    ItemUsePromptView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    const ItemRowRecord chosen = currentEntry().value_or(ItemRowRecord{});
    // The builder gets null, not an empty record, when nothing was chosen. The pointer refers to
    // the local copy, so it is valid only during this call.
    const EntryView shown = BuildEntryView(currentEntry().has_value() ? &chosen : nullptr);
    if (shown.picture != nullptr) {
        ShowScaledPicture(parts->itemPicture.get(), shown.picture, kPictureScale);
        UiExtensions::SetTextSafe(parts->itemPictureName.get(), shown.caption);
    }
    // Most of the work is in the first picture; an entry without a second one hides that image, so
    // a picture from an earlier item does not stay on show.
    if (shown.secondPicture != nullptr)
        ShowScaledPicture(parts->itemSecondPicture.get(), shown.secondPicture, kPictureScale);
    else
        UiExtensions::SetSpriteOrHide(parts->itemSecondPicture.get(), nullptr);
}

void ItemUsePromptScreen::ShowVariantBanner() {
    if (ItemUsePromptView* parts = view.get(); eng::Alive(parts))
        ShowVariantBackdrop(parts->backdropImage.get());
}

void ItemUsePromptScreen::ShowLanguageImage() {
    if (ItemUsePromptView* parts = view.get(); eng::Alive(parts))
        ShowLanguagePicture(parts->languageImages);
}

// Takes the name and picture from the row's own widgets instead of the party, so the detail shows
// what the row shows and the row has to be filled first.
void ItemUsePromptScreen::ShowMemberDetail(std::int32_t index) {
    ItemUsePromptView* parts = view.get();
    if (!eng::Alive(parts) || index < 0 || static_cast<std::size_t>(index) >= parts->memberRows.size())
        return;
    MemberNameRow* row = parts->memberRows[static_cast<std::size_t>(index)].get();
    const eng::Text* name = eng::Alive(row) ? row->nameLabel.get() : nullptr;
    UiExtensions::SetTextSafe(parts->memberDetailName.get(), eng::Alive(name) ? name->text() : std::string());
    const ConditionDisplay* conditions = eng::Alive(row) ? row->conditions.get() : nullptr;
    const SpriteAnimationRow* animation = eng::Alive(conditions) ? conditions->GetRow() : nullptr;
    const ImageSlot* slot = eng::Alive(animation) ? animation->image.get() : nullptr;
    // Each link from the row to its condition sprite may be missing. The image is then left as it
    // is, while the name above is always rewritten, empty if need be.
    if (eng::Sprite* sprite = eng::Alive(slot) ? slot->GetSprite() : nullptr; sprite != nullptr)
        UiExtensions::SetSpriteSafe(parts->memberDetailImage.get(), sprite);
}

// ---- key guides ----

void ItemUsePromptScreen::ShowItemGuide(bool withDescription) {
    ItemUsePromptView* parts = view.get();
    if (!eng::Alive(parts) || !eng::Alive(parts->itemGuide.get()))
        return;
    std::vector<MessageRequest> requests;
    // The caption toggle is listed first and only for a row with detail text, so the guide is
    // written again at each selection.
    if (withDescription)
        requests.push_back(PromptGuide(MessageKeys::GuideCaptionToggle, false, {4}));
    requests.push_back(PromptGuide(MessageKeys::GuideSwitchPage, false, {13, 14}));
    requests.push_back(PromptGuide(MessageKeys::GuideSelect, true, {5, 6, 7, 8}));
    requests.push_back(PromptGuide(MessageKeys::GuideDecide, false, {1}));
    requests.push_back(PromptGuide(MessageKeys::Back, false, {2}));
    parts->itemGuide->SetEntries(std::move(requests));
}

void ItemUsePromptScreen::ShowConfirmGuide() {
    ItemUsePromptView* parts = view.get();
    if (!eng::Alive(parts) || !eng::Alive(parts->itemGuide.get()))
        return;
    // Names only slots 7 and 8 for selecting, where the list's guide names 5 to 8, and has no page
    // entry, as the popup offers just two options.
    parts->itemGuide->SetEntries({PromptGuide(MessageKeys::GuideSelect, false, {7, 8}),
                                  PromptGuide(MessageKeys::GuideDecide, false, {1}),
                                  PromptGuide(MessageKeys::Back, false, {2})});
}

void ItemUsePromptScreen::ShowMemberGuide() {
    ItemUsePromptView* parts = view.get();
    if (!eng::Alive(parts) || !eng::Alive(parts->memberGuide.get()))
        return;
    // Written to the member side's own guide, so the item guide's entries stay as they were. It
    // has no back entry because state 6 reads no cancel.
    parts->memberGuide->SetEntries({PromptGuide(MessageKeys::GuideSelect, false, {7, 8}),
                                    PromptGuide(MessageKeys::GuideDecide, false, {1})});
}

}  // namespace game

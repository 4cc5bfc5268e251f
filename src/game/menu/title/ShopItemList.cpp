/*
 * Runs a shop's scrolling list of articles and, beside it, the party members an article is
 * previewed on. Initialize prepares the rows and the cursor; ShowBuyList or ShowSellList then
 * fills the rows from the first slot and hides the rest, and UpdateInput or a click moves the
 * cursor. Cursor moves lead to RefreshSelection, which updates description, preview, scroll
 * position and highlight together. A row's slot in itemRows_, its click index and the cursor index
 * are the same number, and the code relies on that throughout. Decide, cancel and description
 * changes leave through the callbacks.
 */
#include "game/menu/title/ShopItemList.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/UiExtensions.h"
#include "game/core/common/LerpTween.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordHolder.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/EquipmentRules.h"
#include "game/menu/title/EquipPreviewRow.h"
#include "game/menu/title/ShopItemRow.h"
#include "game/menu/title/ShopItemRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/GearPreview.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/ShopRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/ScrollViewBase.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game::title {

namespace {
// Items of these kinds carry a parameter text worth toggling to.
constexpr std::int32_t kGearKindFirst = 2;
constexpr std::int32_t kGearKindLast = 3;

bool ListPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool ListHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
bool ShopRowShown(const ShopItemRow* row) {
    return eng::Alive(row) && row->isActiveAndEnabled();
}
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
// The item the row's id stands for (kinds 1 to 3), to describe it; null for anything else.
std::shared_ptr<OwnedItem> ItemOfId(std::int32_t id) {
    if (!MasterData::HasInstance())
        return nullptr;
    const ContentRecord* record = MasterData::Instance()->Get<ContentRecord>(id);
    return record != nullptr ? PartyRules::CreateOwnedItem(record, 0) : nullptr;
}
// A prefab of the row group by its key; NullReferenceException naming it when it is not loaded.
const eng::GameObject* RowGroupPrefab(const std::string& key) {
    // The key is first turned into an asset name. A missing loader and an empty name both end in
    // the same exception as an unloaded prefab, so callers can use the result unchecked.
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(ShopItemList::kRowGroup, key);
    const eng::GameObject* prefab =
        AssetLoader::HasInstance() && !name.empty()
            ? AssetLoader::Instance()->GetByName<eng::GameObject>(ShopItemList::kRowGroup, name)
            : nullptr;
    if (prefab == nullptr)
        throw eng::NullReferenceException(std::string("ShopItemList: the prefab ") + ShopItemList::kRowGroup +
                                          "/" + key + " is not loaded");
    return prefab;
}
// Article kinds the member preview compares, and the item effect that grants an ability article.
constexpr std::int32_t kPreviewItemKind = 1;
constexpr std::int32_t kPreviewWeaponKind = 2;
constexpr std::int32_t kPreviewArmourKind = 3;
constexpr std::int32_t kPreviewAbilityKind = 4;
bool MemberRowShown(const EquipPreviewRow* row) {
    return eng::Alive(row) && row->isActiveAndEnabled();
}
// Gives null both for a missing component and for one whose transform is not a RectTransform, so
// one test covers both.
eng::RectTransform* ShopRectOf(eng::Component* component) {
    return component != nullptr ? dynamic_cast<eng::RectTransform*>(component->transform()) : nullptr;
}
}  // namespace

ShopItemList::ShopItemList() {
    repeatTimer_.Reset();
}

void ShopItemList::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// A coroutine that makes one row per frame, spreading the cost of instantiation. The kind is
// stored first because AddRow picks its prefab by it, and the cursor comes last, so until this has
// run to its end the methods that need a cursor do nothing or act as if it were at index 0.
eng::Routine ShopItemList::Initialize(std::int32_t layoutKind) {
    layoutKind_ = layoutKind;
    for (std::int32_t made = 0; made < kPreparedRows; ++made) {
        // Prepared rows wait hidden; the show methods fill and activate them, and call AddRow only
        // when a list is longer than this stock.
        if (ShopItemRow* row = AddRow())
            row->gameObject()->SetActive(false);
        co_yield nullptr;
    }
    // Kind 1 gets no member rows, which leaves memberRows_ empty and makes ShowPreview return
    // early. For other kinds this is the sole place member rows are made, so their number caps
    // what ShowMembers can display.
    if (layoutKind_ != kPreviewItemKind && memberPanelParent) {
        eng::GameObject* panel = LoadMemberPanel();
        for (std::int32_t made = 0; made < kPreparedMemberRows; ++made) {
            EquipPreviewRow* row = CreateMemberRow(panel->transform(), layoutKind_);
            row->Reset();
            memberRows_.emplace_back(row);
            co_yield nullptr;
        }
    }
    cursor_ = MenuCursor::Create(cursorParent.get(), false);
    if (MenuCursor* pointer = cursor_.get())
        UiExtensions::SetObjectActive(pointer->gameObject(), false);
    BindRowClicks();
}

// The kind's prefix plus a fixed suffix names the prefab, so each kind can have its own row
// layout. Failure throws rather than returning null, which is why AddRow uses the row without a
// test.
ShopItemRow* ShopItemList::CreateItemRow(eng::Transform* parent, std::int32_t layoutKind) {
    const std::string key = ShopRules::GetCategoryAssetPrefix(layoutKind) + kItemRowSuffix;
    eng::GameObject* made = eng::PrefabCatalog::Instantiate(RowGroupPrefab(key), parent);
    ShopItemRow* row = made != nullptr ? made->GetComponent<ShopItemRow>() : nullptr;
    if (row == nullptr)
        throw eng::NullReferenceException("ShopItemList: the row prefab " + key + " has no shop row");
    if (ShopItemRowView* parts = row->view.get())
        parts->ResetAndShow();
    return row;
}

EquipPreviewRow* ShopItemList::CreateMemberRow(eng::Transform* parent, std::int32_t layoutKind) {
    const std::string key = ShopRules::GetCategoryAssetPrefix(layoutKind) + kMemberRowSuffix;
    eng::GameObject* made = eng::PrefabCatalog::Instantiate(RowGroupPrefab(key), parent);
    EquipPreviewRow* row = made != nullptr ? made->GetComponent<EquipPreviewRow>() : nullptr;
    if (row == nullptr)
        throw eng::NullReferenceException("ShopItemList: the member row prefab " + key +
                                          " has no member row");
    return row;
}

eng::GameObject* ShopItemList::LoadMemberPanel() {
    memberPanel_ = eng::PrefabCatalog::Instantiate(RowGroupPrefab(kMemberPanelKey), memberPanelParent.get());
    eng::GameObject* panel = memberPanel_.get();
    if (panel == nullptr)
        throw eng::NullReferenceException(std::string("ShopItemList: the member panel ") + kMemberPanelKey +
                                          " was not made");
    return panel;
}

bool ShopItemList::FormationMemberList() const {
    return items::EquipmentRules::UsesMemberOrder();
}

// Expects party members at the front of the list when the formation order is on, since the divider
// is placed by their count alone. Characters beyond the available rows are left out.
void ShopItemList::ShowMembers(const std::vector<std::shared_ptr<OwnedCharacter>>& characters) {
    for (const auto& ref : memberRows_)
        if (EquipPreviewRow* row = ref.get()) {
            // Width and member part are restored on every row because an earlier call may have
            // turned any of them into the divider.
            row->gameObject()->SetActive(false);
            row->FitWidth(true);
            row->ShowMemberPart(true);
        }
    const auto party = UserDataManager::Instance().GetPartyCharacters();
    // Counts the listed characters whose id is in the current party; null entries on either side
    // are ignored.
    const auto partyCount =
        static_cast<std::int32_t>(std::count_if(characters.begin(), characters.end(), [&](const auto& c) {
            return c != nullptr && std::any_of(party.begin(), party.end(), [&](const auto& p) {
                       return p != nullptr && p->GetId() == c->GetId();
                   });
        }));
    const bool formation = FormationMemberList();
    const auto listed = static_cast<std::int32_t>(characters.size());
    const auto rows = static_cast<std::int32_t>(memberRows_.size());
    std::int32_t next = 0;
    // Two indices run here: i over the rows and next over the characters, as the divider uses up a
    // row but no character. With 5 characters, 3 of them in the party, and 8 rows, rows 0 to 2
    // take the party, row 3 becomes the divider, rows 4 and 5 take characters 3 and 4, and rows 6
    // and 7 stay hidden.
    for (std::int32_t i = 0; i < rows; ++i) {
        if (next >= listed)
            continue;
        EquipPreviewRow* row = memberRows_[static_cast<std::size_t>(i)].get();
        row->SetCharacter(characters[static_cast<std::size_t>(next)]);
        row->gameObject()->SetActive(true);
        // The divider goes right after the last party member, and only if someone follows and a
        // row is left for it.
        if (formation && i == partyCount - 1 && partyCount < listed && i + 1 < rows) {
            ++i;
            EquipPreviewRow* divider = memberRows_[static_cast<std::size_t>(i)].get();
            divider->FitWidth(false);
            divider->ShowMemberPart(false);
            divider->gameObject()->SetActive(true);
        }
        ++next;
    }
    // The rows have only just been activated, so their positions are read a frame later. The count
    // is captured by value because this call has returned by then.
    if (formation && partyCount >= 1)
        StartCoroutine(InvokeNextFrame([this, partyCount] { FitFrame(partyCount); }));
    else if (eng::RectTransform* marker = partyMarker.get())
        UiExtensions::SetObjectActive(marker->gameObject(), false);
}

void ShopItemList::FitFrame(std::int32_t partyCount) {
    eng::RectTransform* marker = partyMarker.get();
    // A count past the rows there are (a shop type without a member panel has none) has no row to span to.
    if (marker == nullptr || partyCount < 1 || static_cast<std::size_t>(partyCount) > memberRows_.size())
        return;
    UiExtensions::SetObjectActive(marker->gameObject(), true);
    eng::RectTransform* last = ShopRectOf(memberRows_[static_cast<std::size_t>(partyCount - 1)].get());
    eng::RectTransform* first = ShopRectOf(memberRows_.front().get());
    if (last == nullptr || first == nullptr)
        return;
    const float halfWidth = last->sizeDelta().x * 0.5f;
    const float left = marker->anchoredPosition().x;
    // Takes a row's local position as its centre and insets the marker equally at both ends. With
    // rows 100 wide centred at 50, 150 and 250 and the marker's left at 10, the first part is 250
    // + 50 - 10 = 290 and the second is 0 - 10 = -10, giving 280: the full 300 less 10 on each
    // side.
    const float width = (last->localPosition().x + halfWidth - left) +
                        (std::abs(first->localPosition().x - halfWidth) - left);
    marker->set_sizeDelta({width, marker->sizeDelta().y});
}

void ShopItemList::ShowPreview(std::int32_t itemId) {
    if (itemId == 0 || memberRows_.empty() || !MasterData::HasInstance())
        return;
    // With no member row on display there is nothing to compare, so the record lookup is skipped.
    if (std::none_of(memberRows_.begin(), memberRows_.end(),
                     [](const auto& ref) { return MemberRowShown(ref.get()); }))
        return;
    const MasterData& data = *MasterData::Instance();
    const ContentRecord* record = GearPreview::ShownRecord(itemId);
    if (record == nullptr)
        return;
    const std::int32_t kind = record->GetContentKind();
    // Hidden member rows are updated too once at least one is showing. The kind decides which
    // table the target id belongs to, so an id must not be looked up in another kind's table;
    // kinds without a comparison put the rows in their neutral state.
    for (const auto& ref : memberRows_) {
        EquipPreviewRow* row = ref.get();
        if (row == nullptr)
            continue;
        if (kind == kPreviewWeaponKind)
            row->PreviewKind2(itemId, data.Get<EquipmentRecord>(record->GetTargetId()));
        else if (kind == kPreviewArmourKind)
            row->PreviewKind3(itemId, data.Get<Table11Record>(record->GetTargetId()));
        else if (kind == kPreviewAbilityKind)
            row->PreviewKind4(itemId, data.Get<AbilityRecord>(record->GetTargetId()));
        else
            row->ShowNeutral();
    }
}

// Touches only the rows on display; hidden ones keep their state until they are next filled.
void ShopItemList::ClearPreview() {
    for (const auto& ref : memberRows_)
        if (MemberRowShown(ref.get()))
            ref->ShowCleared();
    for (const auto& ref : itemRows_)
        if (ShopRowShown(ref.get()))
            ref->Enable(true);
}

void ShopItemList::SlideInMembers(std::function<void()> callback) {
    for (const auto& ref : memberRows_)
        if (EquipPreviewRow* row = ref.get())
            row->StartWalk();
    // The rows start walking even if the slide cannot run. Without the mover or either anchor no
    // slide starts, and the callback is dropped uncalled.
    eng::Transform* mover = memberMover.get();
    if (mover == nullptr || !memberFromAnchor || !memberToAnchor)
        return;
    StartCoroutine(SlideIn(mover, memberFromAnchor->localPosition(), memberToAnchor->localPosition(),
                           std::move(callback)));
}

// Appends to the end, so the new row's slot equals the old row count; the show methods depend on
// this when they run past the stock. The click index is left for them to set. Without a scroll
// view that has a content, the row goes under this object's own transform.
ShopItemRow* ShopItemList::AddRow() {
    ScrollViewBase* view = scrollView.get();
    eng::Transform* content = transform();
    if (view != nullptr && view->scrollRect && view->scrollRect->content)
        content = view->scrollRect->content.get();
    ShopItemRow* row = CreateItemRow(content, layoutKind_);
    row->click.onClick = [this, row] { OnRowClicked(row); };
    itemRows_.emplace_back(row);
    return row;
}

// Out-of-range indices give null, so callers can pass the cursor index straight in, even when no
// rows exist.
ShopItemRow* ShopItemList::RowAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= itemRows_.size())
        return nullptr;
    return itemRows_[static_cast<std::size_t>(index)].get();
}

std::int32_t ShopItemList::CursorIndex() const {
    const MenuCursor* pointer = cursor_.get();
    return pointer != nullptr ? pointer->Index() : 0;
}

// The lists fill slots from 0 without gaps, so this count also bounds the cursor's range in
// StepCursor.
std::int32_t ShopItemList::ShownRowCount() const {
    return static_cast<std::int32_t>(std::count_if(itemRows_.begin(), itemRows_.end(),
                                                   [](const auto& ref) { return ShopRowShown(ref.get()); }));
}

// Hidden rows keep their last article id. ShowSellList uses that to recognise an article that has
// just sold out, so clearing the ids here would break its cursor handling.
void ShopItemList::HideRows() {
    for (const auto& ref : itemRows_)
        if (ShopItemRow* row = ref.get())
            row->gameObject()->SetActive(false);
}

void ShopItemList::ShowBuyList(const std::vector<RecordHolder>& entries, std::int32_t money, bool keepCursor,
                               std::int32_t selectedId) {
    HideRows();
    const auto owned = UserDataManager::Instance().GetItemsA();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RecordHolder& entry = entries[i];
        // An article the player does not own has no match and is shown with counts of 0, while
        // CanBuy receives null for it.
        const auto found = std::find_if(owned.begin(), owned.end(), [&](const auto& item) {
            return item && item->GetId() == entry.GetRecordId();
        });
        const OwnedItem* item = found != owned.end() ? found->get() : nullptr;
        // When i reaches the row count, AddRow appends exactly at slot i, keeping slot and click
        // index equal.
        ShopItemRow* row = i < itemRows_.size() ? itemRows_[i].get() : AddRow();
        row->SetShopRecord(entry, item != nullptr ? item->GetCount() : 0,
                           item != nullptr ? item->CountIdListEntries() : 0,
                           ShopRules::CanBuy(money, entry, item));
        row->click.index = static_cast<std::int32_t>(i);
        row->gameObject()->SetActive(true);
    }
    MenuCursor* pointer = cursor_.get();
    // An empty offer shows no cursor: a decide on it would pass the id of a hidden row.
    if (!keepCursor || entries.empty() || pointer == nullptr) {
        if (pointer != nullptr)
            UiExtensions::SetObjectActive(pointer->gameObject(), false);
        HighlightSelection(false);
        UpdateArrows();
        return;
    }
    // Hidden rows still carry old ids, so only shown rows are compared. If the wanted id is not on
    // offer, the cursor goes to the first row.
    std::int32_t target = 0;
    for (std::size_t i = 0; i < itemRows_.size(); ++i)
        if (ShopRowShown(itemRows_[i].get()) && itemRows_[i]->id() == selectedId) {
            target = static_cast<std::int32_t>(i);
            break;
        }
    // The index must be set before RefreshSelection, which reads the selected row through it.
    pointer->SetIndex(target);
    UiExtensions::SetObjectActive(pointer->gameObject(), true);
    RefreshSelection(0);
}

void ShopItemList::ShowSellList(const std::vector<std::shared_ptr<OwnedItem>>& items, bool keepCursor,
                                std::int32_t selectedId) {
    HideRows();
    MenuCursor* pointer = cursor_.get();
    if (items.empty()) {
        if (pointer != nullptr)
            UiExtensions::SetObjectActive(pointer->gameObject(), false);
        UpdateArrows();
        leftByCancel_ = false;
        return;
    }
    // Null items are skipped without using a slot, so the shown rows stay contiguous.
    std::size_t shown = 0;
    for (const auto& item : items) {
        if (!item)
            continue;
        ShopItemRow* row = shown < itemRows_.size() ? itemRows_[shown].get() : AddRow();
        row->click.index = static_cast<std::int32_t>(shown);
        row->SetOwnedItem(*item, ShopRules::CanSell(*item));
        row->gameObject()->SetActive(true);
        ++shown;
    }
    if (keepCursor && pointer != nullptr) {
        // Searches hidden rows as well, on purpose. With three articles and the cursor on index 2,
        // selling out the third leaves its id in the hidden slot 2, so the cursor steps back to 1.
        // Selling out the second instead refills slot 1 with the third article; the old id is
        // found nowhere and the cursor stays at 1, on the article that moved up.
        const auto found = std::find_if(itemRows_.begin(), itemRows_.end(),
                                        [&](const auto& ref) { return ref && ref->id() == selectedId; });
        if (found != itemRows_.end()) {
            // The sold-out article's row is gone: on the list's final row the cursor steps up to stay on one.
            if (!ShopRowShown(found->get()) && pointer->Index() > 0 && !leftByCancel_)
                pointer->SetIndex(pointer->Index() - 1);
        } else if (leftByCancel_) {
            pointer->SetIndex(0);
        }
        UiExtensions::SetObjectActive(pointer->gameObject(), true);
        RefreshSelection(0);
    } else {
        if (pointer != nullptr)
            UiExtensions::SetObjectActive(pointer->gameObject(), false);
        HighlightSelection(false);
        UpdateArrows();
    }
    // The cancel mark counts for one refill only; left set, it would suppress the step back after
    // a later sale.
    leftByCancel_ = false;
}

void ShopItemList::BindRowClicks() {
    for (const auto& ref : itemRows_)
        if (ShopItemRow* row = ref.get())
            row->click.onClick = [this, row] { OnRowClicked(row); };
}

// Reaches the rows that exist now; a row AddRow makes afterwards does not receive this value.
void ShopItemList::SetRowsInputValue(std::int32_t value) {
    for (const auto& ref : itemRows_)
        if (ShopItemRow* row = ref.get())
            row->click.accepts = value;
}

// Brings everything that depends on the cursor in line with it, so it has to follow each index
// change. A scrollSide of 0 lets FollowCursor find out whether scrolling is needed; 1 or 2 forces
// a direction.
void ShopItemList::RefreshSelection(std::int32_t scrollSide) {
    ShopItemRow* row = RowAt(CursorIndex());
    if (row == nullptr)
        return;
    const std::shared_ptr<OwnedItem> item = ItemOfId(row->id());
    // A parameter text of nothing but whitespace counts as absent, so the description is used even
    // while the parameter text is preferred. The flag passed to onDescribe tells whether there is
    // a second text to switch to.
    const bool hasParameter = item != nullptr && !IsBlank(item->GetParameterText());
    if (onDescribe) {
        if (preferParameterText_ && hasParameter)
            onDescribe(item->GetParameterText(), true);
        else if (item == nullptr)
            onDescribe(row->description(), hasParameter);
        else
            onDescribe(item->GetDescription(), hasParameter);
    }
    ShowPreview(row->id());
    FollowCursor(true, scrollSide);
    // A disabled row takes the cursor but no highlight; passing false still clears the previously
    // highlighted row.
    HighlightSelection(row->enabled());
}

// Returns to the first row. The list scrolls along only if the cursor is to be shown; otherwise
// the scroll position is left alone.
void ShopItemList::ResetCursor(bool show) {
    MenuCursor* pointer = cursor_.get();
    if (pointer == nullptr)
        return;
    pointer->SetIndex(0);
    FollowCursor(show, 0);
    HighlightSelection(show);
    UiExtensions::SetObjectActive(pointer->gameObject(), show);
}

void ShopItemList::FollowCursor(bool scroll, std::int32_t side) {
    MenuCursor* pointer = cursor_.get();
    ShopItemRow* row = RowAt(CursorIndex());
    if (pointer == nullptr || row == nullptr)
        return;
    pointer->Follow(row->CursorAnchor());
    ScrollViewBase* view = scrollView.get();
    if (scroll && view != nullptr && view->scrollRect) {
        // Side 0 asks the view which side the row lies out of; if the answer is neither 1 nor 2,
        // nothing scrolls.
        if (side == 0)
            side = view->GetOutOfViewSide(row->gameObject());
        if (side == 1)
            view->ScrollToRow(row->gameObject(), false);
        else if (side == 2)
            view->ScrollToRow(row->gameObject(), true);
    }
    // Comes after the scrolling because the arrows depend on the new scroll position.
    UpdateArrows();
}

// Clears every row, hidden ones included, before lighting one, so no highlight survives from an
// earlier cursor position or list.
void ShopItemList::HighlightSelection(bool on) {
    for (const auto& ref : itemRows_)
        if (ShopItemRow* row = ref.get())
            row->SetHighlighted(false);
    if (ShopItemRow* row = RowAt(CursorIndex()); on && row != nullptr)
        row->SetHighlighted(true);
}

// Parking moves the cursor to the row's parked anchor and shows it; unparking puts it back on the
// normal anchor but hides it. The index does not change, so the selection is kept.
void ShopItemList::ParkCursor(bool parked) {
    MenuCursor* pointer = cursor_.get();
    ShopItemRow* row = RowAt(CursorIndex());
    if (pointer == nullptr || row == nullptr)
        return;
    pointer->Follow(parked ? row->ParkedAnchor() : row->CursorAnchor());
    UiExtensions::SetObjectActive(pointer->gameObject(), parked);
}

void ShopItemList::UpdateArrows() {
    ScrollViewBase* view = scrollView.get();
    if (view == nullptr || !view->scrollRect || !view->IsContentLargerThanViewport()) {
        // Dropping the marks along with the arrows lets their animations play again when the
        // content next outgrows the viewport.
        upperArrowPlayed_ = false;
        lowerArrowPlayed_ = false;
        UiExtensions::SetObjectActive(upperArrow.get(), false);
        UiExtensions::SetObjectActive(lowerArrow.get(), false);
        return;
    }
    // 1 is the top: at the bottom only the upper arrow says more rows lie above.
    const float position = view->scrollRect->verticalNormalizedPosition();
    // At 0.5 both arrows show, at 1 only the lower and at 0 only the upper. The comparisons
    // include values beyond the ends, so an overscrolled list counts as being at its end.
    const bool atBottom = position <= 0.0f;
    const bool atTop = position >= 1.0f;
    UiExtensions::SetObjectActive(upperArrow.get(), !atTop);
    UiExtensions::SetObjectActive(lowerArrow.get(), !atBottom);
    if (!atTop)
        PlayUpperArrow();
    else
        upperArrowPlayed_ = false;
    if (!atBottom)
        PlayLowerArrow();
    else
        lowerArrowPlayed_ = false;
}

// UpdateArrows runs at every cursor move, so the mark limits the trigger to once per appearance of
// the arrow instead of restarting its animation each time.
void ShopItemList::PlayUpperArrow() {
    if (upperArrowPlayed_)
        return;
    if (eng::Animator* animator = upperArrowAnimator.get())
        animator->SetTrigger(kUpperTrigger);
    upperArrowPlayed_ = true;
}

void ShopItemList::PlayLowerArrow() {
    if (lowerArrowPlayed_)
        return;
    if (eng::Animator* animator = lowerArrowAnimator.get())
        animator->SetTrigger(kLowerTrigger);
    lowerArrowPlayed_ = true;
}

// Makes the next UpdateArrows trigger the animation again for arrows that are already showing.
void ShopItemList::ResetArrowTriggers() {
    upperArrowPlayed_ = false;
    lowerArrowPlayed_ = false;
}

void ShopItemList::Cancel() {
    // Set before the callback runs, so that a sell list refilled from within it already sees the
    // mark.
    leftByCancel_ = true;
    if (onCancel)
        onCancel();
    PlaySe(kCancelSound);
}

// Has three modes: wheelOnly does nothing but scroll, an inactive list answers only to cancel and
// skips the wheel, and an active one takes everything. If several buttons are pressed in one
// frame, decide goes before cancel and cancel before the text toggle.
void ShopItemList::UpdateInput(bool wheelOnly) {
    if (!wheelOnly) {
        if (!active) {
            if (ListPressed(InputAction::Cancel))
                Cancel();
            return;
        }
        const bool pressed = ListPressed(InputAction::Up) || ListPressed(InputAction::Down) ||
                             ListPressed(InputAction::PageUp) || ListPressed(InputAction::PageDown);
        repeatTimer_.TickMenu(pressed, [this] { StepCursor(); });
        // An empty list shows no cursor and takes no decide.
        const bool hasRows = ShownRowCount() > 0;
        if (ListPressed(InputAction::Decide)) {
            if (hasRows && onDecide) {
                const ShopItemRow* row = RowAt(CursorIndex());
                // Id 0 is reported when the cursor's index has no row.
                onDecide(row != nullptr ? row->id() : 0);
            }
        } else if (ListPressed(InputAction::Cancel)) {
            Cancel();
        } else if (ListPressed(InputAction::Option2) && hasRows) {
            ToggleText();
        }
    }
    ScrollViewBase* view = scrollView.get();
    WheelScroller::ScrollByWheelVertical(view != nullptr ? view->scrollRect.get() : nullptr, 0.0f);
}

void ShopItemList::ToggleText() {
    const ShopItemRow* row = RowAt(CursorIndex());
    const std::shared_ptr<OwnedItem> item = row != nullptr ? ItemOfId(row->id()) : nullptr;
    // Other kinds leave the preference untouched and play no sound.
    if (item == nullptr || item->GetKind() < kGearKindFirst || item->GetKind() > kGearKindLast)
        return;
    const bool wasParameter = preferParameterText_;
    // The preference flips even when this item's parameter text is blank, and RefreshSelection
    // then applies it to the rows visited next. Starting from the description, an item with a
    // parameter text switches to it, and one without shows its description again.
    preferParameterText_ = !preferParameterText_;
    if (onToggleText) {
        const std::string& parameter = item->GetParameterText();
        onToggleText(wasParameter || IsBlank(parameter) ? item->GetDescription() : parameter);
    }
    PlaySe(kDecideSound);
}

void ShopItemList::StepCursor() {
    MenuCursor* pointer = cursor_.get();
    const std::int32_t count = ShownRowCount();
    if (pointer == nullptr || count == 0)
        return;
    // Only the first step of a press wraps; held repeats stop at the ends.
    const bool fresh = repeatTimer_.shrink() == 0.0f;
    // A single step lets the view decide whether to scroll, while a page step passes side 1 and so
    // scrolls to the row in any case.
    const auto single = [this](std::int32_t) { RefreshSelection(0); };
    const auto page = [this](std::int32_t) { RefreshSelection(1); };
    // Tests for held rather than pressed, because the timer's repeats arrive without a new press.
    // If several directions are held, the first in this order wins.
    if (ListHeld(InputAction::Up))
        pointer->Prev(single, count, fresh);
    else if (ListHeld(InputAction::Down))
        pointer->Next(single, count, fresh);
    else if (ListHeld(InputAction::PageUp))
        pointer->PageUp(page, count, kPageStep, true, false);
    else if (ListHeld(InputAction::PageDown))
        pointer->PageDown(page, count, kPageStep, true, false);
    else
        return;
    PlaySe(kDecideSound);
}

// The first click on a row selects it and the next one decides. With the cursor on 2, a click on
// row 4 moves it there, and a second click on row 4 reports that row's id.
void ShopItemList::OnRowClicked(ShopItemRow* row) {
    MenuCursor* pointer = cursor_.get();
    if (pointer == nullptr || !eng::Alive(row))
        return;
    if (row->click.index == pointer->Index()) {
        if (onDecide)
            onDecide(row->id());
        return;
    }
    pointer->SetIndex(row->click.index);
    RefreshSelection(0);
    PlaySe(kDecideSound);
}

// The action is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could outlive the caller's object.
eng::Routine ShopItemList::InvokeNextFrame(std::function<void()> action) {
    co_yield nullptr;
    if (action)
        action();
}

eng::Routine ShopItemList::Slide(eng::Transform* target, eng::Vector3 from, eng::Vector3 to, float seconds,
                                 std::function<void()> completion) {
    LerpTween<eng::Vector3> tween;
    tween.curve = eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const eng::Quaternion turn = target->localRotation();
    // Both ends are turned by the target's own local rotation. Unrotated, they stay as given;
    // turned 90 degrees about z, (100, 0, 0) becomes (0, 100, 0).
    tween.Start(turn * from, turn * to, seconds);
    // The position is applied before each wait, so movement begins in the starting frame. The loop
    // waits once more after the last position is set, so the completion runs a frame after the
    // target arrives. The target is held as a plain pointer and must live until then.
    while (tween.playing) {
        tween.Update();
        target->set_localPosition(tween.current);
        co_yield nullptr;
    }
    if (completion)
        completion();
}

}  // namespace game::title

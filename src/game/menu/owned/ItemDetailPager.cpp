/*
 * Turns one item into a set of pages and moves between them. Show copies the item, reads the
 * variant rule, builds the entry pages and puts page 0 on screen; Tick then reads the keys and
 * starts the turn coroutines, which slide the old page out, step the index and slide the new one
 * in. Page numbers count the parameter page first when the rule is on, so an entry page's number
 * is its vector index plus Rule(). Setup comes before Show, since without its help window no
 * description is written.
 */
#include "game/menu/owned/ItemDetailPager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/EquipmentVariantRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/lists/PageIndicator.h"
#include "game/menu/owned/ItemParameterPanel.h"
#include "game/menu/owned/MenuHelpWindow.h"
#include "game/menu/owned/PageSlide.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"

namespace game::owned {

namespace {
bool ItemDetailPagerPressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}
// Blanks and line breaks alone count as no text, so a detail text of one space neither enables the
// toggle key nor replaces the description.
bool HasText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") != std::string::npos;
}
// The inputs by position: cancel, the description toggle, the page turns back and forward.
constexpr int kCancelSlot = 2;
constexpr int kToggleSlot = 4;
constexpr int kBackwardSlot = 9;
constexpr int kForwardSlot = 10;
constexpr const char* kTriggerA = "Open";
constexpr const char* kTriggerB = "OpenBack";

// The owned piece the parameter page shows: the item record and the detail record of its kind with the
// copies owned; none for another kind or a missing record (with a warning for the latter).
std::shared_ptr<OwnedItem> PieceOf(const DetailItem& item) {
    if (item.kind != 2 && item.kind != 3)
        return nullptr;
    const ContentRecord* content = RecordLookup::Find<ContentRecord>(item.id);
    // The record's own kind must agree with the item's, because the kind picks the table in which
    // the target id is looked up. A mismatch ends at the warning like a missing record.
    if (content != nullptr && content->GetContentKind() == item.kind) {
        if (item.kind == 2) {
            if (const auto* equipment = RecordLookup::Find<EquipmentRecord>(content->GetTargetId()))
                return std::make_shared<OwnedItem>(content, equipment, item.count, nullptr);
        } else if (const auto* attachment = RecordLookup::Find<Table11Record>(content->GetTargetId())) {
            return std::make_shared<OwnedItem>(content, attachment, item.count, nullptr);
        }
    }
    eng::Debug::LogWarningFormat("ItemDetailPager: item {} of kind {} lacks its records; no parameters shown",
                                 item.id, item.kind);
    return nullptr;
}
}  // namespace

void ItemDetailPager::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

bool ItemDetailPager::HasParameterPage() {
    return ServiceHub::Instance().GetSideHook<EquipmentVariantRule>().Rules().HasEquipmentParameterPage();
}

// Leaves the view blank until Show: no name, no empty message, no parameter panel. The window is
// kept as a plain pointer, so it has to outlive its use here.
void ItemDetailPager::Setup(MenuHelpWindow* descriptionWindow) {
    window_ = descriptionWindow;
    UiExtensions::SetTextSafe(nameLabel.get(), "");
    UiExtensions::SetObjectActive(emptyPageMessage.get(), false);
    if (emptyPageMessage && MessageTable::HasInstance())
        UiExtensions::SetTextSafe(
            emptyPageMessage->GetComponent<eng::Text>(),
            MessageTable::Instance()->Get(MessageKeys::At(MessageKeys::ItemDetailEmptyPage), true));
    if (indicator)
        indicator->Setup();
    if (parameterPanel) {
        parameterPanel->ResetRows();
        UiExtensions::SetObjectActive(parameterPanel->gameObject(), false);
    }
}

void ItemDetailPager::Show(const DetailItem& item, bool detailed) {
    item_ = item;
    detailed_ = detailed;
    pageIndex_ = 0;
    // Stored for the shown item: the page count, the index offset and the choice of slide all
    // derive from it and must agree until the next Show. BuildPages needs it, item_ and the zero
    // index in place.
    rule_ = HasParameterPage();
    owned_ = PieceOf(item_);
    BuildPages();
    // With no page at all this returns at once, and the empty message that BuildPages switched on
    // stays visible.
    ShowPage(0);
    SetDetailed(detailed);
    UiExtensions::SetTextSafe(nameLabel.get(), item_.name);
    // owned_ holds the item the raw pointer refers to; the pointer is null when PieceOf found
    // nothing.
    if (parameterPanel)
        parameterPanel->SetItem(owned_.get());
}

void ItemDetailPager::PlayOpen() {
    if (animatorB)
        animatorB->SetTrigger(kTriggerB);
    if (animatorA)
        animatorA->SetTrigger(kTriggerA);
}

void ItemDetailPager::ShowKeyGuides() {
    if (indicator)
        indicator->ShowKeyGuides();
}

// The callback gets the requested mode even when the item has no detail text; only the window
// falls back to the description then.
void ItemDetailPager::SetDetailed(bool detailed) {
    detailed_ = detailed;
    if (detailCallback)
        detailCallback(detailed);
    if (window_ == nullptr)
        return;
    if (detailed && HasText(item_.detailText))
        window_->SetText(item_.detailText, false, true);
    else
        window_->SetText(item_.description, false, true);
}

void ItemDetailPager::Tick() {
    if (ItemDetailPagerPressed(kCancelSlot)) {
        if (closeCallback)
            closeCallback();
        PlaySe(kCancelSound);
    } else if (ItemDetailPagerPressed(kToggleSlot) && HasText(item_.detailText)) {
        SetDetailed(!detailed_);
        PlaySe(kMoveSound);
    }
    // The cancel and toggle keys above still work during a turn. With the parameter page one entry
    // page is enough to turn, 1 + 1 = 2; without it two are needed.
    if (static_cast<std::int32_t>(entryPages_.size()) + Rule() < 2 || turnsRunning_ > 0)
        return;
    if (ItemDetailPagerPressed(kBackwardSlot)) {
        StartCoroutine(TurnBackward());
        PlaySe(kMoveSound);
    } else if (ItemDetailPagerPressed(kForwardSlot)) {
        StartCoroutine(TurnForward());
        PlaySe(kMoveSound);
    }
}

// Rebuilds the entry pages from item_. New pages start inactive, and the one at pageIndex_ is
// activated at the end; ShowPage then settles what is visible.
void ItemDetailPager::BuildPages() {
    // The page objects are reached through these references, so they are destroyed before the
    // vector is cleared.
    for (const eng::Ref<items::MemberCardPage>& page : entryPages_)
        if (page)
            eng::Object::Destroy(page->gameObject());
    entryPages_.clear();
    pageCount_ = 0;
    const ContentRecord* content = RecordLookup::Find<ContentRecord>(item_.id);
    const EquipmentRecord* equipment =
        content != nullptr ? RecordLookup::Find<EquipmentRecord>(content->GetTargetId()) : nullptr;
    // For an attachment the target id belongs to another table, so an equipment record found under
    // the same number would mean nothing; the kind test rules that out. When this holds,
    // entryPages_ stays empty and pageCount_ is just Rule().
    const bool withoutMembers = item_.kind == 2 && equipment != nullptr &&
                                equipment->GetInt(kEquipmentMemberRuleColumn) != 0 &&
                                !HasMarkedMembers(equipment);
    if (!withoutMembers) {
        // No value means the flags record is missing and earns the warning; an empty list is a
        // valid result for an item without listed members. Neither gives a page in the loop below.
        const std::optional<items::MemberCardPages> lists = BuildEntryLists();
        if (!lists)
            eng::Debug::LogWarningFormat(
                "ItemDetailPager: item {} of kind {} has no type flags record; it lists no member", item_.id,
                item_.kind);
        for (const std::vector<items::MemberCardData>& entries : lists.value_or(items::MemberCardPages{})) {
            items::MemberCardPage* page = CreatePage();
            page->Fill(entries);
            // A page that made fewer cards than it was given is kept with what it has.
            if (page->cards().size() != entries.size())
                eng::Debug::LogWarningFormat("ItemDetailPager: {} of {} member entries could be made",
                                             page->cards().size(), entries.size());
            UiExtensions::SetObjectActive(page->gameObject(), false);
            entryPages_.emplace_back(page);
        }
        // Behind a parameter page an item without members still gets one blank page to turn to, so
        // the count is 1 + 1 = 2 and ShowPage can put the empty message on it. Without a parameter
        // page no blank page is made and the message stands alone.
        if (Rule() == 1 && entryPages_.empty()) {
            items::MemberCardPage* page = CreatePage();
            page->Fill({});
            UiExtensions::SetObjectActive(page->gameObject(), false);
            entryPages_.emplace_back(page);
        }
    }
    pageCount_ = static_cast<std::int32_t>(entryPages_.size()) + Rule();
    UiExtensions::SetObjectActive(emptyPageMessage.get(), entryPages_.empty());
    if (!entryPages_.empty() && pageIndex_ < static_cast<std::int32_t>(entryPages_.size()))
        UiExtensions::SetObjectActive(entryPages_[static_cast<std::size_t>(pageIndex_)]->gameObject(), true);
    if (indicator)
        UiExtensions::SetObjectActive(indicator->gameObject(), pageCount_ > 1);
}

// Hides the pages, then shows one; an index out of range changes nothing. With the parameter page
// and two entry pages the valid indexes are 0 to 2: index 2 shows entryPages_[1], and the
// indicator is given 3 of 3.
void ItemDetailPager::ShowPage(std::int32_t index) {
    const auto entries = static_cast<std::int32_t>(entryPages_.size());
    if (index >= entries + Rule() || index < 0)
        return;
    for (const eng::Ref<items::MemberCardPage>& page : entryPages_)
        if (page)
            UiExtensions::SetObjectActive(page->gameObject(), false);
    if (parameterPanel)
        UiExtensions::SetObjectActive(parameterPanel->gameObject(), false);
    // No blank page exists in this case, so the empty message, already switched off by BuildPages,
    // needs no change.
    if (Rule() == 0) {
        UiExtensions::SetObjectActive(entryPages_[static_cast<std::size_t>(index)]->gameObject(), true);
    } else if (index == 0) {
        UiExtensions::SetObjectActive(emptyPageMessage.get(), false);
        if (parameterPanel)
            UiExtensions::SetObjectActive(parameterPanel->gameObject(), true);
    } else {
        items::MemberCardPage* page = entryPages_[static_cast<std::size_t>(index - 1)].get();
        UiExtensions::SetObjectActive(page->gameObject(), true);
        UiExtensions::SetObjectActive(emptyPageMessage.get(), page->IsEmpty());
    }
    if (indicator)
        indicator->SetPages(index + 1, entries + Rule());
}

void ItemDetailPager::NextPage() {
    if (pageCount_ <= 0)
        return;
    // Wraps at the end: with three pages, going forward from 2 leads to 0.
    pageIndex_ = pageIndex_ + 1 >= pageCount_ ? 0 : pageIndex_ + 1;
    ShowPage(pageIndex_);
}

void ItemDetailPager::PreviousPage() {
    // Without this test a count of 0 would make the wrap below yield index -1.
    if (pageCount_ <= 0)
        return;
    pageIndex_ = pageIndex_ - 1 < 0 ? pageCount_ - 1 : pageIndex_ - 1;
    ShowPage(pageIndex_);
}

eng::Routine ItemDetailPager::TurnForward() {
    return Turn(true);
}

eng::Routine ItemDetailPager::TurnBackward() {
    return Turn(false);
}

// The index is a page number as in ShowPage. A missing page or animator still gives a PageSlide
// routine, played on null, so Turn has something to wait for in each case.
eng::Routine ItemDetailPager::Slide(std::int32_t index, PageSlide::Kind slide) {
    if (Rule() == 1 && index == 0) {
        if (!parameterPanel)
            return PageSlide::Play(nullptr, slide, "ItemDetailPager");
        switch (slide) {
            case PageSlide::Kind::LeaveBackward:
                return parameterPanel->LeaveBackward();
            case PageSlide::Kind::LeaveForward:
                return parameterPanel->LeaveForward();
            case PageSlide::Kind::EnterForward:
                return parameterPanel->EnterForward();
            case PageSlide::Kind::EnterBackward:
                return parameterPanel->EnterBackward();
            case PageSlide::Kind::Settle:
                break;
        }
        return parameterPanel->Settle();
    }
    // With the parameter page in front, page 2 is entryPages_[1]; without it, page 2 is
    // entryPages_[2].
    const std::int32_t entry = Rule() == 1 ? std::max(index - 1, 0) : index;
    eng::Animator* animator = nullptr;
    if (entry >= 0 && entry < static_cast<std::int32_t>(entryPages_.size()) &&
        entryPages_[static_cast<std::size_t>(entry)])
        animator = entryPages_[static_cast<std::size_t>(entry)]->gameObject()->GetComponent<eng::Animator>();
    return PageSlide::Play(animator, slide, "ItemDetailPager");
}

eng::Routine ItemDetailPager::Turn(bool forward) {
    // The pager may be destroyed while the coroutine is suspended, so this reference is tested
    // after each wait before a member is touched.
    eng::Ref<ItemDetailPager> self(this);
    // Counted before the first wait and released only after the settle slide, which keeps Tick
    // from starting a second turn in between.
    ++turnsRunning_;
    if (indicator) {
        if (forward)
            indicator->PlayForward();
        else
            indicator->PlayBackward();
    }
    co_yield Slide(pageIndex_, forward ? PageSlide::Kind::LeaveForward : PageSlide::Kind::LeaveBackward);
    if (!self)
        co_return;
    // The index changes between the two slides: the leaving slide needs the old page, the entering
    // one the new. ShowPage also hides the old page, so it must not run before that page has slid
    // out.
    if (forward)
        NextPage();
    else
        PreviousPage();
    co_yield Slide(pageIndex_, forward ? PageSlide::Kind::EnterForward : PageSlide::Kind::EnterBackward);
    if (!self)
        co_return;
    co_yield Slide(pageIndex_, PageSlide::Kind::Settle);
    if (self)
        --turnsRunning_;
}

void ItemDetailPager::OnDisable() {
    // A turn cut off by hiding never reaches its own decrement; without this reset Tick would go
    // on refusing page turns.
    turnsRunning_ = 0;
}

// A missing part counts as not shown. Otherwise the object's own active flag answers, so no
// separate state has to be kept in step; the two queries below work alike.
bool ItemDetailPager::indicatorShown() const {
    return indicator && indicator->gameObject()->activeSelf();
}

bool ItemDetailPager::parameterPageShown() const {
    return parameterPanel && parameterPanel->gameObject()->activeSelf();
}

bool ItemDetailPager::emptyMessageShown() const {
    return emptyPageMessage && emptyPageMessage->activeSelf();
}

}  // namespace game::owned

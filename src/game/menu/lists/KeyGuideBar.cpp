/*
 * Filters, sorts and pages a list of button guides and shows one page at a time. SetEntries is the
 * way in: it rebuilds the sorted list and the pages, shows page 0 and restarts the routine that
 * turns them. The routine and SetEntries share pages_ and pageIndex_, and both draw through
 * ShowPage. An inactive strip still stores its list and shows page 0, but starts no routine.
 */
#include "game/menu/lists/KeyGuideBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game {

namespace {

int OrderOf(const MessageRequest& request) {
    return KeyGuideBar::GetKeyOrder(request.keys.empty() ? nullptr : request.keys.front());
}

// The sort is stable, so requests of equal order keep the order they came in.
void SortHighestFirst(std::vector<MessageRequest>& requests) {
    std::stable_sort(requests.begin(), requests.end(),
                     [](const auto& a, const auto& b) { return OrderOf(a) > OrderOf(b); });
}

}  // namespace

bool KeyGuideBar::IsShownRequest(const MessageRequest& request) {
    return request.text != MessageKeys::At(MessageKeys::GuideSelect);
}

int KeyGuideBar::GetKeyOrder(const InputAction* action) {
    if (!action)
        return 7;
    // A lower number ends up further back: id 1 gives 0 and goes last, while ids not listed give 7
    // and lead. No id gives 2.
    switch (action->Id()) {
        case 1:
            return 0;
        case 0:
            return 1;
        case 4:
        case 5:
        case 6:
        case 7:
            return 3;
        case 2:
            return 4;
        case 3:
            return 5;
        case 10:
        case 11:
            return 6;
        default:
            return 7;
    }
}

std::vector<KeyGuideBar::Page> KeyGuideBar::Paginate(const std::vector<MessageRequest>& sorted) {
    std::vector<Page> pages;
    if (sorted.empty())
        return pages;
    if (sorted.size() <= EntriesPerPage) {
        pages.push_back(sorted);
        return pages;
    }
    // Filled from the back, so page 0 holds the lowest orders and the last page takes the
    // remainder. Orders 7, 6, 5, 4, 3, 1 give page 0 as 5, 4, 3, 1 and page 1 as 7, 6.
    Page group;
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        group.push_back(*it);
        if (group.size() == EntriesPerPage) {
            SortHighestFirst(group);
            pages.push_back(std::move(group));
            group.clear();
        }
    }
    if (!group.empty()) {
        SortHighestFirst(group);
        pages.push_back(std::move(group));
    }
    return pages;
}

void KeyGuideBar::SetEntries(std::vector<MessageRequest> requests) {
    pageIndex_ = 0;
    std::erase_if(requests, [](const MessageRequest& r) { return !IsShownRequest(r); });
    SortHighestFirst(requests);
    requests_ = std::move(requests);
    pages_ = Paginate(requests_);
    ShowPage(pages_.empty() ? nullptr : &pages_.front());
    if (!isActiveAndEnabled())
        return;
    // The old routine is stopped first; otherwise two would advance pageIndex_ and pages would
    // turn too soon.
    if (cycleRoutine_)
        StopCoroutine(cycleRoutine_);
    cycleRoutine_ = StartCoroutine(CyclePages());
}

void KeyGuideBar::Clear() {
    const bool registry = KeyGuideRegistry::HasInstance();
    for (const auto& entry : entries) {
        if (!entry)
            continue;
        entry->Hide(true);
        UiExtensions::SetComponentActive(entry.get(), false);
    }
    if (registry)
        KeyGuideRegistry::Instance()->RegisterBar(this);
}

// SetEntries moves its argument into requests_, so it is handed a copy and not the member itself.
void KeyGuideBar::Refresh() {
    SetEntries(std::vector(requests_));
}

KeyGuideEntry* KeyGuideBar::GetEntry(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return nullptr;
    return entries[static_cast<std::size_t>(index)].get();
}

void KeyGuideBar::ShowPage(const Page* page) {
    for (const auto& entry : entries)
        UiExtensions::SetComponentActive(entry.get(), false);
    if (!page)
        return;
    for (std::size_t i = 0; i < page->size() && i < entries.size(); ++i) {
        KeyGuideEntry* entry = entries[i].get();
        const MessageRequest& request = (*page)[i];
        // A request passed over leaves its item hidden; the later ones do not move up.
        if (!eng::Alive(entry) || !IsShownRequest(request))
            continue;
        UiExtensions::SetComponentActive(entry, true);
        entry->Show(request, false);
    }
}

eng::Routine KeyGuideBar::CyclePages() {
    if (pages_.empty())
        co_return;
    const int count = static_cast<int>(pages_.size());
    for (;;) {
        co_yield eng::WaitForSeconds{static_cast<float>(SecondsPerPage)};
        if (++pageIndex_ >= count)
            pageIndex_ = 0;
        // The page count was read when the routine started, and pages_ can be replaced later. An
        // index past the new end hides the items instead of reading outside the list.
        ShowPage(static_cast<std::size_t>(pageIndex_) < pages_.size()
                     ? &pages_[static_cast<std::size_t>(pageIndex_)]
                     : nullptr);
    }
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/system/input/KeyGuideRegistry.h"
#include "game/system/input/MessageRequest.h"

namespace game {

class InputAction;
class KeyGuideEntry;

// The strip of button guides along the edge of the key-driven screens. A screen hands it its whole list of
// requests; the strip leaves out the move-keys text, orders the rest by their first action (other actions
// first, cancel last), cuts them into pages of four and shows page 0 on its guide items, then turns the pages
// every two seconds while it is active. Main thread only.
class KeyGuideBar : public KeyGuideTarget {
public:
    static constexpr int SecondsPerPage = 2;
    static constexpr std::size_t EntriesPerPage = 4;

    using Page = std::vector<MessageRequest>;

    // The guide items, in display order (set up with the prefab).
    std::vector<eng::Ref<KeyGuideEntry>> entries;

    // Replaces what the strip shows; the given list is copied, never changed.
    void SetEntries(std::vector<MessageRequest> requests);
    // Hides every item and registers the items and the strip with the guide registry. The requests and the
    // page turning stay: a strip cleared and not set again shows its old pages at the next turn.
    void Clear();
    // Sets the strip's own requests again (after a device or binding change).
    void Refresh();
    void RelayoutGuide() override { Refresh(); }
    void ClearGuide() override { Clear(); }
    void SetGuideRequests(std::vector<MessageRequest> requests) override { SetEntries(std::move(requests)); }
    // The item at the index, or null.
    KeyGuideEntry* GetEntry(int index) const;

    // A request the strip may show: any text but the move-keys text.
    static bool IsShownRequest(const MessageRequest& request);
    // The place of a request's first action in the strip's order (higher first); 7 without an action.
    static int GetKeyOrder(const InputAction* action);
    // Pages of four cut from the end of the sorted list, each ordered highest first.
    static std::vector<Page> Paginate(const std::vector<MessageRequest>& sorted);

    const std::vector<MessageRequest>& requests() const { return requests_; }
    const std::vector<Page>& pages() const { return pages_; }
    int pageIndex() const { return pageIndex_; }

    std::string TypeName() const override { return "KeyGuideBar"; }

private:
    void ShowPage(const Page* page);
    eng::Routine CyclePages();

    std::vector<MessageRequest> requests_;
    std::vector<Page> pages_;
    eng::Coroutine cycleRoutine_;
    int pageIndex_ = 0;
};

}  // namespace game

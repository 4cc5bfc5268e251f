#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
class Text;
}  // namespace eng

namespace game::lists {
class PageIndicator;
}

namespace game::owned {

class MenuHelpWindow;

// What the detail pager shows of an owned key item: its id, kind (2 or 3), name, description and detail
// text, and the copies owned.
struct DetailItem {
    std::int32_t id = 0;
    std::int32_t kind = 0;
    std::string name;
    std::string description;
    std::string detailText;
    std::int32_t count = 0;
    // The captions of the members the item lists (none: the item has no member list).
    std::optional<std::vector<std::string>> members;
    // The item shows no member pages at all (an equipment item that marks no member).
    bool withoutMemberPages = false;
};

// The detail view of a key item: a header with the item's name, its description in the help window, and
// pages the player turns with two keys: first the parameter page when the extra-page rule holds, then pages
// of member entries. Cancel hands control back to the owner (sound 902); the toggle key switches the
// description between the description and the detail text (sound 2) when the item has a detail text. The
// page indicator shows only for two pages or more. A turn changes the page at once. Main thread only.
class ItemDetailPager : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kCancelSound = 902;
    static constexpr std::int32_t kMoveSound = 2;
    // Entries on one member page.
    static constexpr std::size_t kEntriesPerPage = 12;

    // Prefab settings.
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::GameObject> emptyPageMessage;
    eng::Ref<eng::GameObject> pageContainer;
    eng::Ref<eng::GameObject> parameterPage;
    eng::Ref<lists::PageIndicator> indicator;
    eng::Ref<eng::Animator> animatorA;
    eng::Ref<eng::Animator> animatorB;
    // Whether the parameter page comes first.
    bool extraPageRule = true;

    std::function<void(bool)> detailCallback;
    std::function<void()> closeCallback;

    void Setup(MenuHelpWindow* descriptionWindow);
    void Show(const DetailItem& item, bool detailed);
    // The owner's per-frame call while the pager is its current state.
    void Tick();
    void PlayOpen();

    // The item's member captions split into pages (none when the item has no member list).
    std::optional<std::vector<std::vector<std::string>>> BuildEntryLists() const;
    // Captions in pages of `perPage`, the last page holding the rest; no empty page.
    static std::vector<std::vector<std::string>> Paginate(const std::vector<std::string>& entries,
                                                          std::size_t perPage);

    std::int32_t pageCount() const { return pageCount_; }
    std::int32_t pageIndex() const { return pageIndex_; }
    bool detailed() const { return detailed_; }
    bool indicatorShown() const;
    bool parameterPageShown() const;
    bool emptyMessageShown() const;
    const std::vector<eng::GameObject*>& entryPages() const { return entryPages_; }

    void NextPage();
    void PreviousPage();

    std::string TypeName() const override { return "owned::ItemDetailPager"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void BuildPages();
    void ShowPage(std::int32_t index);
    void SetDetailed(bool detailed);
    eng::GameObject* CreatePage(const std::vector<std::string>& captions);
    int Rule() const { return extraPageRule ? 1 : 0; }

    MenuHelpWindow* window_ = nullptr;
    std::vector<eng::GameObject*> entryPages_;
    std::vector<std::size_t> entryCounts_;
    DetailItem item_;
    std::int32_t pageCount_ = 0;
    std::int32_t pageIndex_ = 0;
    bool detailed_ = false;
};

}  // namespace game::owned

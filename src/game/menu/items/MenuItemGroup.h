#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/menu/items/MenuGroupItem.h"

namespace game::items {

// The layers of one page of the pointer-driven field menu, sharing one focus: a current layer, a focus flag
// and the mode the frame last gave. The items are not owned (they are components of the page). An item's
// forward request moves the focus to the next layer, its back request to the previous one; neither wraps.
// The current index must address an item: callers never use an empty group. Main thread only.
class MenuItemGroup {
public:
    using Argument = MenuGroupItem::Argument;

    MenuItemGroup() = default;
    MenuItemGroup(const MenuItemGroup&) = delete;
    MenuItemGroup& operator=(const MenuItemGroup&) = delete;
    ~MenuItemGroup();

    // Appends the item and subscribes the group's Next and Previous to its two move requests.
    void Add(MenuGroupItem* item);
    void SetFocus(bool on);
    // Only while focused; clamped at the ends, where the item is still notified, refocused and highlighted.
    void Next(const Argument& argument);
    void Previous(const Argument& argument);
    // The caller keeps the index in range.
    void Select(std::size_t index);
    // The current item decides; when it declines, the fallback runs (when given).
    void Decide(const std::function<void()>& fallback);
    void Notify(const Argument& argument);
    void HighlightCurrent();
    bool IsCurrentActive() const;
    // Focus flag off, index 0, every item reset.
    void ResetAll();
    void SetMode(std::int32_t mode);
    // The index alone, with no other step (the member page's entry uses it).
    void SetIndex(std::size_t index) { index_ = index; }

    std::size_t index() const { return index_; }
    std::int32_t mode() const { return mode_; }
    bool focused() const { return focused_; }
    const std::vector<MenuGroupItem*>& items() const { return items_; }
    std::size_t count() const { return items_.size(); }

private:
    MenuGroupItem& Current() const;

    std::vector<MenuGroupItem*> items_;
    std::int32_t mode_ = 0;
    std::size_t index_ = 0;
    bool focused_ = false;
};

}  // namespace game::items

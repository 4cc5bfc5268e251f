/*
 * Moves one focus along a page's layers. Requests raised by a layer come back through the handlers
 * set in Add and end in Next or Previous, which change the index, pass the argument on and
 * refocus.
 */
#include "game/menu/items/MenuItemGroup.h"

#include <stdexcept>

namespace game::items {

MenuItemGroup::~MenuItemGroup() = default;

// An empty group or an index out of range throws here instead of reading past the items.
MenuGroupItem& MenuItemGroup::Current() const {
    if (index_ >= items_.size())
        throw std::out_of_range("MenuItemGroup: the current index addresses no layer");
    return *items_[index_];
}

void MenuItemGroup::Add(MenuGroupItem* item) {
    items_.push_back(item);
    // The handlers keep a raw pointer to this group, so it must outlive any request its items can
    // raise.
    item->SubscribeForward([this](const Argument& argument) { Next(argument); });
    item->SubscribeBack([this](const Argument& argument) { Previous(argument); });
}

void MenuItemGroup::SetFocus(bool on) {
    Current().SetFocus(on);
    focused_ = on;
}

void MenuItemGroup::Next(const Argument& argument) {
    if (!focused_)
        return;
    Current().SetFocus(false);
    if (index_ + 1 < items_.size())
        ++index_;
    // The new layer gets the argument before the focus. With three layers and index 2, the index
    // stays 2 and that same layer is notified.
    Notify(argument);
    SetFocus(true);
    HighlightCurrent();
}

void MenuItemGroup::Previous(const Argument& argument) {
    if (!focused_)
        return;
    Current().SetFocus(false);
    if (index_ > 0)
        --index_;
    Notify(argument);
    SetFocus(true);
    HighlightCurrent();
}

// Unlike Next, this also works while unfocused, leaves the group focused and passes no argument.
void MenuItemGroup::Select(std::size_t index) {
    Current().SetFocus(false);
    index_ = index;
    HighlightCurrent();
    SetFocus(true);
}

void MenuItemGroup::Decide(const std::function<void()>& fallback) {
    if (!Current().Decide() && fallback)
        fallback();
}

void MenuItemGroup::Notify(const Argument& argument) {
    Current().Notify(argument);
}

void MenuItemGroup::HighlightCurrent() {
    Current().Highlight();
}

bool MenuItemGroup::IsCurrentActive() const {
    return Current().IsActive();
}

void MenuItemGroup::ResetAll() {
    focused_ = false;
    index_ = 0;
    for (MenuGroupItem* item : items_)
        item->Reset();
}

void MenuItemGroup::SetMode(std::int32_t mode) {
    mode_ = mode;
    for (MenuGroupItem* item : items_)
        item->SetMode(mode);
}

}  // namespace game::items

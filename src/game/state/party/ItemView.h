#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace game {

class OwnedItem;

// A filtered view of a list of owned items that is evaluated each time it is walked: the tests run again on
// every walk, so an item whose count or state has changed since the view was made is judged as it is now.
// The view keeps its own copy of the list's entries (the items themselves are shared), so it stays valid
// when the list it came from goes away. Null entries are never shown.
class ItemView {
public:
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;
    using Test = std::function<bool(const OwnedItem&)>;

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<OwnedItem>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        Iterator() = default;
        Iterator(const ItemView* view, std::size_t index) : view_(view), index_(index) { SkipRejected(); }
        reference operator*() const { return view_->source_[index_]; }
        pointer operator->() const { return &view_->source_[index_]; }
        Iterator& operator++() {
            ++index_;
            SkipRejected();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        void SkipRejected() {
            while (index_ < view_->source_.size() && !view_->Accepts(view_->source_[index_]))
                ++index_;
        }
        const ItemView* view_ = nullptr;
        std::size_t index_ = 0;
    };

    explicit ItemView(ItemList source) : source_(std::move(source)) {}

    // A view that shows what this one shows and passes the test as well (tests run in the order added).
    ItemView Where(Test test) const& {
        ItemView narrowed = *this;
        narrowed.tests_.push_back(std::move(test));
        return narrowed;
    }
    ItemView Where(Test test) && {
        tests_.push_back(std::move(test));
        return std::move(*this);
    }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, source_.size()); }
    // A walk of the view into a new list.
    ItemList ToList() const { return ItemList(begin(), end()); }
    bool Empty() const { return begin() == end(); }
    std::size_t Count() const { return static_cast<std::size_t>(std::distance(begin(), end())); }

private:
    bool Accepts(const std::shared_ptr<OwnedItem>& item) const {
        if (item == nullptr)
            return false;
        for (const Test& test : tests_)
            if (!test(*item))
                return false;
        return true;
    }

    ItemList source_;
    std::vector<Test> tests_;
};

}  // namespace game

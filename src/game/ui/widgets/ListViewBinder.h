#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Errors.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace eng {
class GameObject;
}

namespace game {

// Hands a screen's items to a recycling list: the view asks for rows by item index, the binder fills row i
// from item i of a copy taken at the bind, so a screen only writes how one item fills one row. Later changes
// to the caller's collection show at the next bind; binding again replaces the fill action. Rows are filled
// lazily by the view (two lines before to three after the visible window), so a bind costs one copy and the
// visible rows. Stateless; main thread only.
class ListViewBinder {
public:
    ListViewBinder() = delete;

    template <class T>
    using Fill = std::function<void(const T& item, eng::GameObject* row)>;

    // A null items pointer binds no items. NullReferenceException for a missing view; a missing fill action
    // is the null-reference error of the first row filled.
    template <class T>
    static void Bind(RecyclingListView* view, const std::vector<T>* items, Fill<T> fill) {
        RequireView(view);
        auto snapshot = Snapshot(items);
        const auto count = static_cast<std::int32_t>(snapshot->size());
        view->Initialize(count, FillRow<T>(std::move(snapshot), std::move(fill)));
    }
    template <class T>
    static void Bind(RecyclingListView* view, const std::vector<T>& items, Fill<T> fill) {
        Bind<T>(view, &items, std::move(fill));
    }

    // The same binding as a routine: its first step binds, then it waits one frame and ends.
    template <class T>
    static eng::Routine BindRoutine(RecyclingListView* view, const std::vector<T>* items, Fill<T> fill) {
        RequireView(view);
        auto snapshot = Snapshot(items);
        const auto count = static_cast<std::int32_t>(snapshot->size());
        return view->InitializeRoutine(count, FillRow<T>(std::move(snapshot), std::move(fill)));
    }

private:
    static void RequireView(const RecyclingListView* view) {
        if (view == nullptr)
            throw eng::NullReferenceException("ListViewBinder was given no list view");
    }
    template <class T>
    static std::shared_ptr<const std::vector<T>> Snapshot(const std::vector<T>* items) {
        return std::make_shared<const std::vector<T>>(items != nullptr ? *items : std::vector<T>{});
    }
    template <class T>
    static RecyclingListView::FillRow FillRow(std::shared_ptr<const std::vector<T>> snapshot, Fill<T> fill) {
        return [snapshot = std::move(snapshot), fill = std::move(fill)](std::int32_t index,
                                                                        eng::GameObject* row) {
            if (!fill)
                throw eng::NullReferenceException("ListViewBinder: the list was bound without a fill action");
            fill(snapshot->at(static_cast<std::size_t>(index)), row);
        };
    }
};

}  // namespace game

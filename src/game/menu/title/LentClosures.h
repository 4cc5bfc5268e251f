#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "game/ui/widgets/MenuCursor.h"

namespace game::title {

// The small actions screens hand to list builders, bookkeeping and row clicks. Each acts on what it was made
// with; none keeps state of its own.
class LentClosures {
public:
    LentClosures() = delete;

    // Adds a value to the output unless the captured list already holds it.
    template <class T>
    static std::function<void(const T&)> AddIfMissing(const std::vector<T>* known, std::vector<T>* output) {
        return [known, output](const T& value) {
            if (output == nullptr)
                return;
            if (known != nullptr && std::find(known->begin(), known->end(), value) != known->end())
                return;
            output->push_back(value);
        };
    }

    // Stores the value into the owner's link.
    template <class T>
    static std::function<void(T)> LinkSetter(T* link) {
        return [link](T value) {
            if (link != nullptr)
                *link = std::move(value);
        };
    }

    // Notes the key in the owner's list, then drops it from the owner's dictionary when it is there.
    template <class K, class V>
    static std::function<void()> TrackAdd(K key, std::vector<K>* list, std::map<K, V>* dictionary) {
        return [key = std::move(key), list, dictionary] {
            if (list != nullptr)
                list->push_back(key);
            if (dictionary != nullptr)
                dictionary->erase(key);
        };
    }

    // A list row's click: on the selected row it runs the row action, on another it moves the cursor there
    // and selects it; either way the decide sound plays.
    struct RowClick {
        eng::Ref<MenuCursor> cursor;
        std::function<void()> runSelected;
        std::function<void(std::int32_t)> select;
        std::function<void()> playDecide;
    };
    static std::function<void()> RowClickSelectOrRun(RowClick owner, std::int32_t rowIndex) {
        return [owner = std::move(owner), rowIndex] {
            if (owner.cursor && owner.cursor->Index() == rowIndex) {
                if (owner.runSelected)
                    owner.runSelected();
            } else {
                if (owner.cursor)
                    owner.cursor->SetIndex(rowIndex);
                if (owner.select)
                    owner.select(rowIndex);
            }
            if (owner.playDecide)
                owner.playDecide();
        };
    }
};

}  // namespace game::title

#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace game {

// Lists of objects under string keys: a list of any element type is stored as a list of objects.
class KeyedObjectLists {
public:
    // A new list of the sequence's elements under the key, replacing the list stored before. A sequence that
    // is none raises NullReferenceException naming the key before anything is stored.
    template <class T>
    void SetList(const std::string& key, const std::vector<T>* sequence) {
        if (sequence == nullptr)
            throw eng::NullReferenceException("KeyedObjectLists::SetList: no sequence for the key '" + key +
                                              "'");
        std::vector<std::any> objects(sequence->begin(), sequence->end());
        lists_[key] = std::move(objects);
    }

    // The list under the key; null when none is stored.
    const std::vector<std::any>* GetList(const std::string& key) const {
        const auto found = lists_.find(key);
        return found != lists_.end() ? &found->second : nullptr;
    }

private:
    std::map<std::string, std::vector<std::any>> lists_;
};

}  // namespace game

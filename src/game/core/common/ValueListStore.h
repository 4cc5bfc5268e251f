#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace game {

// Lists of values of any kind under string keys, read back as lists of one type.
class ValueListStore {
public:
    using Values = std::vector<std::any>;

    ValueListStore() : lists_(std::make_shared<std::map<std::string, Values>>()) {}
    // Over a table an owner keeps; null leaves the store without one, which every read refuses.
    explicit ValueListStore(std::shared_ptr<std::map<std::string, Values>> lists)
        : lists_(std::move(lists)) {}

    // Replaces the list stored under the key. InvalidOperationException without a table.
    void SetList(const std::string& key, Values values) { Table()[key] = std::move(values); }

    // A new list of the elements stored under the key, in order, each as a T; none when the key is absent.
    // InvalidCastException naming the key and position for an element that is not a T, and
    // InvalidOperationException for a store without its table.
    template <class T>
    std::optional<std::vector<T>> GetList(const std::string& key) const {
        const auto& lists = Table();
        const auto found = lists.find(key);
        if (found == lists.end())
            return std::nullopt;
        std::vector<T> result;
        result.reserve(found->second.size());
        for (std::size_t i = 0; i < found->second.size(); ++i) {
            const T* element = std::any_cast<T>(&found->second[i]);
            if (element == nullptr)
                throw eng::InvalidCastException("ValueListStore: the element " + std::to_string(i) +
                                                " of the list '" + key + "' is not of the type asked for");
            result.push_back(*element);
        }
        return result;
    }

private:
    std::map<std::string, Values>& Table() const {
        if (lists_ == nullptr)
            throw eng::InvalidOperationException("ValueListStore: the store has no table");
        return *lists_;
    }

    std::shared_ptr<std::map<std::string, Values>> lists_;
};

}  // namespace game

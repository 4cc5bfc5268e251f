#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/core/InsertionOrderedMap.h"

namespace game {

// The saved form of a JsonDictionary ({"keys":[...],"values":[...]}) for a dictionary whose order matters:
// the pairs are written and read back in the dictionary's own order, where JsonDictionary sorts them by key.
// The two forms read each other's texts.
template <class K, class V>
struct JsonPairLists {
    std::vector<K> keys;
    std::vector<V> values;

    static std::string ToText(const InsertionOrderedMap<K, V>& map) {
        JsonPairLists lists;
        for (const auto& [key, value] : map) {
            lists.keys.push_back(key);
            lists.values.push_back(value);
        }
        return eng::Json::ToJson(lists);
    }

    // The first n pairs of the text in their written order, n being the shorter list's length; a key listed
    // twice keeps its first place and its later value. An empty text gives an empty map; text that is not
    // such a pair of lists throws the mapping's ArgumentException.
    static InsertionOrderedMap<K, V> FromText(std::string_view text) {
        InsertionOrderedMap<K, V> map;
        const auto lists = eng::Json::FromJson<JsonPairLists>(text);
        if (!lists)
            return map;
        const std::size_t count = std::min(lists->keys.size(), lists->values.size());
        for (std::size_t i = 0; i < count; ++i)
            map[lists->keys[i]] = lists->values[i];
        return map;
    }
};

template <class K, class V, class Visitor>
void VisitFields(const JsonPairLists<K, V>& self, Visitor&& visitor) {
    visitor("keys", self.keys);
    visitor("values", self.values);
}
template <class K, class V, class Visitor>
void VisitFields(JsonPairLists<K, V>& self, Visitor&& visitor) {
    visitor("keys", self.keys);
    visitor("values", self.values);
}
template <class K, class V>
constexpr const char* FieldsTypeName(const JsonPairLists<K, V>*) {
    return "JsonPairLists";
}

}  // namespace game

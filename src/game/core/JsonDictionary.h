#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonMapping.h"

namespace game {

// A dictionary inside a saved record. The JSON mapping has no dictionaries, so it is written as two
// parallel lists, {"keys":[...],"values":[...]}, keys in the dictionary's order and each value at its key's
// position; the two field names are part of the save format. The mapping packs the lists from the
// dictionary whenever it writes the wrapper and rebuilds the dictionary whenever it reads one, so a record
// may hold a JsonDictionary field and round-trip it without further calls.
template <class K, class V>
struct JsonDictionary {
    using Map = std::map<K, V>;

    std::vector<K> keys;
    std::vector<V> values;
    // The live dictionary; not written itself.
    Map dictionary;

    JsonDictionary() = default;
    explicit JsonDictionary(Map map) : dictionary(std::move(map)) {}

    // Refills the two lists from the dictionary.
    void PackForJson() {
        keys.clear();
        values.clear();
        keys.reserve(dictionary.size());
        values.reserve(dictionary.size());
        for (const auto& [key, value] : dictionary) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Rebuilds the dictionary from the first n pairs of the lists, n being the shorter list's length: surplus
    // keys or values are dropped. A key listed twice keeps its later value.
    void UnpackFromJson() {
        const std::size_t count = std::min(keys.size(), values.size());
        dictionary.clear();
        for (std::size_t i = 0; i < count; ++i)
            dictionary.insert_or_assign(keys[i], values[i]);
    }

    // The JSON text of a dictionary.
    static std::string ToText(const Map& map) { return eng::Json::ToJson(JsonDictionary{map}); }
    // The dictionary of a text; none for an empty text (or the literal null). Text that is not such a
    // wrapper throws the mapping's ArgumentException.
    static std::optional<Map> TryFromText(std::string_view text) {
        auto parsed = eng::Json::FromJson<JsonDictionary>(text);
        if (!parsed)
            return std::nullopt;
        return std::move(parsed->dictionary);
    }
    // As TryFromText, with an empty dictionary for an empty text.
    static Map FromText(std::string_view text) { return TryFromText(text).value_or(Map{}); }
};

template <class K, class V, class Visitor>
void VisitFields(const JsonDictionary<K, V>& self, Visitor&& visitor) {
    // Written from the dictionary itself, so a wrapper whose lists were never packed writes its content.
    JsonDictionary<K, V> packed(self.dictionary);
    packed.PackForJson();
    visitor("keys", static_cast<const std::vector<K>&>(packed.keys));
    visitor("values", static_cast<const std::vector<V>&>(packed.values));
}
template <class K, class V, class Visitor>
void VisitFields(JsonDictionary<K, V>& self, Visitor&& visitor) {
    // Read: a list absent from the text keeps the current content, then the dictionary is rebuilt.
    self.PackForJson();
    visitor("keys", self.keys);
    visitor("values", self.values);
    self.UnpackFromJson();
}
template <class K, class V>
constexpr const char* FieldsTypeName(const JsonDictionary<K, V>*) {
    return "JsonDictionary";
}

}  // namespace game

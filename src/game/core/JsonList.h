#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonMapping.h"

namespace game {

// A list kept inside a saved record as a JSON text of its own: {"items":[...]}. Saved records hold their
// lists this way (JSON inside JSON), so the one field name "items" is part of the save format and must not
// change.
template <class T>
struct JsonList {
    std::vector<T> items;

    // The JSON text of a list.
    static std::string ToText(std::vector<T> list) { return eng::Json::ToJson(JsonList{std::move(list)}); }
    // The list back from its text; an empty text is an empty list. Text that is not such a list throws the
    // mapping's ArgumentException.
    static std::vector<T> FromText(std::string_view text) {
        auto parsed = eng::Json::FromJson<JsonList>(text);
        return parsed ? std::move(parsed->items) : std::vector<T>{};
    }
};

template <class T, class Visitor>
void VisitFields(const JsonList<T>& self, Visitor&& visitor) {
    visitor("items", self.items);
}
template <class T, class Visitor>
void VisitFields(JsonList<T>& self, Visitor&& visitor) {
    visitor("items", self.items);
}
template <class T>
constexpr const char* FieldsTypeName(const JsonList<T>*) {
    return "JsonList";
}

}  // namespace game

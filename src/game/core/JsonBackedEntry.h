#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/json/JsonMapping.h"

namespace game {

// An entry kept as a JSON text with the object the engine's JSON mapping reads from it as a T (none for the
// empty text or the literal null), two numbers, and a third that stays -1 until set. A text that does not
// read as T raises the mapping's error.
template <class T>
struct JsonBackedEntry {
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::string json;
    std::int32_t c = -1;
    std::optional<T> value;

    JsonBackedEntry(std::int32_t first, std::int32_t second, std::string text)
        : a(first), b(second), json(std::move(text)), value(eng::Json::FromJson<T>(json)) {}
};

}  // namespace game

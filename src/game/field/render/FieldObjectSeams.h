#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/core/Seam.h"

namespace game {

// The master lookups the field object data makes by role: an object's name key (text 0 of its `table30`
// row), a character's appearance name (text 0 of its `table12` row), a map's key and name (texts 0 and 1
// of its `location` row) and a transport's three values (ints 10, 9 and 15 of its `table50` row). Each
// answers nothing for an id without a row. Replaceable per engine (tests give their own records). Main
// thread only.
struct FieldObjectSeams : Seam<FieldObjectSeams> {
    static std::optional<std::string> ObjectNameOf(std::int32_t id);
    static std::optional<std::string> AppearanceNameOf(std::int32_t id);
    static std::optional<std::array<std::string, 2>> MapTextsOf(std::int32_t id);
    static std::optional<std::array<std::int32_t, 3>> TransportValuesOf(std::int32_t id);

    std::function<std::optional<std::string>(std::int32_t)> objectName = &ObjectNameOf;
    std::function<std::optional<std::string>(std::int32_t)> appearanceName = &AppearanceNameOf;
    std::function<std::optional<std::array<std::string, 2>>(std::int32_t)> mapTexts = &MapTextsOf;
    std::function<std::optional<std::array<std::int32_t, 3>>(std::int32_t)> transportValues =
        &TransportValuesOf;
};

}  // namespace game

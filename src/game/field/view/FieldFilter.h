#pragma once

#include <cstdint>
#include <string>

#include "game/system/input/GroupMember.h"

namespace game {

// One of the field's filter objects (a colour fade, the shader quad or a render-texture filter) that the
// field filter manager makes for a map: its id (10000 + n for the colour filters, 10003 the shader quad, 0
// the render filters) and kind (1 colour, 2 shader quad, 3 render texture). It takes part in the object group
// registry like the map's other objects.
class FieldFilter final : public GroupMember {
public:
    static constexpr std::int32_t kColorKind = 1;
    static constexpr std::int32_t kShaderQuadKind = 2;
    static constexpr std::int32_t kRenderKind = 3;

    std::string TypeName() const override { return "FieldFilter"; }
    std::int32_t GetCategoryMask() const override { return 0; }

    std::int32_t filterId = 0;
    std::int32_t kind = 0;
};

}  // namespace game

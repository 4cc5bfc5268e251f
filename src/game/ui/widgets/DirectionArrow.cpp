#include "game/ui/widgets/DirectionArrow.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

namespace {

// The image's z rotation per code, clockwise from up (the image points right at 0).
constexpr std::array<float, 8> kAngles{90.0f, 45.0f, 0.0f, -45.0f, -90.0f, -135.0f, 180.0f, 135.0f};

// Negative codes read as unsigned are large: they are no direction either.
bool IsDirection(std::int32_t code) {
    return static_cast<std::uint32_t>(code) < kAngles.size();
}

}  // namespace

void DirectionArrow::Rotate(std::int32_t code) {
    if (!IsDirection(code) || !image)
        return;
    image->transform()->set_localRotation(code == 2 ? eng::Quaternion::identity()
                                                    : eng::Quaternion::Euler(0.0f, 0.0f, kAngles[code]));
}

void DirectionArrow::SetDirection(std::int32_t code) {
    Rotate(code);
    SetVisibleFor(code);
}

void DirectionArrow::SetVisibleFor(std::int32_t code) {
    UiExtensions::SetComponentActive(image.get(), IsDirection(code));
}

void DirectionArrow::SetHighlighted(bool on) {
    UiExtensions::SetColorSafe(
        image.get(), UiColorTable::GetColor(on ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

}  // namespace game

/*
 * Answers map questions by forwarding each one to the field's map services, with zeros or an empty
 * value when there are none; marker sprites come from a table of its own, filled by icon id.
 */
#include "game/field/view/FieldMapInfo.h"

#include "game/field/movement/FieldMapServices.h"

namespace game {

std::int32_t FieldMapInfo::GetWidth() const {
    return services_ != nullptr ? services_->GetMapSize().x : 0;
}

std::int32_t FieldMapInfo::GetHeight() const {
    return services_ != nullptr ? services_->GetMapSize().y : 0;
}

// Odd numbers ask about the width, even ones about the height: with a loop 20 wide and 0 high, 1
// and 3 give 1 while 2 and 4 give 0.
std::int32_t FieldMapInfo::GetLoop(std::int32_t number) const {
    if (services_ == nullptr)
        return 0;
    const eng::Rect loop = services_->GetLoopRect();
    switch (number) {
        case 1:
        case 3:
            return loop.width != 0.0f ? 1 : 0;
        case 2:
        case 4:
            return loop.height != 0.0f ? 1 : 0;
        default:
            return 0;
    }
}

eng::Sprite* FieldMapInfo::GetMarkerSprite(std::int32_t iconId) const {
    auto it = markerSprites_.find(iconId);
    return it != markerSprites_.end() ? it->second.get() : nullptr;
}

eng::Vector3 FieldMapInfo::WorldToTile(const eng::Vector3& world) const {
    return services_ != nullptr ? services_->WorldToTile(world) : eng::Vector3{};
}

eng::Rect FieldMapInfo::GetAreaRect(const eng::Vector3& /*position*/) const {
    return services_ != nullptr ? services_->GetLoopRect() : eng::Rect{};
}

}  // namespace game

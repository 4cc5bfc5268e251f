#include "game/state/owned/EffectObjectInfo.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"

namespace game {

std::int32_t EffectObjectInfo::GetSideCode(const eng::GameObject& object) {
    if (const auto* info = object.GetComponent<EffectObjectInfo>())
        return info->targetKind;
    return ParseSideCode(object);
}

std::int32_t EffectObjectInfo::ParseSideCode(const eng::GameObject& object) {
    constexpr std::size_t kFromEnd = 5;
    const std::string& name = object.name();
    if (name.size() < kFromEnd)
        return 4;
    const char mark = name[name.size() - kFromEnd];
    const auto found = std::find(kSideMarks.begin(), kSideMarks.end(), mark);
    return found != kSideMarks.end() ? static_cast<std::int32_t>(found - kSideMarks.begin()) + 1 : 4;
}

std::int32_t EffectObjectInfo::GetLayoutCode(const eng::GameObject& object) {
    if (const auto* info = object.GetComponent<EffectObjectInfo>())
        return info->layerKind;
    return ParseLayoutCode(object);
}

std::int32_t EffectObjectInfo::ParseLayoutCode(const eng::GameObject& object) {
    const std::string& name = object.name();
    if (name.empty() || name.back() < '0' || name.back() > '9')
        throw eng::FormatException("The effect object \"" + name +
                                   "\" has no layout code: its name does not end in a digit");
    return name.back() - '0';
}

}  // namespace game

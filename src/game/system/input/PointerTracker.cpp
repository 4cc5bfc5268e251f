#include "game/system/input/PointerTracker.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace game {

PointerTracker& PointerTracker::Instance() {
    return eng::Engine::Current().Service<PointerTracker>();
}

std::vector<PointerRecord> PointerTracker::Records() const {
    std::vector<PointerRecord> records;
    if (eng::Input::GetMouseButton(0)) {
        const eng::Vector3 mouse = eng::Input::mousePosition();
        records.push_back({0, 0, {mouse.x, mouse.y}});
    }
    return records;
}

bool PointerTracker::TryGetAt(std::int32_t index, PointerRecord& record) const {
    const std::vector<PointerRecord> records = Records();
    if (index >= 0 && index < static_cast<std::int32_t>(records.size())) {
        record = records[static_cast<std::size_t>(index)];
        return true;
    }
    record = PointerRecord{index, -1, {}};
    return false;
}

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game::items {

// The notice panel's body: three alternative content parts, one chosen at a time by its index. What a chosen
// part looks like is the prefab's. Main thread only.
class NoticeContentSelector : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kPartCount = 3;

    // Prefab settings.
    std::array<eng::Ref<eng::GameObject>, kPartCount> parts;

    // Remembers the index; an index outside 0-2 is kept as it is and chooses no part.
    void Select(std::int32_t index) { selected_ = index; }
    std::int32_t selected() const { return selected_; }

    std::string TypeName() const override { return "NoticeContentSelector"; }

private:
    std::int32_t selected_ = 0;
};

}  // namespace game::items

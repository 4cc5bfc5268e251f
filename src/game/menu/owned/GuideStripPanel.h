#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {
class KeyGuideBar;
}

namespace game::owned {

// Owns a button-help strip and fills it with its one fixed entry, the page guide. Main thread only.
class GuideStripPanel : public eng::MonoBehaviour {
public:
    // The page guide's message key place and its input action (by position: the page-down key).
    static constexpr std::int32_t kPageGuidePlace = 238;
    static constexpr int kPageGuideSlot = 14;

    // Prefab setting; ShowPageGuide needs it.
    eng::Ref<KeyGuideBar> guideBar;

    // The strip emptied, then the page guide alone. NullReferenceException without a strip.
    void ShowPageGuide();

    std::string TypeName() const override { return "owned::GuideStripPanel"; }
};

}  // namespace game::owned

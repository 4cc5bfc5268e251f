#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game::lists {

class SlotReelRowView;

// One row of a slot reel: the symbol it shows, where it stood when the reel was stopped and where it comes to
// rest. Its place and height are its view's. Main thread only.
class SlotReelRow : public eng::MonoBehaviour {
public:
    // Prefab setting.
    eng::Ref<SlotReelRowView> view;

    const eng::Vector3& GetStartPosition() const { return startPosition_; }
    void SetStartPosition(const eng::Vector3& position) { startPosition_ = position; }
    const eng::Vector3& GetTargetPosition() const { return targetPosition_; }
    void SetTargetPosition(const eng::Vector3& position) { targetPosition_ = position; }
    // The symbol image hidden and shown again.
    void ResetView();
    // The number kept; 0 to 5 also put that symbol's sprite on the image.
    void SetSymbol(std::int32_t symbol);
    std::int32_t symbol() const { return symbol_; }

    // The view's local position and rectangle height (a missing view is a NullReferenceException).
    eng::Vector3 Position() const;
    void SetPosition(const eng::Vector3& position);
    float Height() const;

    std::string TypeName() const override { return "lists::SlotReelRow"; }

private:
    SlotReelRowView& View() const;

    eng::Vector3 startPosition_{};
    eng::Vector3 targetPosition_{};
    std::int32_t symbol_ = 1;
};

}  // namespace game::lists

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/menu/owned/ListScreenBase.h"

namespace eng {
class GameObject;
class PositionConstraint;
}  // namespace eng

namespace game::owned {

// The two fixed answers (yes and no) of an event script's question, with the answer panels' input; the
// controller opens it on the answer the script names and steps it only while it is open. Main thread only.
class YesNoPanel : public ListScreenBase {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> panelObject;
    // Keeps the panel beside the anchor FollowAnchor names (optional).
    eng::Ref<eng::PositionConstraint> positionConstraint;

    // The two answers' texts into the rows, then the cursor beside the first.
    void Initialize() override;
    using ListScreenBase::Open;
    // Shows the panel object with the answer selected.
    void Open(std::int32_t index) override;
    // Hides the panel object.
    void Hide() override;
    // The panel follows the anchor from now on (its earlier anchor dropped). ArgumentNullException for no
    // anchor.
    void FollowAnchor(eng::GameObject* anchor);

    std::string TypeName() const override { return "owned::YesNoPanel"; }

protected:
    bool AcceptsInput() const override { return true; }
};

}  // namespace game::owned

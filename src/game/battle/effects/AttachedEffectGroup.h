#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/battle/effects/BattleEffectBase.h"

namespace game {

class BattleSpriteRenderer;

// One attached effect under its set: its key, kind, the anchor of the owner its children sit on and, per
// child, where that child's layer camera stood when it was attached. Children of layer 4 are never mirrored.
class AttachedEffectGroup : public BattleEffectBase {
public:
    static constexpr std::int32_t kDefaultAnchor = 5;
    static constexpr std::int32_t kUnmirroredLayer = 4;

    // Takes the anchor of the run's attach entry for the kind (5 without one) and each child's layer
    // camera position.
    void Init(std::int32_t newKind, std::int32_t newKey);
    // Each child on the owner's anchor plus the offset, mirrored as asked, moved by its layer's camera.
    void Apply(const BattleSpriteRenderer& owner, const eng::Vector2& offset, bool newFlipped);
    // Inverts the facing when asked, then re-mirrors every child's scale.
    void SetFlip(bool toggle);
    void MirrorChildScale(eng::Transform& child) const;
    void MirrorChildPosition(eng::Transform& child) const;

    std::int32_t key = 0;
    std::vector<eng::Vector3> layerOrigins;
    std::int32_t kind = 0;
    std::int32_t anchorKind = kDefaultAnchor;

    std::string TypeName() const override { return "AttachedEffectGroup"; }

private:
    bool IsMirroredChild(const eng::Transform& child) const;
};

}  // namespace game

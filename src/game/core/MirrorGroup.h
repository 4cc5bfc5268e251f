#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

// A group of transforms mirrored together by the sign of their local x scale.
class MirrorGroup : public eng::Component {
public:
    // Every listed transform gets local x scale -|x| when mirrored, |x| otherwise; then the flag is kept. A
    // missing entry is a NullReferenceException.
    static void SetMirrored(MirrorGroup& group, bool mirrored);
    std::vector<eng::Ref<eng::Transform>> transforms;
    bool mirrored = false;
    std::string TypeName() const override { return "MirrorGroup"; }
};

}  // namespace game

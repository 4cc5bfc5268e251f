#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

// A panel header: a title (heading colour) and a caption that is normal when enabled and greyed out when
// not. Main thread only.
class HeaderView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> titleLabel;
    eng::Ref<eng::Text> captionLabel;

    // Both hidden and empty: the title in the heading colour, the caption greyed out.
    void Reset();
    // Reset, then both shown.
    void Clear();
    void SetEnabled(bool on);

    std::string TypeName() const override { return "HeaderView"; }
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

// A caption part that only ever shows the notice caption's fixed text. Main thread only.
class NoticeCaption : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> caption;

    // Hidden, given the fixed text in the normal colour, shown again.
    void Refresh();
    // The same, left hidden.
    void ResetHidden();

    std::string TypeName() const override { return "NoticeCaption"; }
};

}  // namespace game

#pragma once

#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace eng {
class GameObject;
}

namespace game {

// The debug page switcher's header: the current page's title, the previous- and next-page arrows and the
// close button. Absent parts are skipped. Main thread only.
class DebugPageHeader : public eng::MonoBehaviour {
public:
    // Hides the title and both arrows and empties the title in the caption colour.
    void Clear();
    // Clear, then the title shows again.
    void Reset();
    void SetTitle(std::string_view title);
    void ShowTitle();
    void SetLeftArrowActive(bool active);
    void SetRightArrowActive(bool active);

    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Button> previousArrow;
    eng::Ref<eng::Button> nextArrow;
    eng::Ref<eng::Button> closeButton;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace game {

class ClickRelay;

namespace setup {
class OverrideFlags;
}

// One row of the thumbnail list: the entry's icon, or a placeholder while the entry is not revealed or has
// no icon, and the normal or the selected frame. The list view fills it and keeps its click index. Main
// thread only.
class ThumbnailRow : public eng::MonoBehaviour {
public:
    // Prefab parts.
    eng::Ref<eng::GameObject> normalFrame;
    eng::Ref<eng::Image> iconImage;
    eng::Ref<eng::GameObject> selectedFrame;
    eng::Ref<eng::GameObject> placeholder;
    // The row's click target; the list view gives it its action and the index it stands for.
    eng::Ref<ClickRelay> clickTarget;
    std::int32_t clickIndex = 0;
    // The entry shown (owned by the list's owner).
    setup::OverrideFlags* entry = nullptr;

    // The icon shows when it has a sprite and the entry is revealed; otherwise the placeholder shows.
    void RefreshIcon();
    void SetSelected(bool selected);

    std::string TypeName() const override { return "ThumbnailRow"; }
};

}  // namespace game

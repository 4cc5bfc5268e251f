#pragma once

#include "engine/core/Object.h"

namespace eng {
class RawImage;
class Text;
}  // namespace eng

namespace game::owned {

// The two shown parts of a portrait cell: the name under the portrait and the portrait itself.
class PortraitCellParts {
public:
    eng::Ref<eng::Text> label;
    eng::Ref<eng::RawImage> image;

    // Empty name; the portrait hidden and shown again, which restarts what plays when it shows.
    void Reset() const;
    // Empty name, portrait hidden.
    void Clear() const;
    void ShowPicture() const;
};

}  // namespace game::owned

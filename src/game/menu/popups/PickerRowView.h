#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class RawImage;
class Text;
}  // namespace eng

namespace game::popups {

// A record picker row's name label and picture. Either may be missing; the operations then skip it. Main
// thread only.
class PickerRowView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::RawImage> picture;

    // The name emptied and the picture hidden, then shown again.
    void Reset();
    // The name emptied and the picture hidden.
    void Clear();
    void ShowPicture();

    std::string TypeName() const override { return "PickerRowView"; }
};

}  // namespace game::popups

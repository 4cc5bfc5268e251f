#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class RawImage;
class Sprite;
}  // namespace eng

namespace game {

class SlotChoiceRow;

// A member slot's view: its picture and the choice rows already placed in the prefab (none when the slot
// makes its own). Main thread only.
class MemberSlotView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::RawImage> picture;
    std::vector<eng::Ref<SlotChoiceRow>> placedRows;

    // The picture takes the sprite's texture; a missing sprite leaves it as it is.
    void SetSprite(const eng::Sprite* sprite);
    // The picture hidden, then shown again.
    void Restart();
    void SetPictureVisible(bool visible);
    void ShowPicture();
    void HidePicture();

    std::string TypeName() const override { return "MemberSlotView"; }
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
}  // namespace eng

namespace game::title {

// The parts of one member row of the shop's equip preview: its frame, the better, worse and equipped
// marks, two further graphics, and the two alternative bodies of the row (a member, or the divider between
// the party and the other members). Main thread only.
class EquipPreviewRowView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Image> frameGraphic;
    eng::Ref<eng::GameObject> betterMark;
    eng::Ref<eng::GameObject> worseMark;
    eng::Ref<eng::GameObject> equippedMark;
    eng::Ref<eng::Image> graphicA;
    eng::Ref<eng::Image> graphicB;
    eng::Ref<eng::RectTransform> memberPart;
    eng::Ref<eng::RectTransform> dividerPart;

    // The frame and both graphics hidden in the normal colour, the three marks hidden.
    void Reset();

    std::string TypeName() const override { return "title::EquipPreviewRowView"; }
};

}  // namespace game::title

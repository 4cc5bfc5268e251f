#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Behaviour;
class Button;
class GameObject;
}  // namespace eng

namespace game {

// The parts of one party member row, as its prefab places them; the row controller switches them and every
// use tests that the part is there.
class MemberRowView : public eng::MonoBehaviour {
public:
    // Shown or hidden together.
    eng::Ref<eng::GameObject> frameA;
    eng::Ref<eng::GameObject> frameB;
    eng::Ref<eng::GameObject> lonePart;
    // One of the two shows at a time.
    eng::Ref<eng::GameObject> pairFirst;
    eng::Ref<eng::GameObject> pairSecond;
    // The main part: the row's click and its look flags.
    eng::Ref<eng::Button> mainButton;
    eng::Ref<eng::Animator> mainAnimator;
    eng::Ref<eng::GameObject> mark;
    eng::Ref<eng::GameObject> secondMark;
    eng::Ref<eng::Button> scrollButton;
    // Follows the scroll part's value while enabled.
    eng::Ref<eng::Behaviour> scrollFollower;
    eng::Ref<eng::Button> secondButton;
    // Its own on-off part (the row's switch), with the click that flips it.
    eng::Ref<eng::GameObject> switchPart;
    eng::Ref<eng::Button> switchButton;
    // Enabled or disabled as a whole by the list.
    eng::Ref<eng::Behaviour> enablingPart;
    // Where the list's two cursors sit on this row.
    eng::Ref<eng::GameObject> firstAnchor;
    eng::Ref<eng::GameObject> secondAnchor;

    std::string TypeName() const override { return "MemberRowView"; }
};

}  // namespace game

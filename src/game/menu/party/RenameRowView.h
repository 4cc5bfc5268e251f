#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

// The parts of one row of the rename screen: the member's name and face, the row's button with its animator,
// and the anchor the screen's cursor stands under. Missing parts are skipped. Main thread only.
class RenameRowView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Image> faceImage;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> anchor;

    // The name emptied in the normal text colour; the name and the face hidden.
    void Clear();
    // Clear, then the face and the name shown again (which restarts their animations).
    void Replay();

    std::string TypeName() const override { return "RenameRowView"; }
};

}  // namespace game

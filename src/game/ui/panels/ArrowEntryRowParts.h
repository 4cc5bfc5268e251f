#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The parts of an arrow entry row: the cursor anchors, the button with the row's animator and the name.
class ArrowEntryRowParts : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> firstAnchor;
    eng::Ref<eng::GameObject> secondAnchor;
    eng::Ref<eng::GameObject> thirdAnchor;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Component> extraPart;
    eng::Ref<eng::Text> nameLabel;

    // The name emptied, in the normal text colour.
    void Clear();
    // What a new row starts as: the same as a clear.
    void Initialize() { Clear(); }
    void SetColor(std::uint32_t packedColour);
    void SetName(const std::string& text);
    const std::string& shownName() const { return shownName_; }

    std::string TypeName() const override { return "ArrowEntryRowParts"; }

private:
    std::string shownName_;
};

}  // namespace game

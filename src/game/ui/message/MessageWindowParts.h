#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace game {

// The parts of one message window view, on the object that is shown while the view is open. Any part but
// the text label and the measuring label may be missing from a view; operations on a missing part do nothing.
class MessageWindowParts final : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> hiddenOnReset;
    eng::Ref<eng::GameObject> namePlate;
    eng::Ref<eng::Text> textLabel;
    // Lays candidate lines out for the line wrapper; never shown.
    eng::Ref<eng::Text> measureLabel;
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::GameObject> pageCursor;
    eng::Ref<eng::Transform> namePlateAnchorA;
    eng::Ref<eng::Transform> namePlateAnchorB;
    // Where the confirmation, choice and list windows attach beside the message.
    eng::Ref<eng::Transform> confirmAnchor;
    eng::Ref<eng::Transform> choiceAnchor;
    eng::Ref<eng::Transform> listAnchor;
    eng::Ref<eng::Image> faceImage;
    eng::Ref<eng::Image> frameA;
    eng::Ref<eng::Image> frameB;
    // The page-end cursor is shown only while this is active.
    eng::Ref<eng::GameObject> cursorSwitch;
    eng::Ref<eng::Image> frameC;
    eng::Ref<eng::LayoutGroup> contentGroup;
    eng::Color frameColor = eng::Color::black();
    eng::Color textColor;

    // Hides the reset object and the page cursor, empties the labels and gives the frames and the text their
    // default colours.
    void Reset();

    std::string TypeName() const override { return "MessageWindowParts"; }
};

}  // namespace game

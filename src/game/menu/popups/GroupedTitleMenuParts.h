#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

// The grouped title menu's view: the press-any-button prompt, the menu frame and window, two labels, the
// hint, the news, scene (optional) and two link buttons, the logos and an extra object hidden at set-up.
// Main thread only.
class GroupedTitleMenuParts : public eng::MonoBehaviour {
public:
    static constexpr const char* kFirstLabelKey = "title.label.first";
    static constexpr const char* kSecondLabelKey = "title.label.second";

    // Prefab settings.
    eng::Ref<eng::GameObject> prompt;
    eng::Ref<eng::GameObject> menuFrame;
    eng::Ref<eng::GameObject> menuWindow;
    eng::Ref<eng::Text> firstLabel;
    eng::Ref<eng::Text> secondLabel;
    eng::Ref<eng::GameObject> hint;
    eng::Ref<LabeledButton> newsButton;
    eng::Ref<LabeledButton> sceneButton;
    eng::Ref<eng::Image> subLogo;
    eng::Ref<eng::Image> titleLogo;
    eng::Ref<LabeledButton> linkButton;
    eng::Ref<eng::Image> linkImage;
    eng::Ref<LabeledButton> secondLinkButton;
    eng::Ref<eng::GameObject> extra;

    // The labels in their colours (caption, black), shown with their texts; the hint and the frame hidden.
    void Initialize();
    // The labels' colours reset, the hint hidden.
    void ResetLabels();

    std::string TypeName() const override { return "GroupedTitleMenuParts"; }
};

}  // namespace game

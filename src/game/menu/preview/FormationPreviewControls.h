#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class EncounterPreviewModeController;
class FormationPreviewView;
class SwitchView;

// The formation preview's button bar: the camera mode switch, the next-formation button, the battle button,
// the fourth button (its click bound by the view) and a hidden button. It labels them, binds their clicks
// and forwards each click to the view or to the view's owner, with the menu click sound. Every part is
// optional. Main thread only.
class FormationPreviewControls : public eng::MonoBehaviour {
public:
    // A button and the parts shown with it.
    struct ButtonGroup {
        eng::Ref<eng::GameObject> root;
        eng::Ref<eng::Text> label;
        eng::Ref<eng::Button> button;
        eng::Ref<eng::GameObject> extra;
        eng::Ref<eng::GameObject> secondExtra;
    };

    // Scene settings.
    eng::Ref<EncounterPreviewModeController> owner;
    eng::Ref<FormationPreviewView> view;
    eng::Ref<SwitchView> cameraSwitch;
    ButtonGroup nextButton;
    ButtonGroup battleButton;
    ButtonGroup fourthButton;
    ButtonGroup hiddenButton;

    // Run once by the view's start-up: the extras hidden, the switch set to the view's mode, the labels and
    // the clicks; the hidden group hidden.
    void Start() override;
    // The fourth button's click.
    void BindFourth(std::function<void()> action);
    void SetNextVisible(bool visible);
    bool IsNextVisible() const;
    void ResetSwitch();
    bool IsSwitchOn() const;

    void OnSwitchClicked();
    void OnNextClicked();
    void OnBattleClicked();
    void OnHiddenClicked();

    std::string TypeName() const override { return "FormationPreviewControls"; }

private:
    void SetSwitch(bool on);

    bool started_ = false;
    bool switchOn_ = false;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

// The system page's controls, placed by its prefab in this order; any may be absent. The first and third
// references and toggles 1 to 4 are the prefab's own: the page gives them no action. Main thread only.
class SystemDebugPageView : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "SystemDebugPageView"; }

    eng::Ref<eng::GameObject> firstPart;
    eng::Ref<eng::Button> buttonA;
    eng::Ref<eng::GameObject> thirdPart;
    eng::Ref<eng::Slider> speedSlider;
    eng::Ref<eng::InputField> speedField;
    eng::Ref<eng::Button> buttonB;
    eng::Ref<eng::Button> buttonC;
    eng::Ref<eng::Button> kindSwapButton;
    eng::Ref<eng::Button> buttonE;
    eng::Ref<eng::InputField> numberField1;
    eng::Ref<eng::InputField> numberField2;
    eng::Ref<eng::InputField> numberField3;
    eng::Ref<eng::InputField> fieldOfViewField;
    eng::Ref<eng::Toggle> toggle1;
    eng::Ref<eng::Toggle> toggle2;
    eng::Ref<eng::Dropdown> dropdown;
    eng::Ref<eng::Slider> fieldOfViewSlider;
    eng::Ref<eng::Slider> timeScaleSlider;
    eng::Ref<eng::InputField> timeScaleField;
    eng::Ref<eng::Slider> blendSlider;
    eng::Ref<eng::InputField> blendField;
    eng::Ref<eng::Slider> layerScaleSlider;
    eng::Ref<eng::InputField> layerScaleField;
    eng::Ref<eng::Text> screenLabel;
    eng::Ref<eng::Toggle> toggle3;
    eng::Ref<eng::Button> buttonF;
    eng::Ref<eng::Text> controllerTypeLabel;
    eng::Ref<eng::Button> buttonG;
    eng::Ref<eng::Button> buttonH;
    eng::Ref<eng::Toggle> toggle4;
    eng::Ref<eng::Toggle> toggle5;
    eng::Ref<eng::Toggle> toggle6;
};

}  // namespace game

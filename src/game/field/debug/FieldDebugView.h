#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/ui/debug/DebugControl.h"
#include "game/ui/debug/DebugToggle.h"

namespace game {

// The field page's widgets, placed by its prefab; any may be absent. The page's cursor goes over the
// controls in this order: controlB, controlA, controlC, controlD, controlE, listA, listB, controlF, listC,
// controlH, mapFlagToggle, controlI, controlG, controlJ. The number fields are read as text. Main thread
// only.
class FieldDebugView : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "FieldDebugView"; }

    eng::Ref<DebugControl> controlA;
    eng::Ref<DebugControl> controlB;
    eng::Ref<DebugControl> controlC;
    eng::Ref<DebugControl> controlD;
    eng::Ref<DebugControl> controlE;
    std::vector<eng::Ref<DebugControl>> listA;
    std::vector<eng::Ref<DebugControl>> listB;
    eng::Ref<DebugControl> controlF;
    std::vector<eng::Ref<DebugControl>> listC;
    eng::Ref<DebugControl> controlG;
    // The two-number entry's fields.
    eng::Ref<eng::InputField> firstNumberField;
    eng::Ref<eng::InputField> secondNumberField;
    // The three-number entry's check toggle and fields.
    eng::Ref<eng::Toggle> checkToggle;
    eng::Ref<eng::InputField> entryFieldA;
    eng::Ref<eng::InputField> entryFieldB;
    eng::Ref<eng::InputField> entryFieldC;
    eng::Ref<DebugControl> controlH;
    // Shows whether the chosen location's map flag is set.
    eng::Ref<DebugToggle> mapFlagToggle;
    eng::Ref<DebugControl> controlI;
    eng::Ref<DebugControl> controlJ;
};

}  // namespace game

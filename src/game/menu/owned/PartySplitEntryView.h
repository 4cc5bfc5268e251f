#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/CommandRows.h"
#include "game/ui/widgets/ConditionDisplay.h"

namespace game {

// The parts one character entry of the party split screen drives: the character's animated figure, the two
// places a cursor can follow (the first while the cursor is bright, the second while it is dimmed), the
// click receiver with the entry's index and the slot number label. Prefab settings; main thread only.
class PartySplitEntryView : public eng::MonoBehaviour {
public:
    eng::Ref<ConditionDisplay> memberGraphic;
    eng::Ref<eng::GameObject> anchorA;
    eng::Ref<eng::GameObject> anchorB;
    lists::RowClickTarget clickTarget;
    eng::Ref<eng::Text> numberLabel;

    ConditionDisplay* GetMemberGraphic() const { return memberGraphic.get(); }
    eng::GameObject* GetAnchorA() const { return anchorA.get(); }
    eng::GameObject* GetAnchorB() const { return anchorB.get(); }
    lists::RowClickTarget& GetClickTarget() { return clickTarget; }
    eng::Text* GetNumberLabel() const { return numberLabel.get(); }

    // The figure and the number hidden; a missing part is skipped.
    void Clear();

    std::string TypeName() const override { return "PartySplitEntryView"; }
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class Text;
}  // namespace eng

namespace game {

// The parts of a member's status block in the party-member screens: the first and second labels, the HP and
// MP groups (caption, separator, current and maximum value), the first-value and capped-value groups, a
// further caption with two labels, an extra group with its caption, separator and two values, two lists of
// small labels and three frame parts. It only clears the block or shows one caption group with its fixed
// texts; the screens write the values. The plain and key variants clear differently. A missing part is
// skipped. Main thread only.
class PartyStatusView : public eng::MonoBehaviour {
public:
    using LabelList = std::vector<eng::Ref<eng::Text>>;

    // Prefab settings.
    eng::Ref<eng::Text> firstLabel;
    eng::Ref<eng::Text> secondLabel;
    eng::Ref<eng::Text> hpCaption;
    eng::Ref<eng::Text> hpSeparator;
    eng::Ref<eng::Text> currentHp;
    eng::Ref<eng::Text> maxHp;
    eng::Ref<eng::Text> mpCaption;
    eng::Ref<eng::Text> mpSeparator;
    eng::Ref<eng::Text> currentMp;
    eng::Ref<eng::Text> maxMp;
    LabelList labelList1;
    LabelList labelList2;
    eng::Ref<eng::Text> firstValueCaption;
    eng::Ref<eng::Text> firstValue;
    eng::Ref<eng::Text> cappedValueCaption;
    eng::Ref<eng::Text> cappedValue;
    eng::Ref<eng::Component> partA;
    eng::Ref<eng::Component> framePart;
    eng::Ref<eng::Component> partB;
    eng::Ref<eng::Text> furtherCaption;
    eng::Ref<eng::Text> furtherLabel1;
    eng::Ref<eng::Text> furtherLabel2;
    eng::Ref<eng::Text> extraCaption;
    eng::Ref<eng::Text> extraSeparator;
    eng::Ref<eng::Text> extraValue1;
    eng::Ref<eng::Text> extraValue2;

    // Every label hidden, empty and in its colour (captions entry 3, the rest 0); parts A and B hidden, and
    // the frame part the one part shown.
    virtual void Clear() = 0;
    void ShowHpGroup();
    void ShowMpGroup();
    void ShowFirstValueGroup();
    void ShowCappedValueGroup();
    void ShowExtraGroup();
    void ShowSingleLabel();
    // Only with both label lists: list 1 shown, list 2 shown with the separator text.
    void ShowSeparators();

    std::string TypeName() const override { return "PartyStatusView"; }

protected:
    // What both variants' clear does.
    void ClearBlock();
};

}  // namespace game

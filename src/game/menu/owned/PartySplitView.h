#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class ConditionDisplay;
class KeyGuideBar;
class PartySplitEntry;

// The screen parts of the party split screen: title and caption, the detail labels of the character under
// the cursor, the covers over the parties not in play, the cursor parents, the key guide and six lists of
// character entries (the roster; the four slots of each party in the normal layout; party 1's slots and the
// eight slots parties 2 and 3 share in the alternate layout). The screen reads and writes the parts; the
// view only resets and shows them. Missing parts are skipped. Prefab settings; main thread only.
class PartySplitView : public eng::MonoBehaviour {
public:
    using Entries = std::vector<eng::Ref<PartySplitEntry>>;

    eng::Ref<eng::Text> titleLabel;
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<ConditionDisplay> conditionDisplay;
    eng::Ref<eng::Text> recordLabel1;
    eng::Ref<eng::Text> recordLabel2;
    eng::Ref<eng::Text> captionLabelA;
    eng::Ref<eng::Text> captionLabelB;
    eng::Ref<eng::Text> recordLabel3;
    eng::Ref<eng::Text> recordLabel4;
    eng::Ref<eng::Text> optionalCaption1;
    eng::Ref<eng::Text> optionalCaption2;
    eng::Ref<eng::Text> optionalValue1;
    eng::Ref<eng::Text> optionalValue2;
    eng::Ref<eng::Text> captionLabelC;
    eng::Ref<eng::Text> recordLabel5;
    eng::Ref<eng::Text> recordNameLabel;
    eng::Ref<eng::GameObject> guideHome;
    eng::Ref<KeyGuideBar> keyGuide;
    eng::Ref<eng::GameObject> partyCover1;
    eng::Ref<eng::GameObject> partyCover2;
    eng::Ref<eng::GameObject> partyCover3;
    eng::Ref<eng::GameObject> rosterCursorParent;
    eng::Ref<eng::GameObject> slotCursorParent;
    eng::Ref<eng::GameObject> detailPart1;
    eng::Ref<eng::GameObject> detailPart2;
    eng::Ref<eng::GameObject> detailPart3;
    Entries rosterEntries;
    Entries partyBlock1;
    Entries partyBlock2;
    Entries partyBlock3;
    Entries altBlock;
    Entries sharedBlock;
    eng::Ref<eng::GameObject> returnPart;
    eng::Ref<eng::GameObject> normalLayoutObject;
    eng::Ref<eng::GameObject> altLayoutObject;

    // The key guide emptied; every label hidden, recoloured and emptied; the covers hidden; the static
    // captions given their texts (title 579, separators 14, HP 20, MP 21, level 15); every entry cleared.
    void Reset();
    // Reset, then every label shown (the condition display is left as it is).
    void ResetAndShow();

    // The party's block of the normal layout (1 to 3); null for another party.
    const Entries* PartyBlock(int party) const;

    std::string TypeName() const override { return "PartySplitView"; }
};

}  // namespace game

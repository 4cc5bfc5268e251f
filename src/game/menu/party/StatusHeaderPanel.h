#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class KeyGuideEntry;

// The header of the per-member status page: five captions with their values (the capped and refreshed
// values, the kind's name and its rule text), the member's listed record names, two animated markers, the
// key guides of the previous and next member, two parts the member display rule shows, the root the detail
// window replaces and the part hidden while the page shows one given character. Missing parts are skipped.
// Main thread only.
class StatusHeaderPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> caption1;
    std::vector<eng::Ref<eng::Text>> nameLabels;
    eng::Ref<eng::Text> caption2;
    eng::Ref<eng::Text> value1;
    eng::Ref<eng::Text> caption3;
    eng::Ref<eng::Text> value2;
    eng::Ref<eng::Text> caption4;
    eng::Ref<eng::Text> value3;
    eng::Ref<eng::Text> caption5;
    eng::Ref<eng::Text> value4;
    eng::Ref<eng::Animator> marker1;
    eng::Ref<eng::Animator> marker2;
    eng::Ref<KeyGuideEntry> previousGuide;
    eng::Ref<KeyGuideEntry> nextGuide;
    // The pointer layout's step buttons (beside the previous and next key guides); none in the key layout.
    eng::Ref<eng::Button> previousButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::GameObject> optionalPartA;
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> optionalPartB;
    eng::Ref<eng::GameObject> steppingPart;

    // Both key guides hidden (the guide registry keeps them), every caption reset in the caption colour and
    // given its fixed text, the values and names emptied and hidden in the normal text colour, both markers
    // hidden.
    void Reset();
    // Reset, then every caption, value and name label shown.
    void Show();

    std::string TypeName() const override { return "StatusHeaderPanel"; }
};

}  // namespace game

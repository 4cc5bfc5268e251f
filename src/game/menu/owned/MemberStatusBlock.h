#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game::owned {

// The text block of a member panel: the name, two captioned value groups of three labels each (the third a
// placeholder text) and two lists of further value labels. It only shows, hides, empties and colours them;
// what each label says is the member text writer's business. Main thread only.
class MemberStatusBlock : public eng::MonoBehaviour {
public:
    // Prefab settings; every part is optional.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> firstCaption;
    eng::Ref<eng::Text> firstA;
    eng::Ref<eng::Text> firstB;
    eng::Ref<eng::Text> firstC;
    eng::Ref<eng::Text> secondCaption;
    eng::Ref<eng::Text> secondA;
    eng::Ref<eng::Text> secondB;
    eng::Ref<eng::Text> secondC;
    std::vector<eng::Ref<eng::Text>> firstValueList;
    std::vector<eng::Ref<eng::Text>> secondValueList;
    std::vector<eng::Ref<eng::Component>> extraParts;

    // Everything hidden and empty in its normal colour (the captions in the caption colour), the root hidden.
    void Reset();
    void ResetValueLists();
    // Reset, then the name, both captions with their texts and both groups shown, the placeholders filled,
    // the value lists at their defaults and the root shown.
    void ShowEmpty();
    void ShowValueListDefaults();
    // Shows or hides the second caption and its value labels.
    void ShowSecondPair(bool shown);

    std::string TypeName() const override { return "owned::MemberStatusBlock"; }
};

}  // namespace game::owned

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class CharacterIconList;
class CharacterStatusView;
class ConditionDisplay;
class OwnedCharacter;

// The status header of the pointer-driven member screens: the character's name and linked record, kind
// name, level, HP and MP gauges, value labels, condition markers and condition icons. The name is in the
// colour of members outside the formation when the character is not in it; the MP gauge shows only for a
// character the member filter shows it for. The host calls Init once and Show whenever the shown character
// changes. Main thread only.
class CharacterStatusPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<CharacterStatusView> view;
    eng::Ref<CharacterIconList> conditionIcons;
    eng::Ref<ConditionDisplay> conditions;

    // The view's default look, the conditions hidden.
    void Init();
    // Everything filled from the character (`detail` is the conditions' detailed look); no character leaves
    // the texts as the status text sets them for none and changes nothing else.
    void Show(std::shared_ptr<OwnedCharacter> shown, bool detail);
    // The gauge colours by the conditions, the conditions and the condition icons alone.
    void ShowDetails(const OwnedCharacter& shown, bool detail);
    // The kind name: the job record's name of the id, empty for an id without a record.
    void ShowKindName(std::int32_t id);
    // The name and sub text in the packed colour.
    void SetNameColor(std::uint32_t packed);
    void SetVisible(bool visible);

    const std::shared_ptr<OwnedCharacter>& character() const { return character_; }

    std::string TypeName() const override { return "CharacterStatusPanel"; }

private:
    std::shared_ptr<OwnedCharacter> character_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/panels/EntryRowBase.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class IdPairRecord;
class OwnedCharacter;

// A row of a slot entry list: the shared row parts and looks, its two value parts (the value's caption and
// the value the character sees), the count of an entry in progress with its companion mark, and the texts'
// colour. Main thread only.
class SlotEntryRow final : public EntryRowBase {
public:
    // Prefab parts.
    eng::Ref<eng::Text> valueCaption;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::Text> countText;
    eng::Ref<eng::GameObject> countMark;

    // The parts of a plain row under the root (the sample's row prefab).
    static void Build(eng::GameObject* root);

    // Shows or hides the two value parts.
    void ShowValueParts(bool on);
    // Stores the entry and shows its name (the message of its catalogue record's name key). Not compact: the
    // value parts show the value of the entry's ability as the selected variant shows it to the character
    // (which may be null). The count and its mark show only while the entry's count is above 0 and below
    // the value an entry must reach (RecordValueRule::GetMinimumValue).
    void SetEntry(std::shared_ptr<IdPairRecord> entry, const OwnedCharacter* character, bool compact);
    // The colour of the name, value and count texts, packed with red in the lowest byte.
    void SetTextColor(std::uint32_t packedColour);

    std::string TypeName() const override { return "SlotEntryRow"; }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace game {
class AbilityRecord;
class OwnedCharacter;
class SpriteAnimationRow;
class TypeFlagsRecord;
}  // namespace game

namespace game::title {

class LabelPair;
class SlotEntryView;

// One party member's block in the member slot picker: the member's name and a caption saying whether the
// member may take the ability being placed, the member's animated figure, and one entry per slot of the
// member's slot table of the ability's kind. Only the entries of an available block can be chosen. A missing
// label pair, sprite or entry is skipped. Main thread only.
class MemberSlotGroup : public eng::MonoBehaviour {
public:
    // The caption of a member who has learned from the item already, and of one who may not use it.
    static constexpr std::int32_t kHeldPlace = 203;
    static constexpr std::int32_t kNotUsablePlace = 202;
    // The ability's column naming its slot table kind, and the one naming who may use it.
    static constexpr int kSlotKindColumn = 2;
    static constexpr int kUsabilityColumn = 16;
    // The sprite group of the asset-name table and the keys of the entries' four icons.
    static constexpr const char* kIconGroup = "ui_common_sprite";
    static constexpr const char* kSameRecordIconKey = "slot_same_record";
    static constexpr const char* kNotUsableIconKey = "slot_not_usable";
    static constexpr const char* kUsableIconKey = "slot_usable";
    static constexpr const char* kUnavailableIconKey = "slot_usable_unavailable";

    // Prefab settings.
    eng::Ref<LabelPair> labels;
    eng::Ref<SpriteAnimationRow> sprite;
    std::vector<eng::Ref<SlotEntryView>> entries;

    // Labels emptied and shown, the sprite reset, every entry cleared and owned by this block.
    void Reset();
    // The block for the member and the ability the item (holderRecordId) teaches: the member's name and
    // figure, then, unless the ability's usability record is missing (availability, caption and entries are
    // then left as they were), the caption and look (a member who has learned from the item: 203 and dimmed;
    // one whose kind may use it: no caption, normal and walking; else 202 and dimmed) and the entries. A
    // missing ability is a NullReferenceException.
    void Fill(const OwnedCharacter* member, std::int32_t holderRecordId, const AbilityRecord* target);
    // Labels and entries in the normal colour when available, else dimmed.
    void SetAvailableLook(bool available);
    // Each entry from the slot of the same place in the member's slot table of the ability's kind: the
    // member's id, the id of the item in the slot (0 for none), the slot's number (0 for a place past the
    // table's slots or a member without such a table), the item's name with its icon (the same-record icon
    // when the slot holds the ability itself), or for an empty slot no text and the usable, unavailable or
    // not-usable icon. A missing member is a NullReferenceException.
    void FillEntries(const OwnedCharacter* member, std::int32_t holderRecordId, const AbilityRecord* target,
                     const TypeFlagsRecord* usability);
    // The entries when available, else none.
    std::vector<eng::Ref<SlotEntryView>> GetAvailableEntries() const;
    void TickSprite();
    bool available() const { return available_; }

    // The icons from the asset-name table's sprite group; null when the table does not name one or it is not
    // loaded.
    static eng::Sprite* GetSameRecordIcon();
    static eng::Sprite* GetNotUsableIcon();
    // The usable icon, or with available false the usable-but-unavailable one.
    static eng::Sprite* GetUsableIcon(bool available);

    std::string TypeName() const override { return "title::MemberSlotGroup"; }

private:
    bool available_ = false;
};

}  // namespace game::title

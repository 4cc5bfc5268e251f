#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {
class AbilityRecord;
class EquipmentRecord;
class OwnedCharacter;
class SpriteAnimationRow;
class Table11Record;
}  // namespace game

namespace game::title {

class EquipPreviewRowView;

// One member row of the shop's equip preview: the member's animated sprite and whether the article the
// list has selected would raise (better mark) or lower (worse mark) the member's compared parameter, and
// whether the member has it equipped already. The comparison equips a copy of the member; the member shown
// is never changed. Main thread only.
class EquipPreviewRow : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<EquipPreviewRowView> view;
    eng::Ref<SpriteAnimationRow> sprite;

    // The view's reset, then the sprite's.
    void Reset();
    // The member shown; its sprite from the member's character and progress ids, standing.
    void SetCharacter(std::shared_ptr<OwnedCharacter> character);
    const std::shared_ptr<OwnedCharacter>& character() const { return character_; }

    // The looks: neutral stands with no better or worse mark; ready plays the ready cycle; walking hides
    // all three marks while the panel slides in; cleared also hides the equipped mark.
    void ShowNeutral();
    void ShowReady();
    void StartWalk();
    void ShowBetter();
    void ShowWorse();
    void ShowPlain();
    void ShowCleared();

    // The preview of a weapon (kind 2) or armour (kind 3) article: a member whose group may not use it
    // stands neutral; one who may is ready, and each slot the article fits that holds something is tried on
    // a copy of the member: a higher value marks it better and ends the search, a lower one worse, an equal
    // one neither, so the last slot tried decides unless one was better. The equipped mark shows whether
    // the member wears the article. Nothing without a detail record, a member, or its group or slot record.
    void PreviewKind2(std::int32_t itemId, const EquipmentRecord* detail);
    void PreviewKind3(std::int32_t itemId, const Table11Record* detail);
    // An ability article (kind 4): ready when the member's group may learn it, else neutral, and the held
    // mark of the equipment rules; no better or worse mark.
    void PreviewKind4(std::int32_t itemId, const AbilityRecord* detail);

    // The row as wide as its member part (true) or its divider part; nothing when either is missing.
    void FitWidth(bool memberPart);
    // The member part shown and the divider hidden, or the reverse.
    void ShowMemberPart(bool member);

    void Update() override;

    std::string TypeName() const override { return "title::EquipPreviewRow"; }

private:
    void PreviewGear(std::int32_t itemId, std::int32_t groupId, std::int32_t slotSetId, bool weapon);
    void SetMarks(bool better, bool worse);
    void ShowEquipped(bool shown);

    std::shared_ptr<OwnedCharacter> character_;
};

}  // namespace game::title

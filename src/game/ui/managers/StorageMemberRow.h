#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/managers/ItemListRowView.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class OwnedCharacter;

// A party member's row beside a storage list: the member's name, and for the item under the list's cursor
// two comparison parts, the first whether the member's kind may use it (a mark in the higher-value colour, or
// in the disabled colour when not) and the second shown while the member has the item equipped. Items of
// another kind than equipment, an attachment or an ability show neither part. Without a member the row is
// hidden. Missing parts are skipped. Main thread only.
class StorageMemberRow : public ItemListRowView {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> fitMark;
    eng::Ref<eng::GameObject> equippedPart;

    // The name emptied in the normal colour, both comparison parts hidden.
    void Prepare();
    // Shows the member (its name), or hides the row for none.
    void SetMember(std::shared_ptr<OwnedCharacter> member);
    const OwnedCharacter* member() const { return member_.get(); }
    bool IsFitShown() const;
    bool IsEquippedShown() const;

    // A member row shows no item of its own.
    void Mark(bool) override {}
    void Fill(const ItemRowRecord&) override {}
    void ShowEquipmentDetail(std::int32_t itemId, const EquipmentRecord* detail) override;
    void ShowAttachmentDetail(std::int32_t itemId, const Table11Record* detail) override;
    void ShowAbilityDetail(std::int32_t itemId, const AbilityRecord* detail) override;
    // Both comparison parts hidden; the member stays shown.
    void ClearDetail() override;
    void Hide() override { ClearDetail(); }

    std::string TypeName() const override { return "StorageMemberRow"; }

private:
    void ShowComparison(bool fits, bool equipped);

    std::shared_ptr<OwnedCharacter> member_;
};

}  // namespace game

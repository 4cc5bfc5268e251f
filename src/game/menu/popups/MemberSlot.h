#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/owned/MemberPairPanel.h"
#include "game/menu/popups/SlotChoiceEntry.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class MemberSlotView;
class SlotChoiceRow;

// One slot of the member slot panel: a picture, the stored record it shows and two choice rows, row 0 of
// kind 2 (the record's text) and row 1 of kind 1 (the name its character record links to). A click on a row
// reports (row kind, slot index) to the owner. Main thread only.
class MemberSlot : public eng::MonoBehaviour {
public:
    using ChoiceAction = std::function<void(std::int32_t kind, std::int32_t slotIndex)>;

    // The asset-name table's group and key of the row prefab a slot without placed rows copies.
    static constexpr const char* kRowGroup = "ui_popup";
    static constexpr const char* kRowKey = "SlotChoiceRow";

    std::int32_t index = 0;
    // Prefab settings.
    eng::Ref<eng::GameObject> rowParent;
    eng::Ref<MemberSlotView> view;
    // The message keys of the second labels of row 0 and row 1.
    std::array<std::int32_t, 2> rowKeys;

    std::vector<eng::Ref<SlotChoiceRow>> rows;
    ChoiceAction onChoice;

    MemberSlot();

    // The picture restarted, the two rows made (once) with their second labels, then the action and index
    // kept.
    void Setup(std::int32_t slotIndex, ChoiceAction callback);
    // The view's placed rows set up, or two rows copied from the row prefab when the view places none.
    // InvalidOperationException without a view or with fewer than two placed rows.
    void CreateRows();
    // A row copied from the row prefab under the row parent and set up; null when the copy has no row.
    // NullReferenceException when the prefab is not loaded.
    SlotChoiceRow* CreateRow(const SlotChoiceEntry& entry);
    // A copy, under the parent, of the prefab the asset-name table names by group and key; the slot and its
    // panel copy their prefabs alike. NullReferenceException when the prefab is not loaded.
    static eng::GameObject* CopyPrefab(const char* group, const char* key, eng::GameObject* parent);
    void SetRowTexts();
    // The record kept and shown: its text on row 0; the linked name on row 1 and the picture when the master
    // tables hold the record and its linked record, else neither.
    void SetRecord(const owned::PairMemberData& stored);
    void SetRow0Text(const std::string& value);
    void SetRow1Text(const std::string& value);
    // Kind 1 shows row 1 alone, kind 2 row 0 alone; any other kind changes nothing.
    void ShowKind(std::int32_t kind);
    void SetKind1RowActive(bool active);
    void SetKind2Marked(bool marked);
    void SetRowsActive(bool active);
    void SetPictureVisible(bool visible);
    void SetVisible(bool visible);
    void OnRowClicked(std::int32_t kind);

    const std::string& text() const { return text_; }
    const owned::PairMemberData& record() const { return record_; }
    SlotChoiceRow* Row(std::size_t position) const;

    std::string TypeName() const override { return "MemberSlot"; }

private:
    SlotChoiceRow* FirstOfKind(std::int32_t kind) const;

    std::string text_;
    owned::PairMemberData record_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/owned/MemberPairPanel.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
}

namespace game {
class MenuCursor;
}

namespace game::owned {

class CommandRowView;
class PairEntryRow;

// Four member pair panels in two rows of two, each with its text entry above its record entry, and a
// confirm row below them. One cursor moves over the entries and the confirm row with the four directions
// (a press at once, a held key repeating); decide and cancel go to the owner, which decides what they do:
// the grid changes no data. Positions are member * 2 (+ 1 for the record entry), or the member alone once
// the owner drops the record entries; the confirm row's position is the entry count (8, or 4). Reported
// kinds: 2 text entry, 1 record entry, 3 the confirm row (member 0). Setup runs before the first Update.
// Main thread only.
class MemberPairGrid : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kMemberCount = 4;
    static constexpr std::int32_t kConfirmKind = 3;
    // The part every panel is copied from.
    static constexpr const char* kPanelKey = "MemberPairPanel";
    // Message key places: the confirm row's caption and the info texts of the two entry kinds.
    static constexpr std::int32_t kConfirmCaptionPlace = 208;
    static constexpr std::int32_t kTextEntryInfoPlace = 377;
    static constexpr std::int32_t kRecordEntryInfoPlace = 378;

    // Prefab settings; either may be missing.
    eng::Ref<eng::GameObject> panelParent;
    eng::Ref<CommandRowView> confirmPart;

    // The owner's callbacks: an entry was chosen (kind, member), the cursor moved (kind, member), cancel,
    // and the confirm row chosen.
    std::function<void(std::int32_t kind, std::int32_t member)> onDecided;
    std::function<void(std::int32_t kind, std::int32_t member)> onSelectionChanged;
    std::function<void()> onCancelled;
    std::function<void()> onConfirmed;

    void Setup();
    void CreatePanels();
    MemberPairPanel* CreatePanel(std::int32_t member);
    // Panel i shows member i; then the cursor's place is reported.
    void SetMembers(const std::vector<PairMemberData>& members);
    // Hides and drops every record entry: one entry per member from now on.
    void RemoveRecordEntries();
    bool HasRecordEntries() const;
    // The cursor on the panel of the member id (the first panel when none holds it).
    void SelectMember(std::int32_t memberId);
    // The cursor on the position, reported; past the confirm row nothing is reported.
    void SetCursor(std::int32_t position);
    void RefreshHighlight();
    bool IsOnConfirm() const;
    // The owner's per-frame call (after Setup).
    void Tick();
    // The click of the confirm row, with the row index its receiver holds.
    void OnConfirmClicked(std::int32_t index);
    // The click of an entry.
    void OnEntryClicked(const PairEntryRow& entry);
    // Refills the panels' references and texts, in panel order.
    void CollectPanelValues();

    static std::string InfoTextFor(std::int32_t kind);
    // 1, 2 and 3 stay; any other value is 0.
    static std::int32_t KindOf(std::int32_t value);
    // member * 2 (+ 1 for the second entry) for members 0 to 3, else 0.
    static std::int32_t PositionOf(std::int32_t member, bool second);
    // The step tables by input action (5 up, 6 down, 7 left, 8 right; left and right agree): the two-entry
    // layout's and the one-entry layout's. A position outside the table gives 0.
    static std::int32_t NavigatePairs(std::int32_t position, std::int32_t action);
    static std::int32_t NavigateSingle(std::int32_t position, std::int32_t action);

    std::int32_t cursorIndex() const { return index_; }
    std::int32_t entryCount() const { return static_cast<std::int32_t>(entries_.size()); }
    std::int32_t chosenMember() const { return chosenMember_; }
    const std::string& infoText() const { return infoText_; }
    const std::vector<eng::Ref<MemberPairPanel>>& panels() const { return panels_; }
    const std::vector<eng::Ref<PairEntryRow>>& entries() const { return entries_; }
    const std::vector<eng::Ref<eng::Object>>& panelReferences() const { return panelReferences_; }
    const std::vector<std::string>& panelTexts() const { return panelTexts_; }
    MenuCursor* cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "owned::MemberPairGrid"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void StepCursor();
    void PlaceCursor();
    void BindEntryClicks();
    void ReportSelection();
    // The entry at the position, or null (the confirm row and past it).
    PairEntryRow* EntryAt(std::int32_t position) const;
    std::int32_t Navigate(std::int32_t position, std::int32_t action) const;
    std::int32_t PositionOfEntry(const PairEntryRow& entry) const;

    std::string infoText_;
    std::vector<eng::Ref<MemberPairPanel>> panels_;
    std::vector<eng::Ref<PairEntryRow>> entries_;
    std::vector<eng::Ref<eng::Object>> panelReferences_;
    std::vector<std::string> panelTexts_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeat_;
    std::int32_t index_ = 0;
    std::int32_t chosenMember_ = 0;
};

}  // namespace game::owned

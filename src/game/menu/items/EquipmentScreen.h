#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/items/MenuFramePage.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class CanvasGroup;
}

namespace game {
class ButtonPopup;
class OwnedCharacter;
}  // namespace game

namespace game::items {

class EquipmentCandidateList;
class EquipmentItemDetail;
class EquipmentMemberPage;

// A member handed between the pages of the field menu: the equipment screen's result on leave (flag 0), or
// the frame's member for another page (flag 1).
struct EquipmentScreenResult : MenuArgument {
    std::shared_ptr<OwnedCharacter> character;
    std::int32_t memberIndex = 0;
    std::int32_t flag = 0;
};

// The field menu's equipment screen (page kind 3, and the member pickers of kinds 11 and 12): the member
// page, the candidate list and the item detail side by side for one member at a time, states 0 (closed)
// and 1 (open), the slot each member chose last (used with the cursor-memory option), and a one-button
// notice. Leaving it raises the back request with the shown member in the picker modes and with nothing
// otherwise. Hidden means off-screen at alpha 0. Main thread only.
class EquipmentScreen : public eng::MonoBehaviour, public MenuFramePage {
public:
    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kOpen = 1;
    static constexpr std::int32_t kFirstPicker = 11;
    static constexpr std::int32_t kSecondPicker = 12;
    static constexpr std::int32_t kLockedSlot = 5;
    static constexpr std::int32_t kCommandSe = 2;
    static constexpr float kOffScreen = 10000.0f;

    // Prefab settings.
    eng::Ref<EquipmentMemberPage> memberPage;
    eng::Ref<EquipmentCandidateList> candidateList;
    eng::Ref<EquipmentItemDetail> itemDetail;
    eng::Ref<eng::CanvasGroup> canvasGroup;

    static std::shared_ptr<EquipmentScreenResult> Create(std::shared_ptr<OwnedCharacter> character,
                                                         std::int32_t memberIndex, std::int32_t flag);

    // The states, the frame, slot 1, the three pages initialised, state 0.
    void Setup(MenuFrame* frame);
    void SetOpen(bool open) override;
    void Update() override;
    void RequestState(std::int32_t state) { requested_ = state; }
    std::shared_ptr<OwnedCharacter> GetCharacter(std::int32_t memberIndex);
    std::shared_ptr<OwnedCharacter> AdvanceMember();
    void RefreshPages();
    // The detail of the entry, of the list's current entry for none, or of no entry.
    void ShowDetailFor(const ItemRowRecord* entry);
    // Algorithms of the pages' callbacks.
    void OnMemberChanged(std::int32_t memberIndex);
    void OnSlotSelected(std::int32_t slot);
    void OnUnequipAll();
    void OnAutoEquip();
    void OnCandidateDecided(const ItemRowRecord* entry, bool confirmed);
    void CloseNotice();
    // Leaves the screen (see the class comment); always true.
    bool Cancel();
    bool IsNoticeOpen() const;
    void SetArgument(const Argument& argument);

    // The page-group operations.
    void SetupWithFrame(MenuFrame* frame) override { Setup(frame); }
    void SetFocus(bool on) override { SetOpen(on); }
    void Highlight() override { RefreshPages(); }
    bool IsActive() const override { return IsNoticeOpen(); }
    void Reset() override;
    void SetMode(std::int32_t mode) override { mode_ = mode; }
    void Notify(const Argument& argument) override { SetArgument(argument); }
    bool Decide() override { return Cancel(); }
    bool IsHandlingBack() const override { return IsNoticeOpen(); }

    std::int32_t CurrentState() const;
    std::int32_t memberIndex() const { return memberIndex_; }
    std::int32_t slot() const { return slot_; }
    std::int32_t mode() const { return mode_; }
    ButtonPopup* notice() const { return notice_.get(); }

    std::string TypeName() const override { return "items::EquipmentScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    // The open state's entry: the slot, the three pages, their callbacks and the command buttons.
    void RefreshOnOpen();
    void RefreshForSlot();
    void ComputeSlot(std::int32_t memberIndex);
    void ApplyCommandRules();
    void InstallCallbacks();
    void RefreshAfterChange();
    void ShowNotice();
    void Equip(const ItemRowRecord& entry);
    void Close();

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    MenuFrame* frame_ = nullptr;
    std::int32_t memberIndex_ = 0;
    std::int32_t slot_ = 1;
    std::int32_t mode_ = 0;
    std::int32_t requested_ = kClosed;
    std::map<std::int32_t, std::int32_t> slotMemory_;
    eng::Ref<ButtonPopup> notice_;
};

}  // namespace game::items

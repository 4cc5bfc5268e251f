#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/owned/IFocusPanel.h"
#include "game/system/input/MessageRequest.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class ChoicePopup;
class MenuGuideHost;
class OwnedCharacter;
}  // namespace game

namespace game::options {

class EquipCandidateList;
class EquipSlotPanel;
class ItemCaptionLabel;
class StatCompareList;
class TabChoiceRow;
struct EquipCandidate;

// The screen's caption and the parents of its choice row and of the parts made from prefabs.
struct EquipScreenLayout {
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::GameObject> choiceRowParent;
    eng::Ref<eng::GameObject> prefabParent;

    void Initialize();
    void Reset();
};

// The member equipment screen: a choice row (1 fit by hand, 2 and 3 the automatic routines), the slot
// panel, the candidate list and the stat comparison, wired through callbacks that only request the next
// state (0 idle, 1 choice row, 2 slot panel, 3 candidate list, 4 notice). It runs as a page of the field
// menu (the menu's key guide) or inside another screen (that screen's guide). Leaving raises `left`, or on
// pages 11 and 12 under the variant's rule `closed`. Main thread only.
class EquipScreen : public eng::MonoBehaviour, public IFocusPanel {
public:
    static constexpr int kIdle = 0;
    static constexpr int kChoice = 1;
    static constexpr int kSlots = 2;
    static constexpr int kCandidates = 3;
    static constexpr int kNotice = 4;
    static constexpr const char* kStatListKey = "EquipStatList";
    static constexpr const char* kCaptionLabelKey = "EquipCaptionLabel";

    using LeftHandler = std::function<void(const std::optional<EquipMemberArgs>&)>;

    // Prefab settings (the stat list and the caption label are made at set-up unless given).
    EquipScreenLayout layout;
    eng::Ref<TabChoiceRow> choiceRow;
    eng::Ref<EquipSlotPanel> slotPanel;
    eng::Ref<EquipCandidateList> candidateList;
    eng::Ref<StatCompareList> statList;
    eng::Ref<ItemCaptionLabel> captionLabel;
    // Given by the menu: gives the menu its commands back before `closed` is raised.
    std::function<void()> reenableCommands;

    // The set-up, one step a frame: as a page of the field menu, or inside another screen. The open value is
    // kept on the screen and handed to the candidate list in the third wiring step.
    eng::Routine SetupRoutine(MenuGuideHost* guideHost, std::int32_t openValue = 0);
    eng::Routine SetupRoutineHosted(MenuGuideHost* outerPanel, std::int32_t openValue = 0);

    void SetShown(bool shown);
    void SetMember(const EquipMemberArgs& args);
    void RefreshSlotPanel();
    void Tick();
    void ResetChoiceCursor();
    bool IsNotInNotice() const;
    void SetPageKind(std::int32_t kind) { pageKind_ = kind; }
    void SetRequestedState(int state) { requestedState_ = state; }
    void RequestState(int state);

    int AddClosedHandler(std::function<void()> handler);
    void RemoveClosedHandler(int id);
    int AddMemberHandler(std::function<void(const EquipMemberArgs&)> handler);
    void RemoveMemberHandler(int id);
    int AddLeftHandler(LeftHandler handler);
    void RemoveLeftHandler(int id);

    // The member argument other screens hand over: the character, its index and the flag.
    static EquipMemberArgs CreateMemberArgs(std::shared_ptr<OwnedCharacter> character, std::int32_t index,
                                            std::int32_t flag);
    static std::int32_t OtherOfOneTwo(std::int32_t value) { return value == 1 ? 2 : 1; }

    int state() const { return states_ ? states_->CurrentKey() : kIdle; }
    // Whether the machine is in a state (not before the last set-up step).
    bool HasState() const { return states_ && states_->HasCurrentState(); }
    int requestedState() const { return requestedState_; }
    std::int32_t memberIndex() const { return memberIndex_; }
    std::int32_t slotKind() const { return slotKind_; }
    std::int32_t pageKind() const { return pageKind_; }
    std::int32_t openValue() const { return openValue_; }
    bool hosted() const { return hosted_; }
    ChoicePopup* noticePopup() const { return notice_.get(); }

    // As a panel of a menu page.
    void SetAction(std::function<void()> action) override { pageAction_ = std::move(action); }
    void SetRequests(Request, Request) override {}
    bool IsReady() const override { return IsNotInNotice(); }
    void SetActive(bool active) override { SetShown(active); }
    void OnFocused() override { RefreshSlotPanel(); }
    std::int32_t GetValue() const override { return state(); }
    void Reset() override { ResetChoiceCursor(); }
    void SetPage(std::int32_t page) override { SetPageKind(page); }
    void Enter(const EquipMemberArgs& argument) override { SetMember(argument); }
    void OnFocusedAfter() override {}
    std::int32_t Step() override {
        Tick();
        return state();
    }

    std::string TypeName() const override { return "options::EquipScreen"; }

private:
    eng::Routine Setup(MenuGuideHost* owner, bool hosted, std::int32_t openValue);
    void BuildStates();
    void CreateStatList();
    void CreateCaptionLabel();
    void SetupChoiceRow();
    void SetupSlotPanel();
    void SetupCandidateList();
    void EnterChoice();
    void UpdateChoice();
    void EnterSlots();
    // The slot panel shown for the member with the candidates hidden (the slot state and the notice over it).
    void ShowSlotLayout();
    void UpdateSlots();
    void EnterCandidates();
    void UpdateCandidates();
    void EnterNotice();
    void UpdateNotice();
    void OnChoiceDecided(std::int32_t id);
    void OnChoiceCancelled();
    void OnSlotChosen(std::int32_t index, std::int32_t kind);
    void OnMemberChanged(std::int32_t index);
    void OnCandidateApplied(std::int32_t before, std::int32_t candidate);
    void OnNoticeClosed();
    void ApplyChoiceAvailability();
    void RunAutoEquip(bool bySlotKinds);
    static void LogEquipment(const OwnedCharacter& character);
    void ShowSlotPanelAsIn(bool cursorShown, bool clicks);
    void ShowChoiceGuide();
    void ShowSlotGuide(bool both);
    void ShowCandidateGuide(bool both);
    void ShowNoticeGuide();
    void SetGuide(std::vector<MessageRequest> requests, bool standaloneOnly);
    void MoveGuideToPopupLayer(bool toPopup);
    bool MemberSwitchAllowed() const { return pageKind_ != 11 && pageKind_ != 12; }
    void RaiseLeft(const std::optional<EquipMemberArgs>& args);

    std::unique_ptr<StateMachine<int>> states_;
    int requestedState_ = kIdle;
    std::int32_t memberIndex_ = 0;
    std::int32_t slotKind_ = 0;
    std::int32_t pageKind_ = 0;
    bool hosted_ = false;
    std::int32_t openValue_ = 0;
    MenuGuideHost* guide_ = nullptr;
    std::function<void(bool)> focusHandler_;
    eng::Ref<ChoicePopup> notice_;
    std::function<void()> pageAction_;
    int nextHandlerId_ = 1;
    std::map<int, std::function<void()>> closedHandlers_;
    std::map<int, std::function<void(const EquipMemberArgs&)>> memberHandlers_;
    std::map<int, LeftHandler> leftHandlers_;
};

}  // namespace game::options

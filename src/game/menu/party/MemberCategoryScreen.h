#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/party/CategoryTab.h"
#include "game/menu/party/MemberScreenBase.h"

namespace eng {
class Button;
}

namespace game {

class CategoryListPanel;
class CharacterStatusPanel;
class EntryListPanel;
class IdPairRecord;
class MasterRecord;
class MemberOptionDetail;
class MemberOptionPicker;
class OwnedCharacter;
class SlotEntryListPanel;
class UseTargetPanel;

// The pointer-driven member category page: one party member at a time with its status header, a column of
// category tabs (the member's categories of a kind the category kind table knows, never kind 7, 31 shown as
// 7, after the extra tab while the party has option items and the member keeps no list of its own), the
// selected tab's entries in the slot entry list (the entry list for categories of kind 4), the use target
// panel for a decided entry, rearranging by the tab column's drop-down (sorting, or picking two entries),
// and the extra tab's option picker and option detail. Two arrow buttons step to the members the member
// filter allows (one pass at most). It polls no input: clicks and panel callbacks drive it, the owner calls
// Update every frame and OnCancel on its cancel input; it leaves through the leave request. States:
//   0 idle  1 rebuild  2 list  5 target  3 extra  4 extra detail  6 options  7 first pick  8 second pick
// Requests take effect on the next Update; a member change and a tab choice in the list change at once.
// Main thread only.
class MemberCategoryScreen : public MemberScreenBase {
public:
    using CharacterPtr = std::shared_ptr<OwnedCharacter>;
    using EntryPtr = std::shared_ptr<IdPairRecord>;

    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kRebuild = 1;
    static constexpr std::int32_t kList = 2;
    static constexpr std::int32_t kExtra = 3;
    static constexpr std::int32_t kExtraDetail = 4;
    static constexpr std::int32_t kTarget = 5;
    static constexpr std::int32_t kOptions = 6;
    static constexpr std::int32_t kFirstPick = 7;
    static constexpr std::int32_t kSecondPick = 8;
    // The category shown in place of kAliasCategory, the category kind never shown, the kind listed in the
    // entry list.
    static constexpr std::int32_t kLearnedCategory = 7;
    static constexpr std::int32_t kAliasCategory = 31;
    static constexpr std::int32_t kHiddenKind = 7;
    static constexpr std::int32_t kEntryListKind = 4;
    static constexpr int kCategoryKindColumn = 7;
    // The entry's column naming its effect record, and the effect kind used at once without targets.
    static constexpr int kEffectColumn = 28;
    static constexpr std::int32_t kImmediateEffect = 28;
    // The member filter's action kind of the member pages.
    static constexpr std::int32_t kMemberRuleKind = 2;
    // The extra tab's list position is remembered under this record id.
    static constexpr std::int32_t kExtraMemoryKey = 0;

    // Prefab settings.
    eng::Ref<eng::Button> previousButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<CategoryListPanel> tabView;
    eng::Ref<CharacterStatusPanel> header;
    eng::Ref<SlotEntryListPanel> slotPanel;
    eng::Ref<EntryListPanel> entryPanel;
    eng::Ref<UseTargetPanel> targetPanel;
    eng::Ref<MemberOptionPicker> extraPanel;
    eng::Ref<MemberOptionDetail> extraDetailPanel;

    MemberCategoryScreen();

    // Once: the states, the panels set up and hidden, the arrow buttons wired, the first member, idle.
    void Open();
    // Shows (the same member: its state again; another: rebuilt) or hides the page. Shown on a member the
    // filter refuses, it steps on to the next.
    void SetActive(bool shown);
    // The member-changed report: the member at the key, rebuilt at once.
    void OnMemberEvent(std::int32_t key);
    // The owner's cancel input: 8 -> 7, 7 and 6 -> 2, 4 -> 3 (unless the detail page takes it), 2 and 3
    // raise the leave request. False in the other states.
    bool OnCancel();
    // The owner's per-frame call: the state's update, then the requested state when it differs.
    void Update() override;
    // Idle at once; the slot cursor shown only over entries, the entry list at its first entry.
    void ResetToIdle();
    // The entry panels and the extra panels set up again and hidden.
    void HideAll();

    void NextMember() override;
    void PreviousMember() override;
    // In formation order: one mark shown per member of the order, the current member's in the active colour
    // (a position past the marks colours none); otherwise the base's.
    void RefreshMemberMarks() override;
    CharacterPtr GetMemberCharacter(std::int32_t key) const { return MemberAt(key); }
    CharacterPtr CurrentMember() const { return MemberAt(memberPosition); }

    // The tabs of the character: the extra tab first while the party has option items and the member keeps
    // no list of its own, then each category of a kind the category kind table knows (never kind 7), 31
    // shown as 7.
    static std::vector<CategoryTab> BuildTabs(const OwnedCharacter& character);
    // The entry decided in the entry list for a category of kind 4, else the one decided in the slot list.
    EntryPtr GetSelectedEntry(const MasterRecord* categoryRecord) const;

    int AddLeaveRequestedHandler(std::function<void()> handler);
    void RemoveLeaveRequestedHandler(int token);

    std::int32_t state() const { return states_.HasCurrentState() ? states_.CurrentKey() : kIdle; }
    std::int32_t tabIndex() const { return tabIndex_; }
    const std::vector<CategoryTab>& tabs() const { return tabs_; }
    const EntryPtr& pickedEntry() const { return pickedEntry_; }
    void SetRequestedState(std::int32_t key) { requestedState_ = key; }

    std::string TypeName() const override { return "MemberCategoryScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnDestroy() override;

private:
    void BuildStates();
    void EnterIdle();
    void EnterRebuild();
    void EnterList();
    void ExitList();
    void EnterTarget();
    void ExitTarget();
    void EnterExtra();
    void EnterExtraDetail();
    void UpdateExtraDetail();
    void EnterOptions();
    void ExitOptions();
    void EnterFirstPick();
    void ExitFirstPick();
    void EnterSecondPick();
    void ExitSecondPick();

    bool IsAnyPanelMissing() const;
    bool ReportMissingPanel() const;
    void ClearCallbacks();
    void SetArrowButtonsVisible(bool shown);
    void SetArrowButtonsInteractable(bool on);
    void ShowHeader();
    void ShowTabView(std::int32_t selected);
    void ShowTab();
    void OnTabChosen(std::int32_t index);
    void OnEntryDecided(const EntryPtr& entry);
    void OnUseConfirmed();
    void OnOptionValue(std::int32_t kind, bool keepRearrangePosition);
    void OnExtraDecided();
    void OnPointerSelect(const EntryPtr& entry);
    void StepMember(bool forward);
    void ChangeNow(std::int32_t key);
    void RaiseLeaveRequested();
    const CategoryTab* CurrentTab() const;
    const MasterRecord* CurrentRecord() const;
    bool UsesEntryList() const;
    std::int32_t GetRememberedTab(std::int32_t characterId, bool force) const;

    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = kIdle;
    bool statesBuilt_ = false;
    std::vector<std::pair<int, std::function<void()>>> leaveHandlers_;
    int nextToken_ = 1;
    std::vector<CategoryTab> tabs_;
    EntryPtr pickedEntry_;
    bool optionsOpened_ = false;
    bool keepPosition_ = false;
    std::int32_t tabIndex_ = 0;
    std::int32_t rearrangePosition_ = 0;
    CharacterPtr suspendedCharacter_;
};

}  // namespace game

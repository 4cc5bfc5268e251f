#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {
class BattleAction;
class BattleUnit;
class KeyGuideEntry;
class MasterRecord;
class OwnedItem;
}  // namespace game

namespace game::lists {

class BattleCommandWindow;
class BattleEntryListWindow;
class BattleItemWindow;
class BattleTargetSelector;
class CommandHelpPanel;
class EquipSlotWindow;
class PartyStatusPanel;
class TargetGroupPanel;

// A window of the battle menu that offers a selection of its own (the command menu opens it for a command
// whose linked ability is of kind 613). The command menu needs only these operations.
class BattleSpecialWindow : public eng::MonoBehaviour {
public:
    using RecordList = std::vector<const MasterRecord*>;

    virtual void Prepare() = 0;
    virtual void Open(std::function<void(const RecordList&)> onSelect, std::function<void()> onCancel) = 0;
    virtual void Tick() = 0;
    virtual void Close() = 0;
};

// The key-driven battle menu of one party unit: it owns the status and group panels, the command window,
// the target selector, the ability list, the help strip and the special window, and drives them through
// eleven states (0 idle, 1 command, 2 and 3 items, 4 ability list, 5 ability targets, 6 command targets, 7
// and 8 equipment, 9 input sequence, 10 special window). The orders it gathers are battle actions, handed as
// one list to the callback it was opened with. The owner (the battle menu root) runs Initialize once,
// opens it for the unit whose turn it is, calls Tick every frame, closes it and makes it idle.
// The item states pick owned items of the battle's stock (a multi-pick item order raises each pick's
// reserved count until it is submitted or cancelled), the equipment states change a slot's equipment at
// once, and the input sequence asks for the chosen ability's codes before decide. Main thread only.
class BattleCommandMenu : public eng::MonoBehaviour {
public:
    using UnitList = std::vector<BattleUnit*>;
    using ActionPtr = std::shared_ptr<BattleAction>;
    using ActionList = std::vector<ActionPtr>;
    using RecordList = std::vector<const MasterRecord*>;
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;
    using SubmitCallback = std::function<void(const ActionList&)>;
    // Makes the ability window under the parent; empty means the prefab of the asset-name table.
    using AbilityWindowMaker = std::function<BattleEntryListWindow*(eng::GameObject* parent)>;
    using SlotWindowMaker = std::function<EquipSlotWindow*(eng::GameObject* parent)>;

    // States.
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kCommand = 1;
    static constexpr std::int32_t kItemList = 2;
    static constexpr std::int32_t kItemTargets = 3;
    static constexpr std::int32_t kAbilityList = 4;
    static constexpr std::int32_t kAbilityTargets = 5;
    static constexpr std::int32_t kCommandTargets = 6;
    static constexpr std::int32_t kEquipSlots = 7;
    static constexpr std::int32_t kEquipChoice = 8;
    static constexpr std::int32_t kInputSequence = 9;
    static constexpr std::int32_t kSpecialWindow = 10;
    // Sounds.
    static constexpr std::int32_t kMoveSe = 2;
    static constexpr std::int32_t kRefuseSe = 4;
    static constexpr std::int32_t kOpenSe = 14;
    // The command columns read: kind, item views, picks, linked ability; ability kind and target kind.
    static constexpr int kKindColumn = 4;
    static constexpr int kViewColumn = 5;
    static constexpr int kPicksColumn = 6;
    static constexpr int kLinkedColumn = 8;
    static constexpr int kAbilityKindColumn = 4;
    static constexpr int kTargetKindColumn = 18;
    // The guide is shown this long after an opening.
    static constexpr float kGuideSeconds = 3.0f;
    // The ability window's and the slot window's prefabs.
    static constexpr const char* kPrefabGroup = "P8";
    static constexpr const char* kAbilityWindowKey = "AbilityWindow";
    static constexpr const char* kSlotWindowKey = "EquipSlotWindow";
    // The animator's triggers.
    static constexpr const char* kInitialTrigger = "Init";
    static constexpr const char* kOpenTrigger = "Open";
    static constexpr const char* kCloseTrigger = "Close";
    // The game constant naming the command that empties the actor's remembered commands.
    static constexpr const char* kResetCommandConstant = "MenuResetCommand";

    // Prefab settings.
    std::int32_t partyRowCount = 5;
    std::int32_t groupRowCount = 9;
    std::int32_t commandRowCount = 8;
    eng::Ref<eng::GameObject> mainFrame;
    eng::Ref<eng::GameObject> abilityParent;
    eng::Ref<eng::GameObject> slotParent;
    eng::Ref<PartyStatusPanel> statusPanel;
    eng::Ref<TargetGroupPanel> groupPanel;
    eng::Ref<BattleCommandWindow> commandWindow;
    eng::Ref<BattleTargetSelector> targetSelector;
    // The list of owned items or equipment candidates; the menu runs its creation and keeps it closed while
    // idle.
    eng::Ref<BattleItemWindow> itemWindow;
    eng::Ref<CommandHelpPanel> descriptionPanel;
    eng::Ref<BattleSpecialWindow> specialWindow;
    eng::Ref<eng::Animator> animator;
    eng::Ref<KeyGuideEntry> guideEntry;
    AbilityWindowMaker abilityWindowMaker;
    SlotWindowMaker slotWindowMaker;

    // Where the input sequence shows its codes and progress and where the menu host's lock lives: the
    // battle menu root fills these with its marker strip and its waiting flag (the host forwards the same
    // calls to it). Unset entries do nothing; an unset lock reads as clear.
    struct SequenceDisplay {
        std::function<void(const std::vector<std::int32_t>&)> showIcons;
        std::function<void(bool)> setVisible;
        std::function<void(std::int32_t start, std::int32_t count)> showMarkers;
        std::function<bool()> isLocked;
        std::function<void(bool)> setLocked;
    };
    SequenceDisplay sequenceDisplay;
    // The number of markers the sequence shows.
    static constexpr std::int32_t kSequenceMarkers = 10;
    // The ability kind of an input sequence and the help panel's message key constant of the equipment view.
    static constexpr std::int32_t kSequenceKind = 602;
    static constexpr std::int32_t kMultiPickItemKind = 505;
    static constexpr std::int32_t kEquipMessagePlace = 3;

    // The set-up: the state machine, the six loaders one after the other with an empty frame between, the
    // special window prepared, the guide item made. Run once by the owner.
    eng::Routine Initialize();
    void BuildStateMachine();
    BattleEntryListWindow* CreateAbilityWindow();
    // The equipment slot window made, set up and closed (kept in slotWindow()).
    void CreateSlotWindow();
    EquipSlotWindow* CreateSlotWindowInstance();
    void PrepareSpecialWindow();

    void Open(BattleUnit* actor, UnitList candidates, SubmitCallback onSubmit, std::int32_t openMode);
    // Hides the highlights, marks and rows and plays the close animation; the state stays.
    void Close();
    // The per-frame step (the engine's own Update is left alone: the owner steps the menu).
    void Tick();
    void SetIdle();

    bool IsInSubSelection() const;
    bool IsInSpecialInput() const;
    bool IsInSpecialWindow() const;

    // Forwarders to the panels and the selector.
    void RefreshUnits(const UnitList& partyUnits, const UnitList& enemyUnits, const UnitList& allUnits);
    void RefreshTargetSelector(const UnitList& partyUnits, const UnitList& enemyUnits,
                               const UnitList& allUnits, std::int32_t mode);
    void RefreshGroupPanel(const UnitList& enemyUnits, const UnitList& allUnits);
    void RefreshStatusPanel(const UnitList& partyUnits);
    void TickStatusPanel(const BattleUnit* unit, float value);
    void TickStatusPanelRow(const BattleUnit* unit, float value, bool flag);
    void ClearStatusPanel();
    void SetStatusFrameVisible(bool visible);
    void SetStoredItems(ItemList items) { storedItems_ = std::move(items); }
    void SetAfterEquipCallback(std::function<void()> callback) { afterEquipCallback_ = std::move(callback); }

    // Orders.
    void Submit(const ActionList& list);
    ActionPtr BuildAction(const UnitList& targets, const MasterRecord* command, const RecordList& records,
                          std::int32_t targetType) const;
    void SubmitOne(const UnitList& targets, const MasterRecord* command, const RecordList& records,
                   std::int32_t targetType);
    // One item-use action of the items, submitted alone.
    void SubmitItemUse(const UnitList& targets, const MasterRecord* command, const ItemList& items,
                       std::int32_t targetType);
    // Null when the command's linked ability is missing.
    ActionPtr BuildLinkedAction(const UnitList& targets, const MasterRecord* command,
                                std::int32_t targetType) const;

    // The decision after a chosen command (see the source).
    void ResolveCommand(const MasterRecord* command);
    void OnCommandChosen();
    void OnCommandTargets(const UnitList& targets, std::int32_t targetType);
    void OnAbilityChosen(const RecordList& records);
    void OnAbilityTargets(const UnitList& targets, std::int32_t targetType);
    void OnSpecialChosen(const RecordList& records);
    void OnItemChosen(const std::shared_ptr<OwnedItem>& item);
    void OnItemTargets(const UnitList& targets, std::int32_t targetType);
    void CancelItemTargets();
    void OnEquipChosen(const std::shared_ptr<OwnedItem>& entry);
    // The entry into the actor's slot of the kind (the equipment change with the battle's items), then the
    // character refreshed.
    void Equip(const std::shared_ptr<OwnedItem>& entry, std::int32_t slotKind);
    // Whether the held input satisfies the sequence code this frame (with key repeat).
    bool IsSequenceInput(std::int32_t code);
    const ItemList& chosenItems() const { return chosenItems_; }
    const ItemList& storedItems() const { return storedItems_; }
    const std::vector<std::int32_t>& sequence() const { return sequence_; }
    std::int32_t sequenceProgress() const { return sequenceProgress_; }

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    const ActionList& actions() const { return actions_; }
    std::int32_t actionCount() const { return actionCount_; }
    BattleUnit* actor() const { return actor_; }
    std::int32_t openMode() const { return openMode_; }
    BattleEntryListWindow* abilityWindow() const { return abilityWindow_.get(); }
    EquipSlotWindow* slotWindow() const { return slotWindow_.get(); }
    bool IsGuideRunning() const { return guideRunning_; }

    std::string TypeName() const override { return "BattleCommandMenu"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    eng::Routine LoadStatusPanel();
    eng::Routine LoadGroupPanel();
    eng::Routine LoadCommandWindow();
    eng::Routine LoadTargetSelector();
    eng::Routine LoadItemWindow();
    eng::Routine LoadAbilityWindow();
    eng::Routine ShowGuideBriefly();

    const MasterRecord* CurrentCommand() const;
    const MasterRecord* LinkedAbility(const MasterRecord* command) const;
    // A refused command: the log line names it and the reason, sound 4, no state change.
    void Refuse(const MasterRecord* command, const char* reason);
    void SetFrameVisible(bool visible);
    void HideAbilityWindow();
    void ClearSelectorCallbacks();
    // The selector shown over the battlefield for the actor with the panels' units; false without one.
    bool ShowSelectorOverField();
    // The frame back, the help hidden, the selector restarted, state 1: the command became unavailable.
    void BackToCommands();
    void InstallTargetCallbacks(std::function<void(const UnitList&, std::int32_t)> decided,
                                std::function<void()> cancelled, std::function<void()> unavailable);

    void EnterIdle();
    void UpdateIdle();
    void EnterCommand();
    void UpdateCommand();
    void ExitCommand();
    void EnterCommandTargets();
    void UpdateTargets();
    void ExitCommandTargets();
    void EnterAbilityList();
    void UpdateAbilityList();
    void ExitAbilityList();
    void EnterAbilityTargets();
    void ExitAbilityTargets();
    void EnterItemList();
    void UpdateItemList();
    void ExitItemWindow();
    void EnterItemTargets();
    void ExitItemTargets();
    void EnterEquipSlots();
    void ExitEquipSlots();
    void EnterEquipChoice();
    void EnterSequence();
    void UpdateSequence();
    void ExitSequence();
    void ResetItemPicks();
    void SetViewMode(std::int32_t mode);
    void ShowSequenceMarkers();
    void EnterSpecialWindow();
    void UpdateSpecialWindow();
    void ExitSpecialWindow();

    StateMachine<std::int32_t> states_;
    eng::Ref<BattleEntryListWindow> abilityWindow_;
    eng::Ref<EquipSlotWindow> slotWindow_;
    BattleUnit* actor_ = nullptr;
    UnitList candidates_;
    SubmitCallback submitCallback_;
    ItemList storedItems_;
    bool isMode2_ = false;
    std::function<void()> afterEquipCallback_;
    eng::Coroutine guideRoutine_;
    bool guideRunning_ = false;
    std::int32_t actionCount_ = 0;
    ActionList actions_;
    ItemList chosenItems_;
    std::vector<std::int32_t> sequence_;
    std::int32_t sequenceProgress_ = 0;
    const MasterRecord* sequenceFallback_ = nullptr;
    RepeatTimer sequenceTimer_;
    std::int32_t openMode_ = -1;
};

}  // namespace game::lists

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/MessageKeys.h"
#include "game/core/StateMachine.h"

namespace eng {
class Animator;
class Button;
class GameObject;
}  // namespace eng

namespace game {

class BattleAction;
class BattleHudWindow;
class BattleListWindow;
class BattleTargetWindow;
class BattleUnit;
class ButtonPopup;
class CharacterCursorMemory;
class CommandHelpPanel;
class TabbedRecordListWindow;
class EnemyGroupPanel;
class EquipmentChangeWindow;
class MasterRecord;
class OwnedItem;
class PartyStatusPanel;
class ReelWindow;
class TechniqueWindow;

// The command window's view parts: the root object (hidden while a sub-window or the target window covers the
// window), the back, B, C and D frames with their buttons (B also has an icon), the input pad of the
// input-sequence mode, and the anchors of the technique and equipment windows.
class BattleCommandWindowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> backFrame;
    eng::Ref<eng::Button> backButton;
    eng::Ref<eng::GameObject> bFrame;
    eng::Ref<eng::Button> bButton;
    std::string bIcon;
    eng::Ref<eng::GameObject> cFrame;
    eng::Ref<eng::Button> cButton;
    eng::Ref<eng::GameObject> dFrame;
    eng::Ref<eng::Button> dButton;
    eng::Ref<eng::GameObject> inputPad;
    eng::Ref<eng::GameObject> techniqueAnchor;
    eng::Ref<eng::GameObject> equipmentAnchor;

    // The parts of a plain instance under the root (the window prefab), the view component on the root.
    static BattleCommandWindowView* Build(eng::GameObject* root);

    std::string TypeName() const override { return "BattleCommandWindowView"; }
};

// The window in which the player chooses what a ready party member does in the button-driven battle: the
// command list, a command's entry list in the list window, the technique window, the target window, the
// equipment change window and its item list, the input-sequence mode and the three-reel window, twelve states
// in all (0 closed, 1 command list, 2 entry list, 3 entry target, 4 technique, 5 technique target, 6 command
// target, 7 equipment slots, 8 equipment items, 9 input sequence, 10 locked, 11 reels). The chosen things
// become battle actions, handed to the submit callback once as one list; the window then closes (state 0). A
// multi-pick command completes when the pick count reaches max(1, its int 6). A command whose own record or
// linked ability is missing, or whose target kind the target window does not know, is refused with sound 4
// and a log line naming it; the window stays. The battle HUD creates the window, opens it for the acting
// member, steps it every frame and closes it. Requests take effect on the next Update. Main thread only.
class BattleCommandWindow : public eng::MonoBehaviour {
public:
    using UnitList = std::vector<BattleUnit*>;
    using ActionList = std::vector<std::shared_ptr<BattleAction>>;
    using SubmitCallback = std::function<void(const ActionList& actions)>;
    using Entry = std::shared_ptr<OwnedItem>;
    using EntryList = std::vector<Entry>;
    using RecordList = std::vector<const MasterRecord*>;

    // State keys.
    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kCommandList = 1;
    static constexpr std::int32_t kEntryList = 2;
    static constexpr std::int32_t kEntryTarget = 3;
    static constexpr std::int32_t kTechniqueChoice = 4;
    static constexpr std::int32_t kTechniqueTarget = 5;
    static constexpr std::int32_t kCommandTarget = 6;
    static constexpr std::int32_t kEquipmentSlots = 7;
    static constexpr std::int32_t kEquipmentItems = 8;
    static constexpr std::int32_t kInputSequence = 9;
    static constexpr std::int32_t kLocked = 10;
    static constexpr std::int32_t kReels = 11;

    // The game constant of the special command (its id) and the message places the window's texts use.
    static constexpr const char* kSpecialCommandConstant = "BattleSpecialCommand";
    static constexpr std::int32_t kEquipmentHelpPlace = MessageKeys::EquipmentChangeHelp;
    // The name-table group and keys of the technique and equipment window prefabs.
    static constexpr const char* kSubWindowGroup = "ui_battle";
    static constexpr const char* kTechniqueWindowKey = "TechniqueWindow";
    static constexpr const char* kEquipmentWindowKey = "EquipmentChangeWindow";
    // The animator's names.
    static constexpr const char* kOpenTrigger = "OpenTrigger";
    static constexpr const char* kClosedTrigger = "ClosedTrigger";
    static constexpr const char* kInactiveTrigger = "InactiveTrigger";
    static constexpr const char* kLayoutFlag = "LayoutFlag";
    static constexpr const char* kOpenedStateA = "OpenedStateA";
    static constexpr const char* kOpenedStateB = "OpenedStateB";

    // Prefab settings.
    std::int32_t partyRowCount = 5;
    std::int32_t enemyRowCount = 5;
    std::int32_t commandRowCount = 8;
    eng::Ref<BattleCommandWindowView> parts;
    eng::Ref<PartyStatusPanel> partyPanel;
    eng::Ref<EnemyGroupPanel> enemyPanel;
    eng::Ref<TabbedRecordListWindow> commandList;
    eng::Ref<BattleTargetWindow> targetWindow;
    eng::Ref<CommandHelpPanel> helpPanel;
    eng::Ref<BattleListWindow> listWindow;
    eng::Ref<ReelWindow> reelWindow;
    eng::Ref<eng::Animator> animator;
    eng::Ref<TechniqueWindow> techniqueWindow;
    eng::Ref<EquipmentChangeWindow> equipmentWindow;
    // Make the sub-windows under their anchors; unset: copies of the named prefabs (none when a prefab is
    // missing or has no such component); answering null: the window has none.
    std::function<TechniqueWindow*(eng::GameObject* parent)> techniqueWindowFactory;
    std::function<EquipmentChangeWindow*(eng::GameObject* parent)> equipmentWindowFactory;
    // The entries a list command offers the member from the inventory (all held items with a count by
    // default), before they are ordered.
    std::function<EntryList(BattleUnit* actor, const MasterRecord* command, const EntryList& inventory)>
        entryQuery;
    std::function<void(std::int32_t)> playSe;
    // The icon the entry list's B frame (the switch to the equipment window) shows: by default the name of
    // the list window prefab (BattleListWindow::LoadPrefab), none when that is missing.
    std::function<std::string()> listWindowIcon;
    // Finds a command's linked ability (its int 8): the master data's by default.
    std::function<const MasterRecord*(std::int32_t id)> abilityLookup;

    // Run state.
    eng::Ref<BattleHudWindow> hud;
    BattleUnit* actor = nullptr;
    UnitList openArgument;
    std::int32_t requestedState = 0;
    SubmitCallback onSubmit;
    eng::Ref<eng::Button> confirmButton;
    eng::Ref<eng::Button> scopeButtonA;
    eng::Ref<eng::Button> scopeButtonB;
    std::string scopeIconA;
    std::string scopeIconB;
    std::function<void()> onEquipmentChanged;
    EntryList inventory;
    std::int32_t pickCount = 0;
    ActionList pendingActions;
    const MasterRecord* specialCommandRecord = nullptr;
    eng::Ref<ButtonPopup> confirmPopup;
    EntryList chosenEntries;
    std::int32_t targetLayoutKind = -1;
    // The slot kind chosen in the equipment window when state 8 was entered.
    std::int32_t chosenSlotKind = 0;
    // The direction entry of state 9: the technique's expected directions, how many were entered right so
    // far, and the ability used on the actor when the entry is finished incomplete (looked up once).
    std::vector<std::int32_t> inputSequence;
    std::int32_t inputProgress = 0;
    const MasterRecord* fallbackRecord = nullptr;
    // The first ability of the direction kind whose int 3 is 0, in table order: the master data's by default.
    std::function<const MasterRecord*()> fallbackLookup;
    static constexpr std::int32_t kSequenceMaximum = 10;

    // --- set-up -----------------------------------------------------------------------------------------
    eng::Routine CreateSetupRoutine(eng::Button* confirm, eng::Button* scopeA, eng::Button* scopeB,
                                    BattleHudWindow* owner);
    void BuildStates();
    bool IsSetUp() const { return setUp_; }
    void InitCommandList();
    TechniqueWindow* CreateSubWindow();
    // A copy of the named sub-window prefab under the parent and its window component; null (with a warning
    // naming the prefab, and the copy destroyed) when it is missing or has no such window.
    template <class T>
    T* LoadSubWindow(const char* key, eng::GameObject* parent);
    void CreateEquipmentWindow();
    void BindInputHost() {}
    void InitReelWindow();

    // --- the controller interface
    // ---------------------------------------------------------------------------
    void Open(BattleUnit* unit, const UnitList& argument, SubmitCallback submit, std::int32_t layoutKind);
    void Close();
    void Hide();
    void Deactivate();
    // The per-frame step (the HUD calls it): the current state's update, then the requested change.
    void UpdateFrame();
    void RefreshPanels(const UnitList& partyUnits, const UnitList& enemyCandidates,
                       const UnitList& enemyUnits);
    void RefreshPartyPanel(const UnitList& partyUnits);
    void RefreshEnemyPanel(const UnitList& enemyCandidates, const UnitList& enemyUnits);
    void SetPartyGauge(const BattleUnit* unit, float value);
    void SetPartyGaugeB(const BattleUnit* unit, float value, bool mode);
    void SetPartyPanelVisible(bool visible);
    void ClearPartyGaugeModes();
    bool IsInSubWindow() const;
    bool IsInSequenceMode() const;
    bool IsInReelMode() const { return CurrentState() == kReels; }
    void RefreshTargetUnits();
    void PlayTrigger(const std::string& trigger);
    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    bool HasState() const { return states_.HasCurrentState(); }

    // --- decisions and actions ----------------------------------------------------------------------------
    void OnCommandChosen();
    void OnMemberTabChosen(std::int32_t tabIndex);
    void Decide(const MasterRecord* command);
    void SubmitNew(const UnitList& targets, const MasterRecord* command, const RecordList& abilities,
                   std::int32_t targetType);
    std::shared_ptr<BattleAction> CreateAction(const UnitList& targets, const MasterRecord* command,
                                               const RecordList& abilities, std::int32_t targetType) const;
    void Submit(const ActionList& actions);
    void OnCommandTargetChosen(const UnitList& targets, std::int32_t scope);
    void OnEntryChosen(const Entry& entry);
    void OnEntryTargetChosen(const UnitList& targets, std::int32_t scope);
    void OnTechniqueChosen(const RecordList& records);
    void OnTechniqueTargetChosen(const UnitList& targets, std::int32_t scope);
    void OnReelResult(const RecordList& records);
    // The direction entry (state 9): a direction of the pad, the back frame and the D frame.
    void OnSequenceInput(std::int32_t direction);
    bool IsExpectedInput(std::int32_t direction) const;
    void AdvanceInput();
    void ResetInput();
    void OnSequenceBack();
    void FinishSequence();
    void ApplyEquipmentChoice(const Entry& item);
    // The back frame's actions.
    void Back(std::int32_t target);
    void TechniqueBack();
    void OnReelBack();
    void OpenReelPopup();

    // The command chosen in the command list (the widget's highlighted record).
    const MasterRecord* CurrentCommand() const { return command_; }

    std::string TypeName() const override { return "BattleCommandWindow"; }

private:
    void Play(std::int32_t id) const;
    CharacterCursorMemory* Memory() const;
    bool PopupOpen() const;
    void ShowRoot(bool shown);
    void ShowHelpFor(const MasterRecord* command);
    void ShowFrame(eng::GameObject* frame, bool shown);
    void BindFrame(eng::Button* button, std::function<void()> action);
    void ClearButton(eng::Button* button);
    void HideScopeButtons();
    void RefreshScopeIcons();
    void ClearEntries();
    void Refuse(const MasterRecord* command, const std::string& reason);
    const MasterRecord* LinkedAbility(const MasterRecord* command) const;

    void EnterClosed();
    void EnterCommandList();
    void UpdateCommandList();
    void ExitCommandList();
    void EnterEntryList();
    void UpdateEntryList();
    void ExitEntryList();
    void EnterTarget(std::int32_t state);
    void UpdateTarget(std::int32_t state);
    void ExitTarget(std::int32_t state);
    void EnterTechnique();
    void UpdateTechnique();
    void ExitTechnique();
    void OfferSequenceHint();
    void EnterEquipmentSlots();
    void UpdateEquipmentSlots();
    void ExitEquipmentSlots();
    void EnterEquipmentItems();
    void EnterInputSequence();
    void ExitInputSequence();
    void EnterLocked();
    void EnterReels();
    void UpdateReels();
    void ExitReels();

    StateMachine<std::int32_t> states_;
    const MasterRecord* command_ = nullptr;
    bool setUp_ = false;
};

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Seam.h"

namespace game {

class BattleAction;
class BattleTaskBase;
class BattleSystemBase;
class BattleUnit;

// The battle loop's calls to parts not built yet. Each answers as a battle without the part while empty:
// - the battle menu host (MenuWindowHost): no host, so it is neither paused, locked nor speeding up, its
//   current unit is none, it is not busy and holds no command, and what it is told (the party's gauges, the
//   pause block, the unit lists and their refresh, the marker clean-up, the message line and panel, closing
//   the menu) goes nowhere;
// - the units' pictures and motions: every unit is ready, none has a motion change pending, a view tick does
//   nothing, and no condition behaviour holds the battle (every unit is idle, no message window is open);
// - the action tasks' factory: the task that plays nothing and is done at once; the time system's factory:
//   the battle system without gauges;
// - the action caption and the battle message service: no caption, no item or equipment message;
// - the battle presentation service: it is told of nothing, and every action may proceed;
// - the event manager's main script context: it runs; the battle's data record: no designated member;
// - the game rules' battle flag lists: an encounter has no battle flags;
// - the battle data's flash-colour table (marks and two colours per entry): no entries;
// - the battle utility's HP popup (a number shown on a unit): nothing is shown;
// - the asset path table's group name of a unit's graphics (group id, id; table 0): none (the empty text);
// - the action-choosing behaviours (battle/ai): whether a unit's current behaviour is exactly the one class
//   the party test looks for; without them no unit's is;
// - the queue's command check (whether an actor may use its queued action's first command now): without a
//   replacement, the battle utility's condition check (BattleUtility::CanExecuteCommand).
// Their owners install them when they start; tests install recording ones. Main thread only.
struct BattleLoopSeams : Seam<BattleLoopSeams> {
    using UnitList = std::vector<BattleUnit*>;
    // An entry of the flash-colour table: the flash marks it serves and its two colours (0 to 255 each).
    struct FlashColour {
        std::vector<std::int32_t> marks;
        std::array<std::int32_t, 3> first{};
        std::array<std::int32_t, 3> second{};
    };

    std::function<bool()> menuHostExists;
    std::function<bool()> menuIsPaused;
    std::function<bool()> menuIsLocked;
    std::function<bool()> menuIsSpeedUpOn;
    std::function<void(bool blocked)> menuSetPauseBlocked;
    std::function<void(const UnitList& party, const UnitList& enemiesIn, const UnitList& enemies)>
        menuSetLists;
    std::function<void()> menuRequestRefresh;
    std::function<void()> menuClearUnitMarkers;
    std::function<void(bool active)> menuSetPanelActive;
    // Shows the battle message of the battle message key table's entry.
    std::function<void(std::int32_t keyIndex)> showBattleMessage;
    // Shows a text in the message line.
    std::function<void(const std::string& text)> showMessageText;
    std::function<void()> menuCloseMenu;
    std::function<BattleUnit*()> menuCurrentView;
    // The hosted menu is busy (its states 2 to 5; the wait mode holds battle time then), its held-command
    // flag, and the gauge it shows for a party unit.
    std::function<bool()> menuIsBusy;
    std::function<bool()> menuIsHeldCommandInput;
    std::function<void(BattleUnit& unit, float gauge)> menuSetUnitGauge;

    std::function<bool(BattleUnit& unit)> isUnitReady;
    std::function<bool(BattleUnit& unit)> hasPendingMotion;
    std::function<void(BattleUnit& unit)> tickUnitView;
    // A party unit's look step of the party tick (its two weapon looks, its equipment effect ids and the
    // weapon sprites' loading); the unit manager's view side installs it. Nothing while empty.
    std::function<void(BattleUnit& unit)> tickPartyLook;
    std::function<bool()> allUnitsIdle;
    std::function<bool()> messageWindowOpen;

    std::function<std::unique_ptr<BattleTaskBase>(BattleAction& action)> createTask;
    // The gauge time system a battle whose battle-system rule is 0 runs; without one, the battle system
    // without gauges (BattleSystemBase).
    std::function<std::shared_ptr<BattleSystemBase>()> createTimeSystem;

    std::function<bool(BattleAction& action)> showCaption;
    // The presentation service, told that an action's result phase starts, and asked whether the current
    // action (null when there is none) may proceed with a value.
    std::function<void(BattleAction& action)> presentResultPhase;
    std::function<bool(BattleAction* action, std::int32_t value)> presenterAllows;
    std::function<std::string(BattleAction& action)> itemMessage;
    std::function<std::string(BattleAction& action, std::int32_t slot)> equipmentMessage;

    std::function<bool()> mainContextRunnable;
    // Whether the event script context of the foe's slot may run (a foe reacts only while it may); and the
    // game rules' test whether a busy unit's parameters still let it answer a hit.
    std::function<bool(std::int32_t slot)> slotContextRunnable;
    std::function<bool(const BattleUnit& unit)> busyUnitMayReact;
    std::function<std::int32_t()> designatedCharacterId;
    // The game rules' battle flag list of a formation's flag list id (its int 12).
    std::function<std::vector<std::int32_t>(std::int32_t listId)> battleFlagList;
    std::function<std::string(std::int32_t groupId, std::int32_t id)> assetPathName;
    std::function<std::vector<FlashColour>()> flashColours;
    // Whether the unit's current action-choosing behaviour is of exactly the matched class (a subclass is
    // not).
    std::function<bool(BattleUnit& unit)> hasMatchedBehaviour;
    std::function<bool(BattleAction& action)> mayUseCommand;
    // The targets the behaviours' scope-16 routine chooses for the acting unit among the able units of its
    // side (never called with none); the action-choosing behaviours install it.
    std::function<UnitList(BattleUnit& actor, const UnitList& able)> scope16Targets;

    // The calls as the battle makes them, each with its answer while the member is empty.
    static bool MenuHostExists();
    static bool MenuIsPaused();
    static bool MenuIsLocked();
    static bool MenuIsSpeedUpOn();
    static void MenuSetPauseBlocked(bool blocked);
    static void MenuSetLists(const UnitList& party, const UnitList& enemiesIn, const UnitList& enemies);
    static void MenuRequestRefresh();
    static void MenuClearUnitMarkers();
    static void MenuSetPanelActive(bool active);
    static void ShowBattleMessage(std::int32_t keyIndex);
    static void ShowMessageText(const std::string& text);
    static void MenuCloseMenu();
    static BattleUnit* MenuCurrentView();
    static bool MenuIsBusy();
    static bool MenuIsHeldCommandInput();
    static void MenuSetUnitGauge(BattleUnit& unit, float gauge);
    static bool IsUnitReady(BattleUnit& unit);
    static bool HasPendingMotion(BattleUnit& unit);
    static void TickUnitView(BattleUnit& unit);
    static void TickPartyLook(BattleUnit& unit);
    static bool AllUnitsIdle();
    static bool MessageWindowOpen();
    static std::unique_ptr<BattleTaskBase> CreateTask(BattleAction& action);
    static std::shared_ptr<BattleSystemBase> CreateTimeSystem();
    static bool ShowCaption(BattleAction& action);
    static void PresentResultPhase(BattleAction& action);
    static bool PresenterAllows(BattleAction* action, std::int32_t value);
    static std::string ItemMessage(BattleAction& action);
    static std::string EquipmentMessage(BattleAction& action, std::int32_t slot);
    static bool MainContextRunnable();
    // Runnable while empty; a busy unit does not answer a hit while empty.
    static bool SlotContextRunnable(std::int32_t slot);
    static bool BusyUnitMayReact(const BattleUnit& unit);
    static std::int32_t DesignatedCharacterId();
    static std::vector<std::int32_t> BattleFlagList(std::int32_t listId);
    static std::string AssetPathName(std::int32_t groupId, std::int32_t id);
    static std::vector<FlashColour> FlashColours();
    static bool HasMatchedBehaviour(BattleUnit& unit);
    static bool MayUseCommand(BattleAction& action);
    // Without the routine, one of the able units by the battle's weighted draw.
    static UnitList Scope16Targets(BattleUnit& actor, const UnitList& able);
};

}  // namespace game

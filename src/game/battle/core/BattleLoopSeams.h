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

// The battle loop's calls to parts above the battle core. Each member names who fills it:
// - the battle menu host (MenuWindowHost; BattleModeAdapter::InstallMenuHostLinks at start-up): while there
//   is no host, it is neither paused, locked nor speeding up, its current unit is none, it is not busy, and
//   what it is told (the party's gauges, the pause block, the unit lists and their refresh, the message line
//   and panel, the sub-panels, closing the menu) goes nowhere;
// - the condition behaviours' idle test (BattleManager::AllUnitsIdle, at battle set-up); the party tick's
//   look step (battle/effects' BattleUnitAssembly::Register);
// - the action tasks' factory (battle/tasks) and the time system's factory (battle/time): without them the
//   task that plays nothing and the battle system without gauges;
// - the event manager's main script context: it runs (the battle scene
//   fills it while the battle event scripts are not built);
// - the event manager's slot script contexts, the battle data record's designated member and flash-colour
//   table, the asset path table's group names (BattleManager::InstallBattleSeams);
// - the behaviours' scope-16 routine (battle/ai's AiTargetRules) and the linked-command behaviour
// (battle/ai's
//   FixedActionBehaviour::Register).
// Tests install recording ones. Main thread only.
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
    std::function<void(bool active)> menuSetPanelActive;
    std::function<void(bool active)> menuSetSubPanelsActive;
    // Shows a text in the message line.
    std::function<void(const std::string& text)> showMessageText;
    std::function<void()> menuCloseMenu;
    std::function<BattleUnit*()> menuCurrentView;
    // The hosted menu is busy (its states 2 to 5; the wait mode holds battle time then), and the gauge it
    // shows for a party unit.
    std::function<bool()> menuIsBusy;
    std::function<void(BattleUnit& unit, float gauge)> menuSetUnitGauge;

    // A party unit's look step of the party tick (its two weapon looks, its equipment effect ids and the
    // weapon sprites' loading); the unit manager's view side installs it. Nothing while empty.
    std::function<void(BattleUnit& unit)> tickPartyLook;
    std::function<bool()> allUnitsIdle;

    std::function<std::unique_ptr<BattleTaskBase>(BattleAction& action)> createTask;
    // The gauge time system a battle whose battle-system rule is 0 runs; without one, the battle system
    // without gauges (BattleSystemBase).
    std::function<std::shared_ptr<BattleSystemBase>()> createTimeSystem;

    std::function<bool()> mainContextRunnable;
    // Whether the event script context of the foe's slot may run (a foe reacts only while it may).
    std::function<bool(std::int32_t slot)> slotContextRunnable;
    std::function<std::int32_t()> designatedCharacterId;
    std::function<std::string(std::int32_t groupId, std::int32_t id)> assetPathName;
    std::function<std::vector<FlashColour>()> flashColours;
    // The targets the behaviours' scope-16 routine chooses for the acting unit among the able units of its
    // side (never called with none); the action-choosing behaviours install it.
    std::function<UnitList(BattleUnit& actor, const UnitList& able)> scope16Targets;
    // Puts the behaviour that repeats one command (the command record's id; 0 for none) into the unit's
    // controller, stopping the current behaviour unless keepCurrent; the action-choosing behaviours install
    // it.
    std::function<void(BattleUnit& unit, std::int32_t commandId, bool keepCurrent)> linkedCommandBehaviour;

    // The calls as the battle makes them, each with its answer while the member is empty.
    static bool MenuHostExists();
    static bool MenuIsPaused();
    static bool MenuIsLocked();
    static bool MenuIsSpeedUpOn();
    static void MenuSetPauseBlocked(bool blocked);
    static void MenuSetLists(const UnitList& party, const UnitList& enemiesIn, const UnitList& enemies);
    static void MenuRequestRefresh();
    static void MenuSetPanelActive(bool active);
    static void MenuSetSubPanelsActive(bool active);
    static void ShowMessageText(const std::string& text);
    static void MenuCloseMenu();
    static BattleUnit* MenuCurrentView();
    static bool MenuIsBusy();
    static void MenuSetUnitGauge(BattleUnit& unit, float gauge);
    static void TickPartyLook(BattleUnit& unit);
    static bool AllUnitsIdle();
    static std::unique_ptr<BattleTaskBase> CreateTask(BattleAction& action);
    static std::shared_ptr<BattleSystemBase> CreateTimeSystem();
    static bool MainContextRunnable();
    // Runnable while empty.
    static bool SlotContextRunnable(std::int32_t slot);
    static std::int32_t DesignatedCharacterId();
    static std::string AssetPathName(std::int32_t groupId, std::int32_t id);
    static std::vector<FlashColour> FlashColours();
    // Without the routine, one of the able units by the battle's weighted draw.
    static UnitList Scope16Targets(BattleUnit& actor, const UnitList& able);
    // Nothing without the behaviours.
    static void InstallLinkedCommandBehaviour(BattleUnit& unit, std::int32_t commandId, bool keepCurrent);
};

}  // namespace game

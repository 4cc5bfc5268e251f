#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/core/Seam.h"

namespace game {

class BattleAction;
class BattleUnit;

// The behaviours' calls to parts above the battle's behaviours, each answering as a battle without them while
// empty:
// - the battle menu host (MenuWindowHost; the boot installs these): its existence, its open flag (the
//   player's hide switch, which is also the automatic-battle switch), the unit its command window shows,
//   closing the window and opening it for a unit; without a host there is none, it is not open, shows no
//   unit, and a request is dropped as the host drops one while it is inactive.
// The owners install their functions when they start; tests install recording ones. Main thread only.
struct BehaviourSeams : Seam<BehaviourSeams> {
    using ActionList = std::vector<std::shared_ptr<BattleAction>>;
    // Called with the actions the player chose.
    using CommandHandler = std::function<void(const ActionList& actions)>;

    std::function<bool()> menuHostExists;
    std::function<bool()> menuIsOpen;
    std::function<BattleUnit*()> menuCurrentView;
    std::function<void()> closeMenu;
    std::function<void(BattleUnit& unit, CommandHandler handler, std::int32_t formationKind)> requestCommand;

    // The calls as the behaviours make them, each with its answer while the member is empty.
    static bool MenuHostExists();
    static bool MenuIsOpen();
    static BattleUnit* MenuCurrentView();
    static void CloseMenu();
    static void RequestCommand(BattleUnit& unit, CommandHandler handler, std::int32_t formationKind);
};

}  // namespace game

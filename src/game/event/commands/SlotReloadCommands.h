#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class ScriptContext;

// The main table's two commands on the battle's slot scripts: reload and restart them, and store whether
// they are idle.
class SlotReloadCommands {
public:
    static constexpr std::string_view kReloadSlotScripts = "ReloadSlotScripts";
    static constexpr std::string_view kStoreSlotScriptsIdle = "StoreSlotScriptsIdle";

    // The slot scripts reloaded into their idle contexts and every loaded one started. No assets to load
    // from, or nothing loaded, is one warning in the log and the script goes on; a script that is not a
    // script stops it. 0.
    static std::int32_t ReloadSlotScripts(ScriptContext& context);
    // Local 0 = 1 when no slot script still runs that may not be cut short, else 0. 0.
    static std::int32_t StoreSlotScriptsIdle(ScriptContext& context);
};

}  // namespace game

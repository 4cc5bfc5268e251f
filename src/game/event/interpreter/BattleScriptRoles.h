#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// A slot script's text asset: its name (for error texts) and its text.
struct SlotScriptAsset {
    std::string Name;
    std::string Text;
};

// The battle host's slot-script assets: the script of the enemy on a slot number (1-9). The battle side
// registers its host in the event manager when a battle starts; the slot commands add what they ask of it.
class ISlotScriptAssets {
public:
    virtual ~ISlotScriptAssets() = default;
    // None when no enemy or no script stands on the slot.
    virtual std::optional<SlotScriptAsset> GetSlotScript(std::int32_t slotNumber) = 0;
};

// The battle host's side of the slot scripts' run: per slot number whether the host of a running slot
// script is there and active and whether it lets the script be reset, and one switch that holds or
// releases the battle while slot scripts are blocked.
class ISlotScriptHost {
public:
    virtual ~ISlotScriptHost() = default;
    virtual bool HasSlotHost(std::int32_t slotNumber) = 0;
    virtual bool IsSlotHostActive(std::int32_t slotNumber) = 0;
    virtual bool MaySlotScriptReset(std::int32_t slotNumber) = 0;
    virtual void SetSlotScriptsSuspended(bool suspended) = 0;
};

// The battle host as the battle event commands reach it; they add the operations they call.
class IBattleScriptHost {
public:
    virtual ~IBattleScriptHost() = default;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of EncounterPartyRule, ShareStepRule, MapIdListRule, ObjectInteractionRule and MapActionRule,
// hooks beside the hub's slots: the game's rule of whether a party may meet random encounters on the field
// (a provider that does not say otherwise lets every party meet them), its answers for the field's record-id
// lists (by default none), whether a map lets the player's interactions with its map objects count (yes)
// and whether a map object may play its map action on a map of the special flag (yes).
class GameRuleProvider : public virtual RuleProvider {
public:
    using Party = std::vector<std::shared_ptr<OwnedCharacter>>;
    using IdList = std::vector<std::int32_t>;

    virtual bool MayMeetEncounters(const Party& /*party*/) const { return true; }
    // Whether the share step gives this party's eligible members their share (none: it does not).
    virtual std::optional<bool> SharesOnStep(const Party& /*party*/) const { return std::nullopt; }
    // Whether the run's extra ids are taken out of the map's id lists (none: they are added).
    virtual std::optional<bool> RemovesExtraIds() const { return std::nullopt; }
    // Ids every id list of the map gets besides its sets (none: nothing added).
    virtual std::optional<IdList> GetAdditionalIds(std::int32_t /*mapId*/) const { return std::nullopt; }
    // Whether the map record (its id and its area's id) counts the player's interactions with its map objects
    // and lets its trigger areas reset them.
    virtual bool AllowsObjectInteraction(std::int32_t /*mapId*/, std::int32_t /*areaId*/) const {
        return true;
    }
    virtual bool AllowsMapAction(std::int32_t /*specialFlag*/) const { return true; }
};

}  // namespace game

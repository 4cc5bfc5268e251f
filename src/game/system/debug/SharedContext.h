#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/system/assets/AssetSetEntry.h"
#include "game/system/debug/BattleContextData.h"
#include "game/system/debug/EncounterPoolDefinition.h"
#include "game/system/debug/FieldRunLists.h"
#include "game/system/debug/RecolourDefinition.h"

namespace eng {
class GameObject;
}

namespace game {

class MasterRecord;

// A message substitution variable that the run sets from a message text.
struct MessageVariableEntry {
    std::string variableName;
    std::string messageKey;
};

// How the current game run is set up: the launcher of a direct start fills it, a normal start uses the
// defaults.
struct RunContext {
    // Take the boot sequence's fade route instead of the title route.
    bool fadeRoute = false;
    // Do not start the title music.
    bool skipTitleMusic = false;
    // Fade in from black rather than white.
    bool blackFade = false;
    // Skip the title's fade-in.
    bool skipTitleFade = false;
    // Cancel in the title's main menu goes back to the press-any-key prompt.
    bool cancelReturnsToTitle = false;
    std::vector<MessageVariableEntry> messageVariables;
    // The mode-handler type to install; empty for none.
    std::string handlerTypeName;
    // The command ids of the run's command entries: a foe may always take a foe with one of them. None
    // unless the launcher gives a list.
    std::optional<std::vector<std::int32_t>> commandEntryIds;
    // The battle's lists of this run (empty unless the run brings them).
    BattleContextData battle;
    // Registry groups from each of which start-up loads and awaits the interface's preload sprite (none by
    // default).
    std::vector<std::string> preloadSpriteGroups;
    // The asset sets the battle's preload reads (none by default).
    std::vector<AssetSetEntry> assetSets;
    // The encounter pool's group definitions of this run (none by default).
    std::vector<EncounterPoolDefinition> encounterPoolGroups;
    // The order in which the field counts the formation's slots when it numbers the present members (the
    // party actors' object ids); empty: slot order.
    std::vector<std::int32_t> partySlotOrder;
    // Record ids the field adds to (or, by its rules, takes from) each map's record-id lists.
    std::vector<std::int32_t> extraRecordIds;
    // The looks conditions give on the field: (condition kind, id of the character whose field actor shows
    // it), in order.
    std::vector<std::pair<std::int32_t, std::int32_t>> conditionLooks;
    // (first, second) ability pairs a restored character may be brought up to: it gives up an entry of the
    // first and holds a complete entry of the second. None by default.
    std::vector<std::pair<std::int32_t, std::int32_t>> abilityRefreshPairs;
    // The field's vehicle rules: a vehicle whose entry has the flag clear keeps its conditions as they are.
    struct VehicleRule {
        std::int32_t vehicleId = 0;
        bool flag = true;
    };
    std::vector<VehicleRule> vehicleRules;
    // The scroll offset the field's view takes for a graphic (by the area's id).
    struct GraphicOffset {
        std::int32_t graphicId = 0;
        float x = 0.0f;
        float y = 0.0f;
    };
    std::vector<GraphicOffset> graphicOffsets;
    // Links between ids that the debug character editor walks (a link leads from its second id to its first).
    struct IdLink {
        std::int32_t firstId = 0;
        std::int32_t secondId = 0;
    };
    std::vector<IdLink> idLinks;
    // How the catalogue's picture host composes an entry's picture (by the id of the entry's linked record):
    // its two scales, a display value, whether it is fitted to its anchor, two option bytes and its parts.
    struct PictureLayout {
        struct Part {
            std::int32_t graphicId = 0;
            float offsetX = 0.0f;
            float offsetY = 0.0f;
            bool front = false;
            bool optionA = false;
            bool optionB = false;
        };
        std::int32_t entryId = 0;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        std::int32_t display = 0;
        bool fit = false;
        std::uint8_t optionA = 0;
        std::uint8_t optionB = 0;
        std::vector<Part> parts;
    };
    std::vector<PictureLayout> pictureLayouts;
    // The field's per-area settings: the value an area's movement set-up takes (by the area's id).
    struct AreaSetting {
        std::int32_t areaId = 0;
        float value = 0.0f;
    };
    std::vector<AreaSetting> areaSettings;
    // Where the field shows its placed actors: the placed object of a row id on a map while the two flag
    // ids hold (a required flag set, an excluded flag not set; 0 reads nothing).
    struct ActorPlacement {
        std::int32_t rowId = 0;
        std::int32_t mapId = 0;
        std::int32_t requiredFlag = 0;
        std::int32_t excludedFlag = 0;
    };
    std::vector<ActorPlacement> actorPlacements;
    // The minimap's marker overrides: a marker of the id is taken only while its masks match (a required flag
    // set, an excluded flag not set; 0 reads nothing). No list: every marker the map table names is taken.
    struct MarkerOverride {
        std::int32_t markerId = 0;
        std::int32_t requiredMask = 0;
        std::int32_t excludedMask = 0;
    };
    std::optional<std::vector<MarkerOverride>> markerOverrides;
    // The face list: per character record the sprite names of its face (the equipment detail's member
    // cards show the first). Empty by default.
    struct CharacterFace {
        std::int32_t characterId = 0;
        std::vector<std::string> spriteNames;
    };
    std::vector<CharacterFace> characterFaces;
    // Named lists of sprite names (the key-driven item detail's member entries take the first name of the
    // list named for their icons). Empty by default.
    struct NamedNameList {
        std::string name;
        std::vector<std::string> names;
    };
    std::vector<NamedNameList> namedNameLists;
    // The tilted view's per-map switches: whether its motion tasks integrate the climb and the turn rates on
    // the map (both on for a map without an entry).
    struct MapViewSwitch {
        std::int32_t mapId = 0;
        bool climbAxis = true;
        bool turnAxis = true;
    };
    std::vector<MapViewSwitch> mapViewSwitches;
    // The field's lists of this run (none by default).
    FieldRunLists field;
    // The recolours a condition gives a character's material (none by default).
    std::vector<RecolourDefinition> recolourDefinitions;
    // The commands whose party fade plays with the party visible (none by default).
    std::vector<std::int32_t> partyFadeExemptCommands;
    // The battle kinds (the spawner's battle-kind index) whose field change plays no transition (none by
    // default).
    std::vector<std::int32_t> fieldChangeQuietKinds;
    // The thrown-object effect overrides: (item record id, effect id), searched in order, the last match
    // winning (none by default).
    std::vector<std::pair<std::int32_t, std::int32_t>> throwEffectOverrides;
    // The weapon forms of the battle's transformations: (form id, weapon form), the first entry of a form
    // answering. No content fills it yet, so a transformed member takes the bare-hand form (none by default).
    std::vector<std::pair<std::int32_t, std::int32_t>> weaponFormEntries;
    // The catalogue entries (record ids) whose own stage the encounter preview's battle takes (the entry's
    // int 1) in place of the preview screen's default stage (none by default).
    std::vector<std::int32_t> catalogueEntryIds;

    // Whether an entry of catalogueEntryIds matches the record: it names the record's id. False for none.
    bool MatchesCatalogueEntry(const MasterRecord* record) const;
};

// The replaceable object the boot and UI scene code call at fixed points of start-up.
class ModeHandler {
public:
    virtual ~ModeHandler() = default;
    virtual void OnNameTablesReady() {}
    virtual void AttachScreenObject(eng::GameObject* /*screen*/) {}
    virtual void OnNameTableSetup() {}
};

// Extra start-up work a run may bring: started by the boot flow (and the return to the title), which waits
// until it reports done.
class StartupTask {
public:
    virtual ~StartupTask() = default;
    virtual void Start() = 0;
    virtual bool IsDone() const = 0;
    // Lets go of what the task holds; the title tells it when its scene goes. Nothing by default.
    virtual void Release() {}
};

// The process-wide holder of the current run's settings and its mode handler. Main thread only.
class SharedContext {
public:
    using Installer = std::function<void()>;

    // Created empty on first use.
    static SharedContext& Instance();
    // The current run's settings; null until set.
    static RunContext* GetCurrent();

    void SetCurrent(std::shared_ptr<RunContext> context) { current_ = std::move(context); }
    ModeHandler* GetHandler() const { return handler_.get(); }
    void SetHandler(std::unique_ptr<ModeHandler> handler) { handler_ = std::move(handler); }
    StartupTask* GetStartupTask() const { return startupTask_.get(); }
    void SetStartupTask(std::unique_ptr<StartupTask> task) { startupTask_ = std::move(task); }

    // Ends once a current context is set; a run that nobody configured gets the default settings, so that
    // a normal start never waits for a launcher that is not there.
    static eng::Routine StartRoutine(SharedContext& holder);
    // Every (variable, message key) pair of the current context, in order: the variable takes the message's
    // text with its variables substituted and its markup removed. Nothing without a context.
    static void ApplyMessageVariables();
    // Installs the mode handler of the type the current context names (nothing when it names none). An
    // unknown type, an installer that throws, or one that leaves no handler is written to the console as an
    // error and leaves the holder as it was. The current context must be set.
    static void InstallHandlerFromContext();

    // The game's mode-handler types by name; an installer puts its handler into the holder.
    static void RegisterHandlerType(const std::string& typeName, Installer installer);

private:
    std::shared_ptr<RunContext> current_;
    std::unique_ptr<ModeHandler> handler_;
    std::unique_ptr<StartupTask> startupTask_;
};

}  // namespace game

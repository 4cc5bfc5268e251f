// The sundial in Emberford's square (a script with the line `stages sundial-field`): the stages of a new
// game as far as its opening scene, then the sundial (map object 176 at tile (17, 13)) with its bronze
// gnomon beside it (object 1933 at (16, 13), a sprite object of type 5 that names its own character group,
// `sundial_gnomon`, and character 1933). The town's map builder asks for the group as a plain character
// group and gives the gnomon a plain character: its sprite set the group's sheet, its sprite setting switched
// to the default sprite. Talked to from (18, 13), the sundial tells the hour by the gnomon's shadow, and the
// noon shade peels off the dial: its battle's preparation runs the field's preload set, which keeps the
// gnomon's object asset group record (1933, the gnomon's group) as a map-object prototype. Once the shade is
// beaten, the field's return event says the town sets its day by the dial again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldCharacterObject.h"
#include "game/field/actors/SpriteSetting.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldPreloadSet.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapObjectPrototype.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

constexpr const char* kSundialTown = "emberford";
constexpr std::int32_t kSundialObject = 176;
constexpr std::int32_t kSundialGnomon = 1933;
// The gnomon's character row and its object asset group record share the gnomon's id.
constexpr std::int32_t kSundialCharacter = 1933;
constexpr std::int32_t kSundialPrototype = 1933;
constexpr const char* kSundialGroup = "sundial_gnomon";
// The party's tile east of the dial, facing left (direction flags: left).
constexpr std::int32_t kSundialPartyX = 18;
constexpr std::int32_t kSundialPartyY = 13;
constexpr std::int32_t kSundialFacingLeft = 8;
constexpr const char* kSundialHourKey = "field.sundial.hour";
constexpr const char* kSundialTownKey = "field.sundial.town";
// The noon shade's formation and its name.
constexpr std::int32_t kSundialFormation = 1933;
constexpr const char* kSundialShadeKey = "enemy.sundial.shade";

FieldMapController* SundialField() {
    FieldMapController* field = FieldCapture::Instance().GetMapController();
    const FieldEntity* map = field == nullptr ? nullptr : field->GetCurrentMap();
    return map != nullptr && map->GetName() == kSundialTown ? field : nullptr;
}

// The field preload set's prototype of the gnomon's object asset group record, or null.
const MapObjectPrototype* SundialPrototype() {
    const std::shared_ptr<FieldPreloadSet>& preload = FieldSpriteEffectManager::Instance()->GetPreloadSet();
    if (preload == nullptr)
        return nullptr;
    for (const std::shared_ptr<MapObjectPrototype>& prototype : preload->prototypes)
        if (prototype != nullptr && prototype->GetId() == kSundialPrototype)
            return prototype.get();
    return nullptr;
}

// How many prototypes of the gnomon's record the preload set holds.
std::size_t SundialPrototypeCount() {
    const std::shared_ptr<FieldPreloadSet>& preload = FieldSpriteEffectManager::Instance()->GetPreloadSet();
    std::size_t count = 0;
    if (preload != nullptr)
        for (const std::shared_ptr<MapObjectPrototype>& prototype : preload->prototypes)
            if (prototype != nullptr && prototype->GetId() == kSundialPrototype)
                ++count;
    return count;
}

// The kind the town's map builder asked the gnomon's group for (plain or animated), or none.
std::optional<std::int32_t> SundialGroupKind() {
    FieldMapController* field = SundialField();
    if (field == nullptr || field->GetBuilder() == nullptr)
        return std::nullopt;
    return field->GetBuilder()->GetCharacterGroupKind(kSundialGroup);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::SundialStages() {
    // A new game as the playthrough starts it, then the sundial, its gnomon and the noon shade's fight.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"sundial", "the sundial in the square",
                         "the party on tile (18, 13) facing the sundial, the gnomon built with its plain "
                         "character on its default sprite and no prototype preloaded yet",
                         1800},
                        &Playthrough::SundialAtDial});
        made.push_back({{"sundial-hour", "the hour by the gnomon's shadow",
                         "the sundial talked to, its first line shown", 1800},
                        &Playthrough::SundialHourTold});
        made.push_back({{"sundial-shade", "the noon shade",
                         "the dial's event to start the Noon Shade's battle (formation 1933), the battle's "
                         "preparation having preloaded the gnomon's prototype",
                         1800},
                        &Playthrough::SundialShadeMet});
        made.push_back(
            {{"sundial-won", "the shadow back under the gnomon",
              "the battle won, its result window closed and the return event's line shown on the field, "
              "the gnomon still on its default sprite and its one prototype kept",
              5400},
             &Playthrough::SundialWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::SundialAtDial() {
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || spot->mapName != kSundialTown || spot->x != kSundialPartyX || spot->y != kSundialPartyY ||
        spot->facing != kSundialFacingLeft)
        return std::nullopt;
    const MapObjectComponent* dial = MapPiece(kSundialTown, kSundialObject);
    const MapObjectComponent* gnomon = MapPiece(kSundialTown, kSundialGnomon);
    const std::optional<std::int32_t> kind = SundialGroupKind();
    if (dial == nullptr || gnomon == nullptr || gnomon->character == nullptr ||
        kind != FieldMapBuilder::kPlainCharacters || SundialPrototypeCount() != 0)
        return std::nullopt;
    const FieldCharacterObject& shown = *gnomon->character;
    if (shown.GetId() != kSundialCharacter || shown.setting == nullptr ||
        shown.setting->mode != SpriteSetting::kDefault || !shown.spriteSet ||
        shown.animationPlayer != nullptr)
        return std::nullopt;
    return fmt::format(
        "the party faces the sundial (object {}) from {}: the gnomon (object {}, type {}) of the plain "
        "character group '{}' with character {}, its sprite set '{}' and its sprite setting on mode {} (the "
        "default sprite); no prototype preloaded yet",
        kSundialObject, Describe(spot), kSundialGnomon, gnomon->record->type, kSundialGroup, shown.GetId(),
        shown.spriteSet->name(), shown.setting->mode);
}

std::optional<std::string> Playthrough::SundialHourTold() {
    const std::string line = ShownText(kSundialHourKey);
    if (line.empty())
        return std::nullopt;
    return fmt::format("talked to in the square: \"{}\"", line);
}

std::optional<std::string> Playthrough::SundialShadeMet() {
    const BattleUnit* shade = SideFoe(kSundialFormation, kSundialShadeKey);
    const MapObjectPrototype* prototype = SundialPrototype();
    if (shade == nullptr || prototype == nullptr || !prototype->IsLoaded() ||
        prototype->GetGroup() != kSundialGroup)
        return std::nullopt;
    return fmt::format(
        "in the battle with formation {} from the dial's event: the {} (slot {}); the battle's preparation "
        "preloaded the prototype {} (group '{}', loaded)",
        kSundialFormation, SideUnitName(*shade), shade->GetSlotIndex(), prototype->GetId(),
        prototype->GetGroup());
}

std::optional<std::string> Playthrough::SundialWon() {
    const std::optional<std::string> won = SideFightWon(kSundialTown, kSundialTownKey);
    const MapObjectComponent* gnomon = MapPiece(kSundialTown, kSundialGnomon);
    if (!won || gnomon == nullptr || gnomon->character == nullptr || gnomon->character->setting == nullptr ||
        gnomon->character->setting->mode != SpriteSetting::kDefault || SundialPrototypeCount() != 1)
        return std::nullopt;
    return fmt::format("{}; the gnomon keeps its default sprite and the preload its one prototype {}", *won,
                       kSundialPrototype);
}

}  // namespace game

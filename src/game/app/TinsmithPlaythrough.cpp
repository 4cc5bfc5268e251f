// The tinsmith's yard by Emberford's south wall (a script with the line `stages tinsmith`): the stages of a
// new game as far as its opening scene, then Hobb the tinsmith (map object 164 at tile (19, 15)) among the
// pieces of his yard the town's map builds with him: his tin sign (object 1971, a sprite object of type 5
// that shows no character), his drying rack (object 1972, an object of type 12 set in place) and the tin
// lamp on its post (object 1970, a switch of type 55 that follows map flag 164, armed as the town is set
// up), with the lamp's glow (object 1973, an anchored actor hung on the post, taking the post's reference
// offset). Talked to from (19, 14), he tells of the lamp, lights it (his event sets the flag) and the post
// turns to its triggered marker while he says so.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/app/Playthrough.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldFadeSprite.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/render/FieldSwitchAreas.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

constexpr const char* kTinsmithTown = "emberford";
constexpr std::int32_t kTinsmithObject = 164;
constexpr std::int32_t kTinsmithLampPost = 1970;
constexpr std::int32_t kTinsmithSign = 1971;
constexpr std::int32_t kTinsmithRack = 1972;
constexpr std::int32_t kTinsmithGlow = 1973;
// The map flag the lamp's post follows (kind 0, the first flag bank).
constexpr std::int32_t kTinsmithFlagKind = 0;
constexpr std::int32_t kTinsmithFlag = 164;
// The party's tile north of him, facing down (direction flags: down).
constexpr std::int32_t kTinsmithPartyX = 19;
constexpr std::int32_t kTinsmithPartyY = 14;
constexpr std::int32_t kTinsmithFacingDown = 4;
constexpr const char* kTinsmithLampKey = "field.tinsmith.lamp";
constexpr const char* kTinsmithLitKey = "field.tinsmith.lit";
constexpr const char* kTinsmithEventEnded = "Event 'emberford_tinsmith' ended";

MapSwitchObject* TinsmithLampPost() {
    MapObjectComponent* piece = Playthrough::MapPiece(kTinsmithTown, kTinsmithLampPost);
    return piece == nullptr ? nullptr : piece->gameObject()->GetComponent<MapSwitchObject>();
}

// The lamp's glow, hung on the post by the map's set-up.
FieldAnchoredActor* TinsmithGlow() {
    MapObjectComponent* piece = Playthrough::MapPiece(kTinsmithTown, kTinsmithGlow);
    return piece == nullptr ? nullptr : piece->gameObject()->GetComponent<FieldAnchoredActor>();
}

bool TinsmithLit() {
    return MapFlagUtil::IsFlagOn(kTinsmithFlagKind, kTinsmithFlag);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::TinsmithStages() {
    // A new game as the playthrough starts it, then the tinsmith's yard and his lamp.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"tinsmith", "the tinsmith's yard",
                         "the party on tile (19, 14) facing the tinsmith, his sign, rack and lamp post built "
                         "and the post armed",
                         1800},
                        &Playthrough::TinsmithAtYard});
        made.push_back({{"tinsmith-lamp", "the tinsmith's new lamp",
                         "the tinsmith talked to, his first line shown, the lamp not yet lit", 1800},
                        &Playthrough::TinsmithLampTold});
        made.push_back({{"tinsmith-lit", "the tin lamp lit",
                         "his second line shown, the lamp's flag set and its post triggered", 600},
                        &Playthrough::TinsmithLampLit});
        made.push_back({{"tinsmith-done", "the tinsmith's lamp burning",
                         "the talk over and the lamp's post still triggered", 1800},
                        &Playthrough::TinsmithDone});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TinsmithAtYard() {
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || spot->mapName != kTinsmithTown || spot->x != kTinsmithPartyX || spot->y != kTinsmithPartyY ||
        spot->facing != kTinsmithFacingDown)
        return std::nullopt;
    const MapObjectComponent* sign = MapPiece(kTinsmithTown, kTinsmithSign);
    const MapObjectComponent* rack = MapPiece(kTinsmithTown, kTinsmithRack);
    const MapSwitchObject* post = TinsmithLampPost();
    const FieldAnchoredActor* glow = TinsmithGlow();
    if (sign == nullptr || rack == nullptr || post == nullptr || glow == nullptr || !post->IsArmed() ||
        post->IsTriggered() || TinsmithLit())
        return std::nullopt;
    const eng::Vector2 offset = glow->GetAnchorOffset();
    return fmt::format(
        "the party faces the tinsmith (object {}) from {}: his sign (object {}, type {}, no character: {}), "
        "his rack (object {}, type {}, placed on layer {}), his lamp post (object {}, armed, not "
        "triggered) and its glow (object {}) hung on it at offset ({:.1f}, {:.1f})",
        kTinsmithObject, Describe(spot), kTinsmithSign, sign->record->type, sign->character == nullptr,
        kTinsmithRack, rack->record->type, rack->placedLayer, kTinsmithLampPost, kTinsmithGlow, offset.x,
        offset.y);
}

std::optional<std::string> Playthrough::TinsmithLampTold() {
    const std::string line = ShownText(kTinsmithLampKey);
    const MapSwitchObject* post = TinsmithLampPost();
    if (line.empty() || post == nullptr || post->IsTriggered() || TinsmithLit())
        return std::nullopt;
    return fmt::format("talked to in his yard: \"{}\"", line);
}

std::optional<std::string> Playthrough::TinsmithLampLit() {
    const std::string line = ShownText(kTinsmithLitKey);
    const MapSwitchObject* post = TinsmithLampPost();
    if (line.empty() || post == nullptr || !post->IsTriggered() || !TinsmithLit())
        return std::nullopt;
    return fmt::format("map flag {} set, the lamp post (object {}) triggered: \"{}\"", kTinsmithFlag,
                       kTinsmithLampPost, line);
}

std::optional<std::string> Playthrough::TinsmithDone() {
    const MapSwitchObject* post = TinsmithLampPost();
    if (!Seen(kTinsmithEventEnded) || post == nullptr || !post->IsTriggered())
        return std::nullopt;
    return fmt::format("the talk over, the tinsmith's lamp post stays triggered; {}", Describe(Spot()));
}

}  // namespace game

// The timekeeper's play on Mistwood Road (a script with the line `stages timekeeper`): a new game out onto
// the road and up to the timekeeper at (15, 1). Her event brings on the dusk (the screen's overlay a deep
// blue) and sets her lamps going on the field's timers: the pair beside her trade places every three seconds
// (the group toggle, its state in map integer 2) and the three wall lamps chase a dark gap round once a
// second (the group cycle, its index in map integer 3). Her event ends with the timers running on; the player
// then steps down onto her dial stone at (15, 3) and stands still, and the next turn of the pair fires the
// stone's field event (the event placed on the player's tile), which stops the lamps and lifts the dusk.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/app/Playthrough.h"
#include "game/core/ScreenEffect.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/timers/TimerManager.h"

namespace game {

namespace {

constexpr std::int32_t kTimekeeperRoadMap = 2;
// The timekeeper (map object 156), her event and her lines.
constexpr std::int32_t kTimekeeperId = 156;
constexpr const char* kTimekeeperStarted = "Event 'mistwood_timekeeper' started";
constexpr const char* kTimekeeperEnded = "Event 'mistwood_timekeeper' ended";
constexpr const char* kTimekeeperGreetKey = "field.timekeeper.greet";
constexpr const char* kTimekeeperDialKey = "field.timekeeper.dial";
// The lamp pair of the group toggle (the first shown once it goes back to 0, the second once it goes to
// 1), its state (map integer 2) and the view's named state the toggle to 1 gives.
constexpr std::int32_t kTimekeeperLampWest = 1500;
constexpr std::int32_t kTimekeeperLampHigh = 1501;
constexpr std::int32_t kTimekeeperToggleIndex = 2;
constexpr const char* kTimekeeperToggleOpen = "gates.a.open";
// The chase lamps of the group cycle, in its order, and its index (map integer 3).
constexpr std::int32_t kTimekeeperChaseLamps[] = {1502, 1503, 1504};
constexpr std::int32_t kTimekeeperCycleIndex = 3;
// The field's timers the two groups run on.
constexpr const char* kTimekeeperToggleTimer = "gimmick.toggle.a";
constexpr const char* kTimekeeperCycleTimer = "gimmick.cycle";
// The dial stone (map object 1505 at (15, 3)), its event and its lines.
constexpr std::int32_t kTimekeeperDialX = 15;
constexpr std::int32_t kTimekeeperDialY = 3;
constexpr const char* kTimekeeperDialStarted = "Event 'mistwood_timekeeper_dial' started";
constexpr const char* kTimekeeperDialEnded = "Event 'mistwood_timekeeper_dial' ended";
constexpr const char* kTimekeeperHourKey = "field.timekeeper.hour";
constexpr const char* kTimekeeperThanksKey = "field.timekeeper.thanks";

FieldMapController* TimekeeperMap() {
    return FieldCapture::Instance().GetMapController();
}

// The map object of the id on the current map, or null.
const eng::GameObject* TimekeeperObject(std::int32_t id) {
    FieldMapController* map = TimekeeperMap();
    return map != nullptr ? map->GetObject(id) : nullptr;
}

bool TimekeeperShown(std::int32_t id) {
    const eng::GameObject* object = TimekeeperObject(id);
    return object != nullptr && object->activeSelf();
}

std::int32_t TimekeeperMapInt(std::int32_t index) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, index);
}

// The screen's overlay colour, or none without the screen's material.
std::optional<eng::Color> TimekeeperOverlay() {
    const eng::Material* material = ScreenEffect::GetMaterial();
    if (material == nullptr)
        return std::nullopt;
    return material->GetColor(ScreenEffect::Ids().overlayColor);
}

std::string TimekeeperDescribeOverlay(const eng::Color& colour) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", colour.r, colour.g, colour.b, colour.a);
}

bool TimekeeperTimersRun() {
    const TimerManager& timers = TimerManager::Instance();
    return timers.HasTimer(kTimekeeperToggleTimer) && timers.HasTimer(kTimekeeperCycleTimer);
}

// The chase lamps shown and hidden, in the cycle's order: "1502 lit, 1503 dark, 1504 lit".
std::string TimekeeperChase() {
    std::string text;
    for (const std::int32_t id : kTimekeeperChaseLamps)
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", id, TimekeeperShown(id) ? "lit" : "dark");
    return text;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::TimekeeperStages() {
    // A new game out onto Mistwood Road, then the timekeeper's lamps and her dial stone.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        made.push_back(
            {{"lamps-lit", "the timekeeper's lamps",
              "her event to bring on the dusk and start the lamp pair's and the wall lamps' timers", 1800},
             &Playthrough::TimekeeperLampsLit});
        made.push_back(
            {{"dial-shown", "the dial stone",
              "her event to end with her line on the dial stone, the lamps' timers running on", 600},
             &Playthrough::TimekeeperDialShown});
        made.push_back(
            {{"lamps-turned", "the lamps turned",
              "the pair's timer to trade the two lamps and the cycle to move the dark gap on", 300},
             &Playthrough::TimekeeperLampsTurned});
        made.push_back(
            {{"dial-struck", "the hour struck",
              "a turn of the lamps to fire the dial stone's event with the player standing on it", 900},
             &Playthrough::TimekeeperDialStruck});
        made.push_back(
            {{"dusk-lifted", "the dusk lifted",
              "the dial stone's event to stop the lamps, clear the dusk and end with her thanks", 900},
             &Playthrough::TimekeeperDuskLifted});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TimekeeperLampsLit() {
    const std::optional<FieldSpot> spot = Spot();
    const std::optional<eng::Color> overlay = TimekeeperOverlay();
    const FieldMapController* map = TimekeeperMap();
    if (!spot || spot->map != kTimekeeperRoadMap || !Seen(kTimekeeperStarted) || map == nullptr ||
        ShownText(kTimekeeperGreetKey).empty() || !overlay || overlay->a <= 0.0f ||
        overlay->b <= overlay->r || !map->GetScriptRequests().option33 || !TimekeeperTimersRun())
        return std::nullopt;
    return fmt::format(
        "the dusk over the screen (overlay {}), the view's option 33 on, the lamp pair's and the "
        "wall lamps' timers running: \"{}\"; {}",
        TimekeeperDescribeOverlay(*overlay), ShownText(kTimekeeperGreetKey), Describe(spot));
}

std::optional<std::string> Playthrough::TimekeeperLampsTurned() {
    const FieldMapController* map = TimekeeperMap();
    const eng::GameObject* keeper = TimekeeperObject(kTimekeeperId);
    const FieldActor* keeperActor = keeper != nullptr ? keeper->GetComponent<FieldActor>() : nullptr;
    if (map == nullptr || keeperActor == nullptr || TimekeeperMapInt(kTimekeeperToggleIndex) != 1 ||
        map->GetNamedState() != kTimekeeperToggleOpen || TimekeeperShown(kTimekeeperLampWest) ||
        !TimekeeperShown(kTimekeeperLampHigh) || TimekeeperMapInt(kTimekeeperCycleIndex) == 0)
        return std::nullopt;
    return fmt::format(
        "the pair traded: lamp {} dark, lamp {} lit (map integer {} = 1, the view's state \"{}\", "
        "the timekeeper's value {:.1f}); the wall lamps' gap moved on: {} (map integer {} = {})",
        kTimekeeperLampWest, kTimekeeperLampHigh, kTimekeeperToggleIndex, map->GetNamedState(),
        keeperActor->GetParameter(), TimekeeperChase(), kTimekeeperCycleIndex,
        TimekeeperMapInt(kTimekeeperCycleIndex));
}

std::optional<std::string> Playthrough::TimekeeperDialShown() {
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || !Seen(kTimekeeperEnded) || ShownText(kTimekeeperDialKey).empty() || !TimekeeperTimersRun())
        return std::nullopt;
    return fmt::format("her event over, the lamps' timers running on: \"{}\"; {}",
                       ShownText(kTimekeeperDialKey), Describe(spot));
}

std::optional<std::string> Playthrough::TimekeeperDialStruck() {
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || spot->x != kTimekeeperDialX || spot->y != kTimekeeperDialY ||
        !Seen(kTimekeeperDialStarted) || ShownText(kTimekeeperHourKey).empty() ||
        TimerManager::Instance().HasTimer(kTimekeeperToggleTimer) ||
        TimerManager::Instance().HasTimer(kTimekeeperCycleTimer))
        return std::nullopt;
    return fmt::format(
        "the dial stone's event fired on the player's tile, both lamp timers stopped: \"{}\"; {}",
        ShownText(kTimekeeperHourKey), Describe(spot));
}

std::optional<std::string> Playthrough::TimekeeperDuskLifted() {
    const std::optional<eng::Color> overlay = TimekeeperOverlay();
    if (!Seen(kTimekeeperDialEnded) || ShownText(kTimekeeperThanksKey).empty() || !overlay ||
        overlay->a != 0.0f)
        return std::nullopt;
    return fmt::format(
        "the dusk lifted (overlay {}), the lamps still: pair {} {} and {} {}, wall lamps {}: \"{}\"",
        TimekeeperDescribeOverlay(*overlay), kTimekeeperLampWest,
        TimekeeperShown(kTimekeeperLampWest) ? "lit" : "dark", kTimekeeperLampHigh,
        TimekeeperShown(kTimekeeperLampHigh) ? "lit" : "dark", TimekeeperChase(),
        ShownText(kTimekeeperThanksKey));
}

}  // namespace game

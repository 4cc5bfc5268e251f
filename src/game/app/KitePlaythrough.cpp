// The kite flyers at Mistwood Road's east end (a script with the line `stages kite-flights`): a new game out
// onto the road with the elder's blessing, through the gate and along rows 3 and 2 to (36, 2), facing the
// children at (37, 2). Their event flies the road's map object 0, their swallow kite, along the scripted
// flights' routes one after another: nine single routes, three two-string flights whose timed decision
// hands the kite to the second route (the sample's build measures nothing, so the decision answers 0), and
// six dives that re-aim the map view, cover the screen at their fade time and put the view back once it is
// black. Then the children tow the great box kite into the wind (the two lower layers' speed ramp, its three
// lines on the event manager's timers) and it flies the leader (the player's actor) along seven routes, the
// last darkening the screen near its end; the layers are put back and the children pull the leader down at
// (36, 2) again. Each flight's line (it
// goes on by itself) follows the flight's end: its stage reads where the flier stands then.
#include <any>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/app/Playthrough.h"
#include "game/event/commands/EventCommands.h"
#include "game/field/events/MapLayerCues.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldScriptRequests.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/input/UiFader.h"

namespace game {

namespace {

// Mistwood Road, and the tile left of the kite flyers (at (37, 2)), facing right.
constexpr std::int32_t kKiteRoadMap = 2;
constexpr std::int32_t kKiteStandX = 36;
constexpr std::int32_t kKiteStandY = 2;
constexpr std::int32_t kKiteFacingRight = 2;
// The swallow kite: the road's map object 0, which the flights fly.
constexpr std::int32_t kKiteObject = 0;
constexpr const char* kKiteStarted = "Event 'mistwood_kite' started";
constexpr const char* kKiteLandedEnded = "Event 'mistwood_kite_landed' ended";
constexpr const char* kKiteGreetKey = "field.kite.greet";
constexpr const char* kKiteLandedKey = "field.kite.landed";
// The two-string flights' decision (map integer 0).
constexpr std::int32_t kKiteDecisionIndex = 0;
// A flight's last frame places the flier one frame short of its route's last keys.
constexpr float kKiteEndSlack = 16.0f;
// The view a dive re-aims: its flight state and the values it hands the view while it flies.
constexpr std::pair<std::int32_t, std::int32_t> kKiteDiveState{0, 6};
constexpr float kKiteDiveValueA = 115.0f;
constexpr float kKiteDiveValueB = 60000.0f;
const eng::Vector3 kKiteDivePosition{0.0f, 141.0f, -116.0f};

enum class KiteFlier { Kite, Leader };
// A single route, a two-string flight (the route it ends on and the one it was handed away from), a dive
// (its screen covered and cleared, the view put back), and the box kite's last glide, which darkens the
// screen itself.
enum class KiteKind { Single, TwoStrings, Dive, Dusk };

struct KiteFlight {
    PlaythroughStage stage;
    const char* command;
    const char* route;
    const char* otherRoute;
    KiteFlier flier;
    KiteKind kind;
    const char* lineKey;
};

// In the event's order. The limits leave room for the flight, its line and the wait before it.
constexpr KiteFlight kKiteFlights[] = {
    {{"kite-climb", "the climb", "the kite flown along route 02 (FlyPath02) and its line", 3600},
     "FlyPath02",
     "02",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Single,
     "field.kite.climb"},
    {{"kite-swoop", "the swoop", "the kite flown along route 05 (FlyPath05) and its line", 3600},
     "FlyPath05",
     "05",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Single,
     "field.kite.swoop"},
    {{"kite-dart", "the dart", "the kite flown along route 06 (FlyPath06) and its line", 3600},
     "FlyPath06",
     "06",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Single,
     "field.kite.dart"},
    {{"kite-drift", "the drift", "the kite flown along route 11 (FlyPath11) and its line", 3600},
     "FlyPath11",
     "11",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Single,
     "field.kite.drift"},
    {{"kite-sway", "the sway", "the kite flown along route 12 (FlyPath12) and its line", 3600},
     "FlyPath12",
     "12",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Single,
     "field.kite.sway"},
    {{"kite-bob", "the bob", "the kite flown along route 13 (FlyPath13) and its line", 3600},
     "FlyPath13",
     "13",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Single,
     "field.kite.bob"},
    {{"kite-circle", "the circle", "the kite flown along route 14 (FlyPath14) and its line", 3600},
     "FlyPath14",
     "14",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Single,
     "field.kite.circle"},
    {{"kite-tug", "the tug", "the kite flown along route 23 (FlyPath23) and its line", 3600},
     "FlyPath23",
     "23",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Single,
     "field.kite.tug"},
    {{"kite-loop", "the loop", "the kite flown along route 24 (FlyPath24) and its line", 3600},
     "FlyPath24",
     "24",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Single,
     "field.kite.loop"},
    {{"kite-tangle", "the tangle",
      "the two-string flight of routes 03 and 04 (FlyPathWithChoice03) decided for route 04 and its line",
      3600},
     "FlyPathWithChoice03",
     "04",
     "03",
     KiteFlier::Kite,
     KiteKind::TwoStrings,
     "field.kite.tangle"},
    {{"kite-pull", "the pull",
      "the two-string flight of routes 07 and 08 (FlyPathWithChoice07) decided for route 08 and its line",
      3600},
     "FlyPathWithChoice07",
     "08",
     "07",
     KiteFlier::Kite,
     KiteKind::TwoStrings,
     "field.kite.pull"},
    {{"kite-tussle", "the tussle",
      "the two-string flight of routes 09 and 10 (FlyPathWithChoice09) decided for route 10 and its line",
      3600},
     "FlyPathWithChoice09",
     "10",
     "09",
     KiteFlier::Kite,
     KiteKind::TwoStrings,
     "field.kite.tussle"},
    {{"kite-dive", "the dive",
      "the dive along route 16 (StartDescentFlight16) landed, the screen covered and cleared, and its line",
      3600},
     "StartDescentFlight16",
     "16",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Dive,
     "field.kite.dive"},
    {{"kite-plunge", "the plunge",
      "the dive along route 17 (StartDescentFlight17) landed, the screen covered and cleared, and its line",
      3600},
     "StartDescentFlight17",
     "17",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Dive,
     "field.kite.plunge"},
    {{"kite-stoop", "the stoop",
      "the dive along route 18 (StartDescentFlight18) landed, the screen covered and cleared, and its line",
      3600},
     "StartDescentFlight18",
     "18",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Dive,
     "field.kite.stoop"},
    {{"kite-drop", "the drop",
      "the dive along route 19 (StartDescentFlight19) landed, the screen covered and cleared, and its line",
      3600},
     "StartDescentFlight19",
     "19",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Dive,
     "field.kite.drop"},
    {{"kite-tumble", "the tumble",
      "the dive along route 20 (StartDescentFlight20) landed, the screen covered and cleared, and its line",
      3600},
     "StartDescentFlight20",
     "20",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Dive,
     "field.kite.tumble"},
    {{"kite-fall", "the fall",
      "the dive along route 21 (StartDescentFlight21) landed, the screen covered and cleared, and its line",
      3600},
     "StartDescentFlight21",
     "21",
     nullptr,
     KiteFlier::Kite,
     KiteKind::Dive,
     "field.kite.fall"},
    {{"kite-soar", "the soar", "the leader flown along route 01 (FlyPath01) and its line", 3600},
     "FlyPath01",
     "01",
     nullptr,
     KiteFlier::Leader,
     KiteKind::Single,
     "field.kite.soar"},
    {{"kite-glide", "the glide", "the leader flown along route 22 (FlyPath22) and its line", 3600},
     "FlyPath22",
     "22",
     nullptr,
     KiteFlier::Leader,
     KiteKind::Single,
     "field.kite.glide"},
    {{"kite-skim", "the skim", "the leader flown along route 25 (FlyPath25) and its line", 3600},
     "FlyPath25",
     "25",
     nullptr,
     KiteFlier::Leader,
     KiteKind::Single,
     "field.kite.skim"},
    {{"kite-updraft", "the updraft", "the leader flown along route 27 (FlyPath27) and its line", 3600},
     "FlyPath27",
     "27",
     nullptr,
     KiteFlier::Leader,
     KiteKind::Single,
     "field.kite.updraft"},
    {{"kite-round", "the round", "the leader flown along route 28 (FlyPath28) and its line", 3600},
     "FlyPath28",
     "28",
     nullptr,
     KiteFlier::Leader,
     KiteKind::Single,
     "field.kite.round"},
    {{"kite-gust", "the gust", "the leader flown along route 29 (FlyPath29) and its line", 3600},
     "FlyPath29",
     "29",
     nullptr,
     KiteFlier::Leader,
     KiteKind::Single,
     "field.kite.gust"},
    {{"kite-dusk", "the dusk",
      "the leader flown along route 26 (FlyPath26WithFade), the screen darkening near its end, and its line",
      3600},
     "FlyPath26WithFade",
     "26",
     nullptr,
     KiteFlier::Leader,
     KiteKind::Dusk,
     "field.kite.dusk"},
};
// The dives' first flight: the view's re-aiming is read while it flies. The box kite's first: the tow
// into the wind comes before it.
constexpr std::size_t kKiteFirstDive = 12;
constexpr std::size_t kKiteFirstBoxFlight = 18;
// The tow's speed ramp on the two lower layers: its three lines (the event command tables' ramp messages)
// and where it leaves the layers, racing on until the landing puts them back.
constexpr const char* kKiteTowKeys[] = {"field.kite.tow", "field.kite.faster", "field.kite.aloft"};
constexpr std::int32_t kKiteTowLayers[] = {0, 1};
constexpr float kKiteTowOffset = 96.0f;
constexpr float kKiteTowSpeed = 608.0f;
// The layer mask the tow sets (script integer 0) and the landing clears.
constexpr std::int32_t kKiteLayerMaskIndex = 0;
constexpr std::int32_t kKiteTowMask = 3;

const FieldMapController* KiteField() {
    return FieldCapture::Instance().GetMapController();
}

// The flier on the current map: the swallow kite (map object 0) or the leader (the player's actor).
const eng::GameObject* KiteFlierObject(KiteFlier flier) {
    FieldMapController* field = FieldCapture::Instance().GetMapController();
    if (field == nullptr)
        return nullptr;
    return flier == KiteFlier::Kite ? field->GetObject(kKiteObject) : field->GetPlayerObject();
}

// The last keys of a route's x and y tables: where its flier ends.
eng::Vector2 KiteRouteEnd(const std::string& route) {
    return {static_cast<float>(EventCommands::FlightRoute(route + "X").back().y),
            static_cast<float>(EventCommands::FlightRoute(route + "Y").back().y)};
}

bool KiteNear(const eng::Vector3& at, const eng::Vector2& end) {
    return std::fabs(at.x - end.x) <= kKiteEndSlack && std::fabs(at.y - end.y) <= kKiteEndSlack;
}

// No flight holds a mover: every flight has ended.
bool KiteNoneFlying() {
    const EventCommandState& state = EventCommands::State();
    for (const std::any* slot :
         {&state.ActiveFlightPath, &state.ActiveFlightPathB, &state.FlightPathSlot1, &state.FlightPathSlot2,
          &state.FlightPathSlot3, &state.FlightPathSlot4, &state.FlightPathSlot5})
        if (slot->has_value())
            return false;
    return true;
}

bool KiteScreenClear() {
    return UiFader::HasInstance() && UiFader::Instance()->IsTransparent();
}

float KiteFaderAlpha() {
    if (!UiFader::HasInstance() || !UiFader::Instance()->graphic)
        return 0.0f;
    return UiFader::Instance()->graphic->canvasRenderer()->GetAlpha();
}

std::int32_t KiteLayerMask() {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kKiteLayerMaskIndex);
}

// The tow's layers as they move: "layer 0 offset (96, 0) speed (608, 0), layer 1 ...".
std::string KiteDescribeTowLayers(const MapLayerCues& cues) {
    std::string text;
    for (const std::int32_t layer : kKiteTowLayers) {
        const MapLayerCues::Motion& m = cues.motion[static_cast<std::size_t>(layer)];
        text += fmt::format("{}layer {} offset ({:.0f}, {:.0f}) speed ({:.0f}, {:.0f})",
                            text.empty() ? "" : ", ", layer, m.offsetX, m.offsetY, m.speedX, m.speedY);
    }
    return text;
}

bool KiteTowLayersAre(const MapLayerCues& cues, float offset, float speed) {
    for (const std::int32_t layer : kKiteTowLayers) {
        const MapLayerCues::Motion& m = cues.motion[static_cast<std::size_t>(layer)];
        if (m.offsetX != offset || m.offsetY != 0.0f || m.speedX != speed || m.speedY != 0.0f)
            return false;
    }
    return true;
}

std::string KiteDescribeView(const FieldScriptRequests::FlightView& view) {
    return fmt::format(
        "the view's heading {:.1f} ({} turns handed over), bank {:.2f}, altitude {:.2f}, pitch {:.2f}",
        view.heading, view.headingUpdates, view.bank, view.altitude, view.pitch);
}

std::string KiteDescribeValues(const FieldScriptRequests::FlightView& view) {
    return fmt::format("flight state ({}, {}), values {:.0f} and {:.0f}, position ({:.0f}, {:.0f}, {:.0f})",
                       view.state.first, view.state.second, view.valueA, view.valueB, view.position.x,
                       view.position.y, view.position.z);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::KiteStages() {
    // A new game out onto Mistwood Road with the elder's blessing, then the kite flyers' flights.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        made.push_back({{"kite-spot", "the kite flyers",
                         "the walk past the gate to the kite flyers, facing them from (36, 2)", 1800},
                        &Playthrough::KiteReached});
        made.push_back({{"kite-greeted", "the children's greeting",
                         "their event to start with the children's greeting, the kite at rest", 1800},
                        &Playthrough::KiteGreeted});
        const std::vector<Observer> flown = []<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
            return std::vector<Observer>{&Playthrough::KiteFlew<kIndex>...};
        }
        (std::make_index_sequence<std::size(kKiteFlights)>{});
        for (std::size_t i = 0; i < flown.size(); ++i) {
            if (i == kKiteFirstDive)
                made.push_back({{"kite-aimed", "the view re-aimed",
                                 "the first dive flying with the map view re-aimed for it", 3600},
                                &Playthrough::KiteAimed});
            if (i == kKiteFirstBoxFlight)
                made.push_back(
                    {{"kite-towed", "the tow",
                      "the children's tow to end with its three lines, the two lower layers racing", 3600},
                     &Playthrough::KiteTowed});
            made.push_back({kKiteFlights[i].stage, flown[i]});
        }
        made.push_back({{"kite-landed", "the landing",
                         "the move back to (36, 2) once the screen is black and the children's cheer", 1800},
                        &Playthrough::KiteLanded});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::KiteReached() {
    return SpotReached(kKiteRoadMap, kKiteStandX, kKiteStandY, kKiteFacingRight);
}

std::optional<std::string> Playthrough::KiteGreeted() {
    const std::string greet = ShownText(kKiteGreetKey);
    const eng::GameObject* kite = KiteFlierObject(KiteFlier::Kite);
    if (greet.empty() || !Seen(kKiteStarted) || kite == nullptr || !KiteNoneFlying())
        return std::nullopt;
    const eng::Vector3 at = kite->transform()->position();
    return fmt::format("\"{}\"; the kite (map object {}) at rest at ({:.0f}, {:.0f})", greet, kKiteObject,
                       at.x, at.y);
}

std::optional<std::string> Playthrough::KiteAimed() {
    const FieldMapController* field = KiteField();
    if (field == nullptr || !EventCommands::State().ActiveFlightPath.has_value())
        return std::nullopt;
    const FieldScriptRequests::FlightView& view = field->GetScriptRequests().flightView;
    if (view.state != kKiteDiveState || view.valueA != kKiteDiveValueA || view.valueB != kKiteDiveValueB ||
        view.position != kKiteDivePosition)
        return std::nullopt;
    const EventCommandState& state = EventCommands::State();
    return fmt::format(
        "the dive flying, the view re-aimed: {}, its own values kept ({:.0f} and {:.0f}, "
        "position ({:.0f}, {:.0f}, {:.0f}))",
        KiteDescribeValues(view), state.SavedViewValueA, state.SavedViewValueB, state.SavedViewPosition.x,
        state.SavedViewPosition.y, state.SavedViewPosition.z);
}

std::optional<std::string> Playthrough::KiteTowed() {
    const FieldMapController* field = KiteField();
    if (field == nullptr || KiteLayerMask() != kKiteTowMask ||
        !KiteTowLayersAre(field->GetLayerCues(), kKiteTowOffset, kKiteTowSpeed))
        return std::nullopt;
    std::vector<std::string> lines;
    for (const char* key : kKiteTowKeys) {
        const std::string line = ShownText(key);
        if (line.empty())
            return std::nullopt;
        lines.push_back(fmt::format("\"{}\"", line));
    }
    return fmt::format("the tow's lines {}; the layer mask {}, {}", Joined(lines), KiteLayerMask(),
                       KiteDescribeTowLayers(field->GetLayerCues()));
}

std::optional<std::string> Playthrough::KiteFlown(std::size_t index) {
    if (index >= std::size(kKiteFlights))
        return std::nullopt;
    const KiteFlight& flight = kKiteFlights[index];
    const std::string line = ShownText(flight.lineKey);
    const FieldMapController* field = KiteField();
    const eng::GameObject* flier = KiteFlierObject(flight.flier);
    if (line.empty() || field == nullptr || flier == nullptr || !KiteNoneFlying())
        return std::nullopt;
    // Only the last glide leaves the screen covered.
    if ((flight.kind == KiteKind::Dusk) == KiteScreenClear())
        return std::nullopt;
    const eng::Vector3 at = flier->transform()->position();
    const eng::Vector2 end = KiteRouteEnd(flight.route);
    if (!KiteNear(at, end))
        return std::nullopt;
    const FieldScriptRequests::FlightView& view = field->GetScriptRequests().flightView;
    std::string work;
    switch (flight.kind) {
        case KiteKind::Single:
            break;
        case KiteKind::TwoStrings: {
            // The decision hands the kite to the second route when it answers 0; the first route's end is
            // elsewhere.
            const std::int32_t answer =
                ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, kKiteDecisionIndex);
            const eng::Vector2 other = KiteRouteEnd(flight.otherRoute);
            if (answer != 0 || KiteNear(at, other))
                return std::nullopt;
            work = fmt::format(
                "; the timed decision answered {} (map integer {}): route {} taken, not route {} "
                "(its end ({:.0f}, {:.0f}))",
                answer, kKiteDecisionIndex, flight.route, flight.otherRoute, other.x, other.y);
            break;
        }
        case KiteKind::Dive:
            // The view's own values go back only once the screen has been covered; it is clear again.
            if (view.state != kKiteDiveState || view.valueA == kKiteDiveValueA ||
                view.valueB == kKiteDiveValueB || view.position == kKiteDivePosition)
                return std::nullopt;
            work = fmt::format("; the screen covered and cleared again, the view's values back: {}",
                               KiteDescribeValues(view));
            break;
        case KiteKind::Dusk:
            // The screen was clear when the glide began (the flight before's stage read it so): the glide
            // itself covers it.
            work = fmt::format("; the screen covering (the fader's alpha {:.2f})", KiteFaderAlpha());
            break;
    }
    return fmt::format("{}: {} at ({:.0f}, {:.0f}), route {}'s end ({:.0f}, {:.0f}); {}{}; \"{}\"",
                       flight.command,
                       flight.flier == KiteFlier::Kite ? "the kite (map object 0)" : "the leader", at.x, at.y,
                       flight.route, end.x, end.y, KiteDescribeView(view), work, line);
}

std::optional<std::string> Playthrough::KiteLanded() {
    const std::string line = ShownText(kKiteLandedKey);
    const std::optional<FieldSpot> spot = Spot();
    const FieldMapController* field = KiteField();
    if (line.empty() || !Seen(kKiteLandedEnded) || !spot || spot->map != kKiteRoadMap ||
        spot->x != kKiteStandX || spot->y != kKiteStandY || !KiteScreenClear() || field == nullptr ||
        KiteLayerMask() != 0 || !KiteTowLayersAre(field->GetLayerCues(), 0.0f, 0.0f))
        return std::nullopt;
    return fmt::format("\"{}\"; the layer mask clear, {}; {}", line,
                       KiteDescribeTowLayers(field->GetLayerCues()), Describe(spot));
}

}  // namespace game

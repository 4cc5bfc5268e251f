// The Lanternist of Mistwood Road (a script with the line `stages lanternist-show`): a new game out onto the
// road with the elder's blessing, up to the lanternist above the road's upper row, then her show of lights
// and pictures, each act read from the map view as its line waits for the player: the picture plates she
// lights (the layer cues' map layers, their drift, the effect step and the trigger value), the slides that
// race past (the four layers' offsets and scroll speeds), the lantern's light on the party's leader (the
// leader's tint and the object requests), and the bow, once the road's layers are home and still again, the
// tint is off, the view's sequence and actions have run and the curtain has fallen and risen.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/app/Playthrough.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/events/MapLayerCues.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldScriptRequests.h"

namespace game {

namespace {

// LanternistMet puts this name into the text "Event 'mistwood_lanternist' started" and looks for
// that with Seen, so a change to the name or to the wording of that line keeps the first stage
// from being reached.
constexpr const char* kLanternistEvent = "mistwood_lanternist";
// Each of these keys belongs to one stage, which waits until ShownText gives something for it. The
// order here is not the order of play: the shadow's line comes before the bow's in the stage list.
constexpr const char* kLanternistGreetKey = "field.lanternist.greet";
constexpr const char* kLanternistLampsKey = "field.lanternist.lamps";
constexpr const char* kLanternistSlidesKey = "field.lanternist.slides";
constexpr const char* kLanternistGlowKey = "field.lanternist.glow";
constexpr const char* kLanternistBowKey = "field.lanternist.bow";
constexpr const char* kLanternistShadowKey = "field.lanternist.shadow";
// Brann (party script id -1002), whose shadow she casts, and the log line of his pose at its own speed.
constexpr std::int32_t kShadowMember = -1002;
// The id is written out inside the text, so this string has to change together with kShadowMember.
constexpr const char* kShadowPose = "for object -1002: a negative period plays the motion at its own speed";
// The view's features her shadow play switches on (and off again with the second and sixth).
constexpr std::int32_t kShadowFeatures[] = {1, 3, 4, 5};
// Where the party meets her: below her tile (13, 1), facing up.
constexpr std::int32_t kLanternistX = 13;
// One more than her own row, 1, so a larger y lies lower on the map and the party looks up at her.
constexpr std::int32_t kLanternistY = 2;
constexpr std::int32_t kFacingUp = 1;
// The leader's tint: the materials' keyword and colour, and the palette's yellow.
constexpr const char* kTintKeyword = "_TINT_ON";
constexpr const char* kTintColour = "_TintColor";
const eng::Color kLanternYellow{1.0f, 1.0f, 0.0f, 1.0f};

// Each check fetches the controller afresh instead of keeping it. The stages from the lamps to the
// bow take null as "not yet" and go on waiting.
const FieldMapController* LanternistField() {
    return FieldCapture::Instance().GetMapController();
}

// The map layer (number, kind) as the cues hold it, or null when no cue has named it.
const MapLayerCues::MapLayer* CueLayer(const MapLayerCues& cues, std::int32_t number, std::int32_t kind) {
    // The search adds no entry for a layer that is absent. The pointer handed back leads into the
    // cues' own container, so it is for use within the check and not for keeping.
    const auto found = cues.layers.find({number, kind});
    return found == cues.layers.end() ? nullptr : &found->second;
}

// A layer that no cue has named counts as dark, the same as one that was lit and put out again.
bool LayerShown(const MapLayerCues& cues, std::int32_t number, std::int32_t kind) {
    const MapLayerCues::MapLayer* layer = CueLayer(cues, number, kind);
    return layer != nullptr && layer->shown;
}

// "(number, kind)" of every shown map layer, "none" without one.
std::string ShownLayers(const MapLayerCues& cues) {
    std::vector<std::string> shown;
    for (const auto& [key, layer] : cues.layers)
        if (layer.shown)
            shown.push_back(fmt::format("({}, {})", key.first, key.second));
    // LanternistBowed compares the result with this very word to tell that no plate is lit, so the
    // two have to change together.
    if (shown.empty())
        return "none";
    std::string text;
    for (const std::string& item : shown)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string DescribeMotion(const MapLayerCues& cues) {
    std::string text;
    for (std::size_t layer = 0; layer < cues.motion.size(); ++layer) {
        const MapLayerCues::Motion& m = cues.motion[layer];
        // The separator hangs on the index: layer 0 gets none and each later one gets "; ", which
        // gives "layer 0 at (...) moving (...); layer 1 at (...) moving (...)".
        text += fmt::format("{}layer {} at ({}, {}) moving ({}, {})", layer == 0 ? "" : "; ", layer,
                            m.offsetX, m.offsetY, m.speedX, m.speedY);
    }
    return text;
}

// The comparison with zero is exact, so a layer left at an offset of 0.01 is not at rest even when
// its speed is zero. The slides stage needs this to be false and the bow needs it to be true.
bool MotionAtRest(const MapLayerCues& cues) {
    return std::all_of(cues.motion.begin(), cues.motion.end(), [](const MapLayerCues::Motion& m) {
        return m.offsetX == 0.0f && m.offsetY == 0.0f && m.speedX == 0.0f && m.speedY == 0.0f;
    });
}

// The leader's materials: how many, and how many carry the tint's keyword with the lantern's yellow.
struct LeaderTint {
    std::int32_t materials = 0;
    std::int32_t yellow = 0;
    // Counts the keyword in whatever colour, while yellow is raised only for a material already
    // counted here. So yellow <= tinted <= materials, and yellow equal to tinted means that no
    // other colour is in use.
    std::int32_t tinted = 0;
};

// Without a leader all three counts stay 0. The glow stage then stops the run, since it needs at
// least one tinted material, while the bow stage reads the same 0 as no tint.
LeaderTint ReadLeaderTint(const FieldMapController& field) {
    LeaderTint tint;
    FieldActor* leader = field.GetPlayer();
    if (leader == nullptr)
        return tint;
    leader->ForEachMaterial([&tint](eng::Material* material, std::int32_t) {
        if (material == nullptr)
            return;
        ++tint.materials;
        // The colour is looked at only while the keyword is on, so a yellow left in a material
        // with the keyword off is no tint. Three materials, two with the keyword and one of those
        // yellow, give materials 3, tinted 2, yellow 1.
        if (material->IsKeywordEnabled(kTintKeyword)) {
            ++tint.tinted;
            if (material->GetColor(kTintColour) == kLanternYellow)
                ++tint.yellow;
        }
    });
    return tint;
}

// Brann's actor on the road, or null.
FieldCharacter* ShadowMember() {
    // A missing controller, a missing object and an object without a FieldCharacter all end as
    // null, which the shadow and bow stages report as "not on the road".
    FieldMapController* field = FieldCapture::Instance().GetMapController();
    eng::GameObject* object = field == nullptr ? nullptr : field->GetObject(kShadowMember);
    return object == nullptr ? nullptr : object->GetComponent<FieldCharacter>();
}

// "features 1 on, 2 off, ..." as the view's features stand, "no feature" without one.
std::string DescribeFeatures(const FieldScriptRequests& requests) {
    // The empty text also marks the first entry: it gets "features " in front and the later ones
    // ", ", so 1 on and 2 off read "features 1 on, 2 off".
    std::string text;
    for (const auto& [feature, state] : requests.features)
        text += fmt::format("{}{} {}", text.empty() ? "features " : ", ", feature, state.on ? "on" : "off");
    return text.empty() ? "no feature" : text;
}

// An entry that was switched off stays harmless here, because its state is tested and not its
// presence. With no entries the answer is false.
bool AnyFeatureOn(const FieldScriptRequests& requests) {
    return std::any_of(requests.features.begin(), requests.features.end(),
                       [](const auto& entry) { return entry.second.on; });
}

}  // namespace

// The list is built on the first call and kept, so the reference stays good for later callers. The
// order of the entries is the order of the show, and each pairs its description with the check
// that decides it.
const std::vector<Playthrough::RoadStage>& Playthrough::LanternistStages() {
    // A new game out onto Mistwood Road with the elder's blessing, then the lanternist's show.
    static const std::vector<RoadStage> stages = [] {
        // The shared road stages are a copy of this list's own, so adding the show's stages leaves
        // other scripts' lists as they were.
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        made.push_back({{"lanternist", "the lanternist",
                         "the lanternist's event started, faced from (13, 2), and her greeting shown", 1800},
                        &Playthrough::LanternistMet});
        made.push_back(
            {{"lamps", "the lamps",
              "the fourth picture plate and the glow plate lit and drifting, the others dark, the glow's "
              "effect step and the trigger value 0, while her line waits",
              1800},
             &Playthrough::LanternistLamps});
        made.push_back(
            {{"slides", "the slides",
              "the four layers' offsets and scroll speeds as her slides leave them, while her line waits",
              1800},
             &Playthrough::LanternistSlides});
        made.push_back(
            {{"glow", "the lantern's glow",
              "the leader tinted in the lantern's yellow and the object parameter 64, while her line waits",
              1800},
             &Playthrough::LanternistGlow});
        made.push_back(
            {{"shadow", "the shadow play",
              "Brann's figure dimmed to its shadow alone at the full shade, his pose played and the "
              "view's features 1, 3, 4 and 5 on, while her line waits",
              1800},
             &Playthrough::LanternistShadow});
        made.push_back(
            {{"bow", "the bow",
              "the road's layers home and still, no plate lit, the tint off, the view's sequence and "
              "actions run and the curtain risen, while her last line waits",
              1800},
             &Playthrough::LanternistBowed});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::LanternistMet() {
    const std::optional<std::string> spot = SpotReached(kRoadMap, kLanternistX, kLanternistY, kFacingUp);
    // An empty return without a call to Stop means "not yet". Place, event and greeting must all
    // hold in the same check, so arriving on the tile is not enough by itself.
    if (!spot || !Seen(fmt::format("Event '{}' started", kLanternistEvent)) ||
        ShownText(kLanternistGreetKey).empty())
        return std::nullopt;
    return fmt::format("the lanternist's event started at {}: \"{}\"", *spot, ShownText(kLanternistGreetKey));
}

// The waiting line fixes the moment of reading. Before it appears the stage just waits; once it is
// up, a wrong state of the map layers is final and stops the run.
std::optional<std::string> Playthrough::LanternistLamps() {
    const FieldMapController* field = LanternistField();
    if (field == nullptr || ShownText(kLanternistLampsKey).empty())
        return std::nullopt;
    const MapLayerCues& cues = field->GetLayerCues();
    // The key is number first, then kind: (4, 1) is the fourth picture plate and (1, 3) the glow
    // plate, while (1, 1) to (3, 1) are the plates that must be dark.
    const MapLayerCues::MapLayer* fourth = CueLayer(cues, 4, 1);
    const MapLayerCues::MapLayer* glow = CueLayer(cues, 1, 3);
    // The null tests come first because the later terms read through both pointers. A plate that
    // is lit but not drifting fails just as a dark one does.
    if (fourth == nullptr || glow == nullptr || !fourth->shown || !fourth->drifting || !glow->shown ||
        !glow->drifting || LayerShown(cues, 1, 1) || LayerShown(cues, 2, 1) || LayerShown(cues, 3, 1)) {
        Stop(fmt::format(
            "failed: the lamps' line came with the map layers shown {}, not the fourth plate and the "
            "glow plate alone, both drifting",
            ShownLayers(cues)));
        return std::nullopt;
    }
    // Effect and trigger values are optional, and "none" keeps a value never set apart from a real
    // 0.
    return fmt::format(
        "map layers shown {}: the fourth plate fading in over {} s drifting ({}, {}), the glow plate at fade "
        "value {} drifting ({}, {}); effect step '{}' closing at {}, trigger value {}: \"{}\"",
        ShownLayers(cues), fourth->fadeSeconds, fourth->driftX, fourth->driftY, glow->fadeValue, glow->driftX,
        glow->driftY, cues.lastEffectStep, cues.effectValue ? fmt::format("{}", *cues.effectValue) : "none",
        cues.triggerValue ? fmt::format("{}", *cues.triggerValue) : "none", ShownText(kLanternistLampsKey));
}

std::optional<std::string> Playthrough::LanternistSlides() {
    const FieldMapController* field = LanternistField();
    if (field == nullptr || ShownText(kLanternistSlidesKey).empty())
        return std::nullopt;
    const MapLayerCues& cues = field->GetLayerCues();
    // A single offset or speed other than zero in one layer is enough to pass; the report then
    // gives the figures of every layer.
    if (MotionAtRest(cues)) {
        Stop("failed: the slides' line came with every layer home and still");
        return std::nullopt;
    }
    return fmt::format("{}: \"{}\"", DescribeMotion(cues), ShownText(kLanternistSlidesKey));
}

std::optional<std::string> Playthrough::LanternistGlow() {
    const FieldMapController* field = LanternistField();
    if (field == nullptr || ShownText(kLanternistGlowKey).empty())
        return std::nullopt;
    const LeaderTint tint = ReadLeaderTint(*field);
    const FieldScriptRequests& requests = field->GetScriptRequests();
    // Not every material needs the tint, but those that have it must be yellow: 2 tinted and 2
    // yellow out of 5 passes, 2 tinted and 1 yellow stops the run.
    if (tint.tinted == 0 || tint.yellow != tint.tinted) {
        Stop(
            fmt::format("failed: the glow's line came with {} of the leader's {} materials tinted, {} yellow",
                        tint.tinted, tint.materials, tint.yellow));
        return std::nullopt;
    }
    return fmt::format(
        "the leader tinted yellow on {} of {} materials; object parameter {}, {} object query reset(s), "
        "query "
        "flag {}: \"{}\"",
        tint.yellow, tint.materials, requests.objectParameter, requests.objectQueryResets,
        requests.objectQueryFlag ? "on" : "off", ShownText(kLanternistGlowKey));
}

std::optional<std::string> Playthrough::LanternistShadow() {
    const FieldMapController* field = LanternistField();
    if (field == nullptr || ShownText(kLanternistShadowKey).empty())
        return std::nullopt;
    const FieldCharacter* brann = ShadowMember();
    const FieldScriptRequests& requests = field->GetScriptRequests();
    // Each of the four features needs an entry that is on; one never asked for counts as off.
    // Further features that happen to be on do not matter here.
    const bool featuresOn =
        std::all_of(std::begin(kShadowFeatures), std::end(kShadowFeatures), [&](std::int32_t f) {
            const auto found = requests.features.find(f);
            return found != requests.features.end() && found->second.on;
        });
    // The null test has to stay in front, as the next terms read from Brann. The shade must be
    // exactly 1, so a fade still under way at 0.9 when the line appears stops the run.
    if (brann == nullptr || !brann->IsOverlayOnly() || brann->GetParameter() != 1.0f || !Seen(kShadowPose) ||
        !featuresOn) {
        Stop(fmt::format("failed: the shadow's line came with Brann {}; the pose's line {}; {}",
                         brann == nullptr
                             ? std::string("not on the road")
                             : fmt::format("{} at shade {}",
                                           brann->IsOverlayOnly() ? "a shadow alone" : "in his own figure",
                                           brann->GetParameter()),
                         Seen(kShadowPose) ? "seen" : "not seen", DescribeFeatures(requests)));
        return std::nullopt;
    }
    // Brann cannot be null from here on, since the block above has returned in that case.
    const eng::Vector3 facing = brann->GetFacing();
    return fmt::format(
        "Brann a shadow alone at shade {}, facing ({}, {}), his pose played at its own speed; {}: \"{}\"",
        brann->GetParameter(), facing.x, facing.y, DescribeFeatures(requests),
        ShownText(kLanternistShadowKey));
}

std::optional<std::string> Playthrough::LanternistBowed() {
    const FieldMapController* field = LanternistField();
    if (field == nullptr || ShownText(kLanternistBowKey).empty())
        return std::nullopt;
    const MapLayerCues& cues = field->GetLayerCues();
    const LeaderTint tint = ReadLeaderTint(*field);
    const FieldScriptRequests& requests = field->GetScriptRequests();
    // Without a fade request the curtain counts as down. The closing report reads the fade's rate
    // directly and relies on this test having passed.
    const bool curtainUp = requests.fieldFade.has_value() && requests.fieldFade->fadeIn;
    const FieldCharacter* brann = ShadowMember();
    // The reverse of the shadow stage: his own figure again and the shade exactly 0. A missing
    // Brann counts as not back.
    const bool brannBack = brann != nullptr && !brann->IsOverlayOnly() && brann->GetParameter() == 0.0f;
    // Brann and the view's features are judged before the road, so if both are wrong the message
    // tells of these alone.
    if (!brannBack || AnyFeatureOn(requests)) {
        Stop(fmt::format("failed: the bow's line came with Brann {}; {}",
                         brann == nullptr
                             ? std::string("not on the road")
                             : fmt::format("{} at shade {}",
                                           brann->IsOverlayOnly() ? "a shadow alone" : "in his own figure",
                                           brann->GetParameter()),
                         DescribeFeatures(requests)));
        return std::nullopt;
    }
    // The trigger value must be absent, so even a 0, which the lamps stage would print as a value,
    // fails here. At least one view sequence must have run, and the last view action must be 'C'.
    if (!MotionAtRest(cues) || ShownLayers(cues) != "none" || cues.triggerValue.has_value() ||
        tint.tinted != 0 || requests.viewSequences == 0 || field->GetLastViewAction() != 'C' || !curtainUp) {
        // A last view action of 0 is written as '-', which keeps a null character out of the
        // message.
        Stop(fmt::format(
            "failed: the bow's line came with {}; map layers shown {}; {} material(s) tinted; {} view "
            "sequence(s); last view action '{}'; curtain {}",
            DescribeMotion(cues), ShownLayers(cues), tint.tinted, requests.viewSequences,
            field->GetLastViewAction() == 0 ? '-' : field->GetLastViewAction(), curtainUp ? "up" : "down"));
        return std::nullopt;
    }
    return fmt::format(
        "every layer home and still, no map layer shown, no trigger value, the leader's own colours, Brann "
        "in his "
        "own figure at shade 0 facing ({}, {}), {}; {} view sequence(s) run, last view action '{}', the "
        "curtain risen at {} "
        "a second; {}: \"{}\"",
        brann->GetFacing().x, brann->GetFacing().y, DescribeFeatures(requests), requests.viewSequences,
        field->GetLastViewAction(), requests.fieldFade->rate, Describe(Spot()), ShownText(kLanternistBowKey));
}

}  // namespace game

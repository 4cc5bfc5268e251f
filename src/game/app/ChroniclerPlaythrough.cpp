// The chronicler of Emberford (a script with the line `stages chronicler`): the stages of a new game as far
// as its opening scene, then Emberford's chronicler at tile (20, 10), whose event tells the town's
// chronicle as a small show on the field: the founding's quake on the field popup, the old map of the ford
// held up as a picture, the first lamps (a field setting, a field feature and its flag, the two field
// actions, a value and the target on her own object, the view's features 7 and 8 and the lamp glow's
// parameter), the chronicle's own pages (guide 8), the founders' tally in the event's locals, the founders
// called place by place (formation 1 bound, applied as her own object script runs and let go), Ada's name
// written into the chronicle, the last chapter played as a re-enactment (formation 1480, whose battle event
// holds both sides, orders Brann's blow on the Founders' Shade and removes it), and at the end the town as it
// was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/data/rules/ShakeController.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/ScriptRunSeams.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldScriptRequests.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/GuideWindowManager.h"
#include "game/ui/managers/NameEntryWindow.h"
#include "game/ui/managers/RenameFlow.h"
#include "game/ui/managers/TextInputService.h"

namespace game {

namespace {

// The town's map name is checked twice, against the spot in the greeting stage and by SideFightWon
// in the last one. The keys after it name the lines the stages wait for: ShownText gives an empty
// string until the line is there, and the stage keeps waiting.
constexpr const char* kChroniclerTown = "emberford";
constexpr const char* kChroniclerGreetKey = "field.chronicler.greet";
constexpr const char* kChroniclerQuakeKey = "field.chronicler.quake";
constexpr const char* kChroniclerMapKey = "field.chronicler.map";
constexpr const char* kChroniclerLampsKey = "field.chronicler.lamps";
constexpr const char* kChroniclerTallyKey = "field.chronicler.tally";
constexpr const char* kChroniclerFoundersKey = "field.chronicler.founders";
constexpr const char* kChroniclerPageKey = "field.chronicler.page";
constexpr const char* kChroniclerEndKey = "field.chronicler.end";
constexpr const char* kChroniclerShadeKey = "field.chronicler.shade";
// These two lines belong to the battle rather than the field; the first is read while the foe
// stands, the second once SideFoe no longer finds it.
constexpr const char* kChroniclerReenactKey = "battle.chronicler.reenact";
constexpr const char* kChroniclerFadeKey = "battle.chronicler.fade";
// The re-enactment: its formation and foe, and the blow Brann (party slot 1) is ordered to strike.
constexpr std::int32_t kChroniclerFormation = 1480;
// Handed to SideFoe together with the formation. The re-enactment stage needs the foe found, the
// stage after it needs a null result.
constexpr const char* kChroniclerShadeName = "enemy.chronicler.shade";
// Looked up through Seen as a whole text, so a change to how the battle words this entry has to be
// made here too, or the re-enactment stage never passes.
constexpr const char* kChroniclerBlow = "Battle: Brann plays command 14 through AttackTask";
// Her tile's neighbour the party talks to her from.
constexpr std::int32_t kChroniclerFromX = 20;
constexpr std::int32_t kChroniclerFromY = 11;
// The view mode the leader's motion puts the leader's object in first.
constexpr std::int32_t kChroniclerLeaderMode = 3;
// Her own map object, which holds the old map's picture id, her lamp's value and the target.
constexpr std::int32_t kChroniclerObject = 155;
// Kind and value must both match on the picture filed under object 155; the right id with another
// kind counts as another picture.
constexpr std::int32_t kChroniclerPictureKind = 2;
constexpr std::int32_t kChroniclerPictureValue = 1;
// Compared with the `key` member of the object's entry in objectValues, whose `flag` must be set
// as well.
constexpr std::int32_t kChroniclerLampValue = 2;
// The lamps' field setting and field feature, and the view's two features switched on.
constexpr std::int32_t kChroniclerSetting = 4;
// Feature 3 is looked up in the requests' fieldFeatures, while 7 and 8 below are looked up in
// their separate `features` map, so the numbers are not interchangeable.
constexpr std::int32_t kChroniclerFeature = 3;
constexpr std::int32_t kChroniclerViewFeatureA = 7;
constexpr std::int32_t kChroniclerViewFeatureB = 8;
// The name under which the glow's keyframes are filed in animatedParameters.
constexpr const char* kChroniclerGlow = "lamp_glow";
// The chronicle's pages (guide record 8, two pages).
constexpr std::int32_t kChroniclerGuide = 8;
// Pages are indexed from 0, so the two pages are indices 0 and 1.
constexpr std::size_t kChroniclerGuidePages = 2;
// The tally's locals: 0 (tally) ends cleared, 1 (verse) ends turned to 1.
constexpr std::int32_t kChroniclerTallyLocal = 0;
// Local 1 must read 1 when the tally's line shows, while local 0 must be back at 0; a tally that
// never ran would leave this one unturned.
constexpr std::int32_t kChroniclerVerseLocal = 1;
// The formation whose places the founders' list binds.
constexpr std::int32_t kChroniclerBoundFormation = 1;
// The leader whose name the chronicle takes, and the rename flow's entry and confirmation states.
constexpr const char* kChroniclerLeader = "Ada";
// Both are compared with RenameFlow::CurrentState, and only while the flow is running.
constexpr std::int32_t kChroniclerEntryState = 1;
constexpr std::int32_t kChroniclerConfirmState = 2;
// The town's music on music channel 0.
constexpr std::int32_t kChroniclerTownTune = 70;
constexpr std::int32_t kChroniclerChannel = 0;

// May be null, so each stage that reads the script requests tests the pointer first and goes on
// waiting without it.
const FieldMapController* ChroniclerField() {
    return FieldCapture::Instance().GetMapController();
}

// HasInstance is asked first, so Instance is not touched while no controller exists; a missing
// controller counts as a still popup.
bool ChroniclerShaking() {
    return ShakeController::HasInstance() &&
           ShakeController::Instance()->CurrentState() == ShakeController::kShaking;
}

// Gives a borrowed pointer, or null when there is no flow. The stages fetch it anew on each look
// instead of keeping it, since this function holds no share in the flow's lifetime.
const RenameFlow* ChroniclerRename() {
    return RenameFlow::HasInstance() ? RenameFlow::Instance().get() : nullptr;
}

// No manager counts as a closed guide, which lets the tally stage use the same test for "closed"
// that the page stages use for "open".
bool ChroniclerGuideOpen() {
    return GuideWindowManager::HasInstance() && GuideWindowManager::Instance()->IsBusy();
}

// A feature the script never named has no entry and counts as off, just like an entry whose `on`
// is false.
bool ChroniclerFeatureOn(const FieldScriptRequests& requests, std::int32_t feature) {
    const auto found = requests.features.find(feature);
    return found != requests.features.end() && found->second.on;
}

std::int32_t ChroniclerLocal(std::int32_t index) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, index);
}

}  // namespace

// The stages are built once, on the first call, and the same list is returned afterwards. Each
// entry pairs its texts with an observer: the observer returns a description once its moment is
// seen and nullopt while it is not. Where the moment's line is there but the state around it is
// wrong, the observer hands Stop a failure message instead of waiting on. The entries follow the
// event's own order, and a later observer may rest on an earlier one, as the last one does on the
// party kept by the first.
const std::vector<Playthrough::RoadStage>& Playthrough::ChroniclerStages() {
    // A new game as the playthrough starts it, then the chronicler's show.
    static const std::vector<RoadStage> stages = [] {
        // A copy of the road's stages up to the opening scene, so the chronicler's entries are
        // appended without touching the shared road.
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"chronicler", "the chronicler", "the chronicler's greeting, faced from tile (20, 11)", 1800},
             &Playthrough::ChroniclerGreeted});
        made.push_back(
            {{"quake", "the founding's quake",
              "the leader's bow (its object in view mode 3), the field popup shaking, and its line", 600},
             &Playthrough::ChroniclerQuake});
        made.push_back({{"old-map", "the old map",
                         "the popup still again and the old map shown as picture 155, and its line", 600},
                        &Playthrough::ChroniclerOldMap});
        made.push_back({{"lamps", "the first lamps",
                         "the map rolled up; field setting 4, field feature 3 and its flag, both field "
                         "actions, object 155's value and target, the view's features 7 and 8 and the lamp "
                         "glow's keyframes, and its line",
                         600},
                        &Playthrough::ChroniclerLamps});
        // The two pages get a stage each because the guide has one current page at a time; a
        // single observer could not see both.
        made.push_back({{"chronicle", "the chronicle's pages",
                         "the setting cleared and guide 8 open on its first page of two", 600},
                        &Playthrough::ChroniclerGuideShown});
        made.push_back(
            {{"chronicle-turned", "the chronicle's second page", "guide 8 on its second page", 600},
             &Playthrough::ChroniclerGuideTurned});
        made.push_back({{"tally", "the founders' tally",
                         "the guide closed, local 0 set, turned twice and cleared, local 1 turned to 1, and "
                         "its line",
                         600},
                        &Playthrough::ChroniclerTally});
        made.push_back({{"founders", "the founders named",
                         "formation 1's places bound to the object scripts' list, and its line", 600},
                        &Playthrough::ChroniclerFounders});
        made.push_back({{"page", "the party's page",
                         "the chronicler's bow (her object script) run and waited for, the bound list let "
                         "go, and its line",
                         600},
                        &Playthrough::ChroniclerPage});
        made.push_back({{"leader-entry", "the leader's name",
                         "the event's name entry open on Ada's name, the text input waiting", 600},
                        &Playthrough::ChroniclerNameEntryOpen});
        made.push_back({{"leader-confirm", "the name confirmed", "\"Ada\" shown for confirmation", 600},
                        &Playthrough::ChroniclerNameAsked});
        made.push_back({{"shade-called", "the founders' shade",
                         "the chronicle's last chapter called as a re-enactment, and its line", 600},
                        &Playthrough::ChroniclerShadeCalled});
        // This stage must come before the shade's fading: it needs the foe still on the stage and
        // already hurt, which can no longer be observed once the battle event has removed it.
        made.push_back({{"reenacted", "the re-enactment",
                         "the re-enactment's battle (formation 1480), the founders' shade struck by Brann's "
                         "ordered Attack while the battle event holds both sides",
                         1800},
                        &Playthrough::ChroniclerReenacted});
        made.push_back({{"shade-faded", "the shade faded",
                         "the shade removed from the stage by the battle event, and its line", 600},
                        &Playthrough::ChroniclerShadeFaded});
        // Besides the won fight this stage checks that the earlier stages' traces are gone, so a
        // new effect added to the show needs its own test in ChroniclerClosed.
        made.push_back(
            {{"chronicle-closed", "the chronicle closed",
              "the re-enactment over, the rename done and the town as it was: the town's music on "
              "channel 0, nothing shaking, no picture, no field setting, no bound list and the party "
              "unchanged, and the return event's line",
              1800},
             &Playthrough::ChroniclerClosed});
        return made;
    }();
    return stages;
}

// Waits for the greeting in Emberford, then checks the tile the party stands on and keeps the
// party for the comparison at the end.
std::optional<std::string> Playthrough::ChroniclerGreeted() {
    const std::string line = ShownText(kChroniclerGreetKey);
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !spot || spot->mapName != kChroniclerTown)
        return std::nullopt;
    // With the line showing in the right town, a wrong tile is a failure and not a reason to wait:
    // a party at (21, 10) has x 21 instead of 20 and stops the run.
    if (spot->x != kChroniclerFromX || spot->y != kChroniclerFromY) {
        Stop(fmt::format("failed: the chronicler greets the party at {}", Describe(spot)));
        return std::nullopt;
    }
    // Kept before the show changes anything. ChroniclerClosed describes this copy and the party of
    // that moment and expects the same text.
    chroniclerParty_ = Party();
    return fmt::format("the chronicler greets the party: \"{}\"; {}; {}", line, Describe(spot),
                       DescribeParty(chroniclerParty_));
}

// Needs the line and the shaking in the same look, since the popup has to be still again by the
// old map's line.
std::optional<std::string> Playthrough::ChroniclerQuake() {
    const FieldMapController* field = ChroniclerField();
    const std::string line = ShownText(kChroniclerQuakeKey);
    if (field == nullptr || line.empty() || !ChroniclerShaking())
        return std::nullopt;
    // The leader's bow before the quake: its object in the view's mode 3, and the event went on past it.
    const auto& modes = field->GetScriptRequests().objectModes;
    // The leader's object id is not known here, so the search goes by mode: the first object in
    // mode 3 is taken as the leader's, and its id is used only for the report.
    const auto bowed = std::find_if(modes.begin(), modes.end(),
                                    [](const auto& entry) { return entry.second == kChroniclerLeaderMode; });
    if (bowed == modes.end()) {
        Stop("failed: the quake came without the leader's bow (no object in view mode 3)");
        return std::nullopt;
    }
    return fmt::format(
        "the leader bows back (object {} in view mode {}); the field popup shakes (pattern {}): "
        "\"{}\"",
        bowed->first, bowed->second, ShakeController::Instance()->patternKey, line);
}

// The line is the signal here. Once it shows, the quake must be over and the picture up; either
// one missing is a failure at once.
std::optional<std::string> Playthrough::ChroniclerOldMap() {
    const FieldMapController* field = ChroniclerField();
    const std::string line = ShownText(kChroniclerMapKey);
    if (field == nullptr || line.empty())
        return std::nullopt;
    const FieldScriptRequests& requests = field->GetScriptRequests();
    const auto picture = requests.pictures.find(kChroniclerObject);
    // The end test has to stand before the reads of kind and value, because there is no entry to
    // read when the picture was never shown.
    if (ChroniclerShaking() || picture == requests.pictures.end() ||
        picture->second.kind != kChroniclerPictureKind || picture->second.value != kChroniclerPictureValue) {
        Stop(fmt::format("failed: the old map's line came with the popup {} and {} picture {}",
                         ChroniclerShaking() ? "shaking" : "still",
                         picture == requests.pictures.end() ? "no" : "another", kChroniclerObject));
        return std::nullopt;
    }
    return fmt::format(
        "the popup is still; picture {} shows (kind {}, value {}, at ({}, {}), layer {}): \"{}\"",
        kChroniclerObject, picture->second.kind, picture->second.value, picture->second.position.x,
        picture->second.position.y, picture->second.layer, line);
}

// Gathers the lamps' separate effects from one set of map view requests and accepts them only
// together, once the line shows.
std::optional<std::string> Playthrough::ChroniclerLamps() {
    const FieldMapController* field = ChroniclerField();
    const std::string line = ShownText(kChroniclerLampsKey);
    if (field == nullptr || line.empty())
        return std::nullopt;
    const FieldScriptRequests& requests = field->GetScriptRequests();
    const auto value = requests.objectValues.find(kChroniclerObject);
    const auto feature = requests.fieldFeatures.find(kChroniclerFeature);
    const auto glow = requests.animatedParameters.find(kChroniclerGlow);
    // Three steps in this order: the entry exists, its optional holds keyframes, and there are
    // exactly two of them. The report below reads elements 0 and 1 and relies on it.
    const bool glowKeyed =
        glow != requests.animatedParameters.end() && glow->second.has_value() && glow->second->size() == 2;
    // The old map must be gone by now. An unset field setting compares unequal to 4, so it fails
    // without a test of its own, and the two action counters need at least one call each. The
    // iterators are compared with end() before they are read, so those pairs must keep their
    // order.
    const bool lit = !requests.pictures.contains(kChroniclerObject) &&
                     requests.fieldSetting == kChroniclerSetting && feature != requests.fieldFeatures.end() &&
                     feature->second && requests.fieldFeatureFlag && requests.fieldActionsA >= 1 &&
                     requests.fieldActionsB >= 1 && value != requests.objectValues.end() &&
                     value->second.key == kChroniclerLampValue && value->second.flag &&
                     requests.target == std::pair<std::int32_t, std::int32_t>{kChroniclerObject, 1} &&
                     ChroniclerFeatureOn(requests, kChroniclerViewFeatureA) &&
                     ChroniclerFeatureOn(requests, kChroniclerViewFeatureB) && glowKeyed;
    // One message covers every condition, so a failure does not tell which lamp was missing; the
    // conditions of `lit` have to be checked one by one.
    if (!lit) {
        Stop("failed: the lamps' line came without every lamp the event lit on the map view");
        return std::nullopt;
    }
    // Reached only with `lit` true, which is what allows the setting, the value and the glow to be
    // dereferenced. A keyframe is a pair of time and value, so the report takes both values but
    // only the second keyframe's time.
    return fmt::format(
        "the map rolled up; field setting {}, field feature {} on and its flag, field actions A {} and B {}, "
        "object {} at value {}, the target on it, the view's features {} and {} on, {} keyed from {} to {} "
        "over {} s: \"{}\"",
        *requests.fieldSetting, kChroniclerFeature, requests.fieldActionsA, requests.fieldActionsB,
        kChroniclerObject, value->second.key, kChroniclerViewFeatureA, kChroniclerViewFeatureB,
        kChroniclerGlow, (*glow->second)[0].second, (*glow->second)[1].second, (*glow->second)[1].first,
        line);
}

// Has no line to wait for: the open guide with id 8 is the signal, and another guide is simply
// waited out.
std::optional<std::string> Playthrough::ChroniclerGuideShown() {
    const FieldMapController* field = ChroniclerField();
    if (field == nullptr || !ChroniclerGuideOpen())
        return std::nullopt;
    const GuideWindowManager& guide = *GuideWindowManager::Instance();
    if (guide.GuideId() != kChroniclerGuide)
        return std::nullopt;
    // The setting made for the lamps must be cleared before the guide opens. PageIndex counts from
    // 0 while the message counts from 1, so a guide found at index 1 is reported as page 2 of 2.
    if (field->GetScriptRequests().fieldSetting.has_value() ||
        guide.Pages().size() != kChroniclerGuidePages || guide.PageIndex() != 0) {
        Stop(fmt::format("failed: guide {} shows page {} of {} with the field setting {}", kChroniclerGuide,
                         guide.PageIndex() + 1, guide.Pages().size(),
                         field->GetScriptRequests().fieldSetting.has_value() ? "kept" : "cleared"));
        return std::nullopt;
    }
    return fmt::format("the field setting cleared; the chronicle (guide {}) \"{}\" is open on page 1 of {}",
                       kChroniclerGuide, guide.Title(), guide.Pages().size());
}

// Waits for index 1 and reports it as page 2. The number of pages was settled by the stage before
// and is not tested again.
std::optional<std::string> Playthrough::ChroniclerGuideTurned() {
    if (!ChroniclerGuideOpen())
        return std::nullopt;
    const GuideWindowManager& guide = *GuideWindowManager::Instance();
    if (guide.GuideId() != kChroniclerGuide || guide.PageIndex() != 1)
        return std::nullopt;
    return fmt::format("the chronicle (guide {}) is turned to page 2 of {}", kChroniclerGuide,
                       guide.Pages().size());
}

// Only the end values can be seen once the line shows; the setting and turning on the way there
// are not observed one by one.
std::optional<std::string> Playthrough::ChroniclerTally() {
    const std::string line = ShownText(kChroniclerTallyKey);
    if (line.empty())
        return std::nullopt;
    const std::int32_t tally = ChroniclerLocal(kChroniclerTallyLocal);
    const std::int32_t verse = ChroniclerLocal(kChroniclerVerseLocal);
    // A guide still open fails the stage too, since the event should reach the tally only after
    // the chronicle is closed.
    if (ChroniclerGuideOpen() || tally != 0 || verse != 1) {
        Stop(fmt::format("failed: the tally's line came with the guide {}, local {} at {} and local {} at {}",
                         ChroniclerGuideOpen() ? "open" : "closed", kChroniclerTallyLocal, tally,
                         kChroniclerVerseLocal, verse));
        return std::nullopt;
    }
    return fmt::format(
        "the chronicle closed; local {} (tally) set, turned twice and cleared to {}, local {} "
        "(verse) turned to {}: \"{}\"",
        kChroniclerTallyLocal, tally, kChroniclerVerseLocal, verse, line);
}

// Reads the list while it is still bound; by the page's line the same list must be empty again.
std::optional<std::string> Playthrough::ChroniclerFounders() {
    const std::string line = ShownText(kChroniclerFoundersKey);
    if (line.empty())
        return std::nullopt;
    // Formation id 1 is the party's second formation, whose places a new game leaves free: the list holds
    // one free place (0) for each of them.
    const std::vector<std::int32_t>& bound = EventCommands::State().PendingIdList;
    // The expected length is asked from the formation itself, so the check follows its data and no
    // number of places is fixed here.
    const std::size_t places = EventCommands::PlacesOfFormation(kChroniclerBoundFormation).size();
    const bool allFree = std::all_of(bound.begin(), bound.end(), [](std::int32_t id) { return id == 0; });
    // The empty list needs its own test: all_of is true for an empty range, and with no places 0
    // would equal 0, so nothing bound would pass as a full match.
    if (bound.empty() || bound.size() != places || !allFree) {
        Stop(fmt::format(
            "failed: the founders' line came with the bound list [{}] for formation {}'s {} places",
            fmt::join(bound, ", "), kChroniclerBoundFormation, places));
        return std::nullopt;
    }
    return fmt::format("formation {}'s {} places bound as actors [{}] (each free): \"{}\"",
                       kChroniclerBoundFormation, places, fmt::join(bound, ", "), line);
}

// The counterpart of the stage before. The line may show only after the list is let go and no
// object script is left to run, which is how the event's waiting for the bow is confirmed.
std::optional<std::string> Playthrough::ChroniclerPage() {
    const std::string line = ShownText(kChroniclerPageKey);
    if (line.empty())
        return std::nullopt;
    if (!EventCommands::State().PendingIdList.empty() ||
        ScriptRunSeams::Current().IsAnyObjectScriptRunnable()) {
        Stop("failed: the page's line came with the bound list still held or an object script running");
        return std::nullopt;
    }
    return fmt::format(
        "the chronicler's bow run with the bound list applied and waited for, the list let go: "
        "\"{}\"",
        line);
}

// The flow's state alone is not enough: the window must also be shown and the text input busy, so
// the stage passes only when a name can really be entered.
std::optional<std::string> Playthrough::ChroniclerNameEntryOpen() {
    const RenameFlow* flow = ChroniclerRename();
    if (flow == nullptr || !flow->IsRunning() || flow->CurrentState() != kChroniclerEntryState)
        return std::nullopt;
    // The flow hands out its entry as another type; the cast gives null when there is none or it
    // is no NameEntryWindow, and the stage then waits.
    const auto* window = dynamic_cast<const NameEntryWindow*>(flow->nameEntry());
    const bool waiting = TextInputService::HasInstance() && TextInputService::Instance()->IsBusy();
    if (window == nullptr || !window->IsShown() || !waiting)
        return std::nullopt;
    // Checked only once the entry is fully open, so a name not yet filled in while it opens is not
    // taken for a wrong one.
    if (window->GetName() != kChroniclerLeader) {
        Stop(fmt::format("failed: the name entry opened on \"{}\", not {}", window->GetName(),
                         kChroniclerLeader));
        return std::nullopt;
    }
    return fmt::format("the name entry \"{}\" is open on \"{}\", the text input waiting", window->GetTitle(),
                       window->GetName());
}

// A different name does not stop the run here; the stage just keeps waiting until the confirmation
// state holds Ada's name.
std::optional<std::string> Playthrough::ChroniclerNameAsked() {
    const RenameFlow* flow = ChroniclerRename();
    if (flow == nullptr || !flow->IsRunning() || flow->CurrentState() != kChroniclerConfirmState ||
        flow->GetName() != kChroniclerLeader)
        return std::nullopt;
    return fmt::format("\"{}\" is shown for confirmation", kChroniclerLeader);
}

// No flow and a flow that has stopped both count as a finished rename. The line alone would not
// do, as the event must not go on to the last chapter with the rename still running.
std::optional<std::string> Playthrough::ChroniclerShadeCalled() {
    const std::string line = ShownText(kChroniclerShadeKey);
    const RenameFlow* flow = ChroniclerRename();
    if (line.empty() || (flow != nullptr && flow->IsRunning()))
        return std::nullopt;
    return fmt::format("the last chapter is played: \"{}\"", line);
}

// Needs the foe, the battle's line and the ordered blow in one look, so the line must still be
// showing when the blow has been seen.
std::optional<std::string> Playthrough::ChroniclerReenacted() {
    const BattleUnit* shade = SideFoe(kChroniclerFormation, kChroniclerShadeName);
    if (shade == nullptr || ShownText(kChroniclerReenactKey).empty() || !Seen(kChroniclerBlow))
        return std::nullopt;
    const BattleUnitStatus& status = *shade->GetParameters();
    // The blow being played does not yet mean its damage is in. At 50 of 50 HP the stage waits, at
    // 49 of 50 it passes.
    if (status.GetCurrentHp() >= status.GetMaxHp())
        return std::nullopt;
    return fmt::format(
        "in the re-enactment (formation {}): \"{}\"; Brann's ordered blow (\"{}\") leaves {} at "
        "{}/{} HP",
        kChroniclerFormation, ShownText(kChroniclerReenactKey), kChroniclerBlow, SideUnitName(*shade),
        status.GetCurrentHp(), status.GetMaxHp());
}

// Passes on the foe's absence, which would also hold before the battle; the line from the battle
// event and the place after the re-enactment stage tie it to the shade's removal.
std::optional<std::string> Playthrough::ChroniclerShadeFaded() {
    const std::string line = ShownText(kChroniclerFadeKey);
    if (line.empty() || SideFoe(kChroniclerFormation, kChroniclerShadeName) != nullptr)
        return std::nullopt;
    return fmt::format("the shade has left the stage: \"{}\"", line);
}

// Waits for the won fight with the return event's line in Emberford, then compares the field with
// what it was before the show.
std::optional<std::string> Playthrough::ChroniclerClosed() {
    const FieldMapController* field = ChroniclerField();
    const std::optional<std::string> won = SideFightWon(kChroniclerTown, kChroniclerEndKey);
    if (field == nullptr || !won)
        return std::nullopt;
    const RenameFlow* flow = ChroniclerRename();
    const FieldScriptRequests& requests = field->GetScriptRequests();
    // Without a sound manager the id falls back to 0, which is not the town's tune 70, so the
    // stage fails with music 0 in its message.
    const std::int32_t music = SoundManager::HasInstance()
                                   ? SoundManager::Instance()->GetMusicChannelSoundId(kChroniclerChannel)
                                   : 0;
    // Parties are compared by their descriptions, so both sides must go through DescribeParty; the
    // texts also serve the failure message, which shows the party now and before.
    const std::string party = DescribeParty(Party());
    // From here on nothing is waited for: with the end line showing, any trace of the show that is
    // left is a failure.
    if ((flow != nullptr && flow->IsRunning()) || music != kChroniclerTownTune || ChroniclerShaking() ||
        !requests.pictures.empty() || requests.fieldSetting.has_value() ||
        !EventCommands::State().PendingIdList.empty() || party != DescribeParty(chroniclerParty_)) {
        Stop(fmt::format(
            "failed: at the chronicle's end music {} plays on channel {}, the popup is {}, {} "
            "pictures show, {}; {} (before: {})",
            music, kChroniclerChannel, ChroniclerShaking() ? "shaking" : "still", requests.pictures.size(),
            requests.fieldSetting.has_value() ? "a field setting is kept" : "no field setting", party,
            DescribeParty(chroniclerParty_)));
        return std::nullopt;
    }
    return fmt::format(
        "the chronicle closed: {}; music {} on channel {}, nothing shaking, no picture, no field "
        "setting, no bound list; {}",
        *won, music, kChroniclerChannel, party);
}

}  // namespace game

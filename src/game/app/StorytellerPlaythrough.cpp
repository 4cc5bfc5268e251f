// Old Maren the storyteller on Emberford's square (a script with the line `stages storyteller`): the stages
// of a new game as far as its opening scene, then the storyteller (map object 158 at tile (15, 7)), talked to
// from (15, 8): she greets the party, keeps her tally of tales and listeners in the town's system counters,
// asks the square's map rule whether a tale may be told there, draws the field layer close while she tells
// the ford's first winter and lets it draw away again, and opens her book of tales (guide 10, two pages)
// before her farewell. Talked to again (her map flag 158 set by the first tale), she has the player give Cela
// a nickname for the evening's tales and then give Cela's own name back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/managers/GuideWindowManager.h"
#include "game/ui/managers/NameEntryWindow.h"
#include "game/ui/managers/RenameFlow.h"
#include "game/ui/managers/TextInputService.h"

namespace game {

namespace {

constexpr const char* kStorytellerTown = "emberford";
// The keys below go to ShownText; the stages take an empty result to mean that the line is not on
// screen.
constexpr const char* kStorytellerGreetKey = "field.storyteller.greet";
constexpr const char* kStorytellerTaleKey = "field.storyteller.tale";
constexpr const char* kStorytellerEndKey = "field.storyteller.end";
constexpr const char* kStorytellerEventEnded = "Event 'emberford_storyteller' ended";
// The tile the party talks to her from, facing up.
constexpr std::int32_t kStorytellerFromX = 15;
constexpr std::int32_t kStorytellerFromY = 8;
constexpr std::int32_t kStorytellerFacingUp = 1;
// Her tally: the tales told, the listeners, the evening's tale and its telling.
constexpr std::int32_t kStorytellerCounters[] = {301, 303, 304, 361};
// The next evening's places: opened at 0.
constexpr std::int32_t kStorytellerOpenedCounters[] = {265, 266};
// The local the map rule's answer goes to.
constexpr std::int32_t kStorytellerRuleLocal = 0;
// The field's screen layer and the scale it is drawn close to while she tells the tale.
constexpr std::int32_t kStorytellerLayer = 1;
// Both scales are exactly representable as floats, so the stages compare them with plain equality,
// and a scale in between, such as 1.25, matches neither.
constexpr float kStorytellerCloseScale = 1.5f;
constexpr float kStorytellerFarScale = 1.0f;
// Her book of tales: guide record 10, two pages.
constexpr std::int32_t kStorytellerGuide = 10;
constexpr std::size_t kStorytellerGuidePages = 2;
// Her second act: the map flag her first tale sets, its lines, the member she names and the nickname the
// play types after that member's name (map flag kind 0: the script flags); the rename flow's entry and
// confirmation states.
constexpr std::int32_t kStorytellerFlagKind = 0;
constexpr std::int32_t kStorytellerFlag = 158;
constexpr const char* kStorytellerAgainKey = "field.storyteller.again";
constexpr const char* kStorytellerNicknamedKey = "field.storyteller.nicknamed";
constexpr const char* kStorytellerNightKey = "field.storyteller.night";
constexpr const char* kStorytellerNamed = "Cela";
// The nickname is the member's own name with "wren" added, so giving the name back means cutting
// those four letters off again.
constexpr const char* kStorytellerNickname = "Celawren";
constexpr std::int32_t kStorytellerEntryState = 1;
constexpr std::int32_t kStorytellerConfirmState = 2;

// A counter with no entry gives nothing rather than 0. The tale's stage depends on that
// difference: 265 and 266 must be present with the value 0, and an absent key must not pass as
// opened.
std::optional<std::int32_t> StorytellerCounter(std::int32_t key) {
    const auto& counters = SystemDataStore::Instance().GetRecord().counters;
    const auto found = counters.find(key);
    if (found == counters.end())
        return std::nullopt;
    return found->second;
}

// Her book while it is open on the given page (0 the first), or null.
const GuideWindowManager* StorytellerBookOn(std::size_t page) {
    // HasInstance is asked first, so Instance is not called when there is no guide window manager.
    if (!GuideWindowManager::HasInstance() || !GuideWindowManager::Instance()->IsBusy())
        return nullptr;
    const GuideWindowManager* guide = GuideWindowManager::Instance().get();
    // Another guide, or a guide 10 with a different number of pages, counts as no book. The page
    // index is zero-based, while the reports count from 1.
    if (guide->GuideId() != kStorytellerGuide || guide->Pages().size() != kStorytellerGuidePages ||
        guide->PageIndex() != page)
        return nullptr;
    return guide;
}

std::optional<float> StorytellerLayerScale() {
    // Without a screen manager there is no scale to compare, and the stages treat the empty result
    // as not reached yet.
    if (!ScreenManager::HasInstance())
        return std::nullopt;
    return ScreenManager::Instance().GetLayerScale(kStorytellerLayer);
}

// Null stands for a rename flow that does not exist, so callers test the pointer and leave
// HasInstance to this helper.
const RenameFlow* StorytellerRename() {
    return RenameFlow::HasInstance() ? RenameFlow::Instance().get() : nullptr;
}

// The rename flow on its confirmation with that name, or null.
const RenameFlow* StorytellerConfirming(const std::string& name) {
    // The name must match exactly: "Celawren" on the confirmation does not pass for "Cela", which
    // keeps the two confirmations of her second act apart.
    const RenameFlow* flow = StorytellerRename();
    return flow != nullptr && flow->IsRunning() && flow->CurrentState() == kStorytellerConfirmState &&
                   flow->GetName() == name
               ? flow
               : nullptr;
}

// False also when no rename flow exists, so a flow that has gone counts as over.
bool StorytellerRenaming() {
    const RenameFlow* flow = StorytellerRename();
    return flow != nullptr && flow->IsRunning();
}

}  // namespace

// The list is built on the first call and the same vector is returned by reference afterwards. The
// order of the stages matters: the greeting stores the party that the closing stages of both acts
// compare against.
const std::vector<Playthrough::RoadStage>& Playthrough::StorytellerStages() {
    // A new game as the playthrough starts it, then the storyteller's tale.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"storyteller", "the storyteller",
                         "the storyteller's greeting, faced from tile (15, 8) facing up", 1800},
                        &Playthrough::StorytellerGreeted});
        made.push_back({{"storyteller-tale", "the storyteller's tale",
                         "system counters 301, 303, 304 and 361 at 1 and 265 and 266 opened at 0, the map "
                         "rule's answer in local 0, the "
                         "field layer drawn close to scale 1.5, and the tale's line",
                         600},
                        &Playthrough::StorytellerTaleTold});
        made.push_back({{"storyteller-book", "the storyteller's book",
                         "the field layer back at scale 1 and guide 10 open on its first page of two", 600},
                        &Playthrough::StorytellerBookOpen});
        made.push_back(
            {{"storyteller-book-turned", "the book's second page", "guide 10 on its second page", 600},
             &Playthrough::StorytellerBookTurned});
        made.push_back({{"storyteller-done", "the storyteller's farewell",
                         "the book closed, the field layer at scale 1 and her farewell shown", 600},
                        &Playthrough::StorytellerFarewell});
        made.push_back({{"storyteller-closed", "the tale over",
                         "the storyteller's event ended and the party as it was when she greeted it", 600},
                        &Playthrough::StorytellerDone});
        // The second act's stages need the first act played before them, since her first tale sets
        // map flag 158, which this stage checks.
        made.push_back({{"storyteller-again", "the storyteller's second act",
                         "her map flag 158 set and her question for Cela's nickname", 600},
                        &Playthrough::StorytellerAskedAgain});
        made.push_back({{"storyteller-nickname", "the nickname's entry",
                         "the event's name entry open on Cela's name, the text input waiting", 600},
                        &Playthrough::StorytellerNicknameEntry});
        made.push_back({{"storyteller-nickname-confirm", "the nickname",
                         "the typed name \"Celawren\" shown for confirmation", 600},
                        &Playthrough::StorytellerNicknameAsked});
        made.push_back({{"storyteller-nicknamed", "the nickname's tale",
                         "Cela named Celawren in the party, the rename over, and its line", 600},
                        &Playthrough::StorytellerNicknamed});
        made.push_back({{"storyteller-name-back", "the name given back",
                         "the name cut back to \"Cela\" shown for confirmation", 600},
                        &Playthrough::StorytellerNameBackAsked});
        made.push_back({{"storyteller-night", "the storyteller's goodnight",
                         "the rename over, the party as it was when she first greeted it, and her line", 600},
                        &Playthrough::StorytellerNight});
        return made;
    }();
    return stages;
}

// Returns nothing while the greeting is not shown or the party is not in the town. Once both hold,
// the stage either stops the playthrough or keeps the party and reports.
std::optional<std::string> Playthrough::StorytellerGreeted() {
    const std::string line = ShownText(kStorytellerGreetKey);
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !spot || spot->mapName != kStorytellerTown)
        return std::nullopt;
    // The greeting is already on screen here, so waiting could not put the party on the right
    // tile; a wrong tile or facing is a failure, not a reason to wait.
    if (spot->x != kStorytellerFromX || spot->y != kStorytellerFromY ||
        spot->facing != kStorytellerFacingUp) {
        Stop(fmt::format("failed: the storyteller greets the party at {}", Describe(spot)));
        return std::nullopt;
    }
    // Kept before anything else in the tale is checked: StorytellerDone and StorytellerNight hold
    // the later party against this one.
    storytellerParty_ = Party();
    return fmt::format("the storyteller greets the party: \"{}\"; {}; {}", line, Describe(spot),
                       DescribeParty(storytellerParty_));
}

// Passes when the tale's line, the close scale and the six counters agree in the same check. If
// one is off, nothing is reported and the partly built tally is dropped.
std::optional<std::string> Playthrough::StorytellerTaleTold() {
    const std::string line = ShownText(kStorytellerTaleKey);
    const std::optional<float> scale = StorytellerLayerScale();
    if (line.empty() || !scale || *scale != kStorytellerCloseScale)
        return std::nullopt;
    std::string tally;
    for (const std::int32_t key : kStorytellerCounters) {
        const std::optional<std::int32_t> value = StorytellerCounter(key);
        // The tally must be that of a first telling: a counter that is missing or already at 2
        // keeps the stage from passing.
        if (!value || *value != 1)
            return std::nullopt;
        // The separator is left out while the tally is empty, so the text runs "301 at 1, 303 at
        // 1, 304 at 1, 361 at 1, 265 opened at 0, 266 opened at 0".
        tally += fmt::format("{}{} at {}", tally.empty() ? "" : ", ", key, *value);
    }
    for (const std::int32_t key : kStorytellerOpenedCounters) {
        const std::optional<std::int32_t> value = StorytellerCounter(key);
        if (!value || *value != 0)
            return std::nullopt;
        tally += fmt::format(", {} opened at {}", key, *value);
    }
    // The rule's answer goes into the report as it is; its value does not decide whether the stage
    // passes.
    const std::int32_t rule =
        ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, kStorytellerRuleLocal);
    return fmt::format(
        "system counters {}; the square's map rule answers {} in local {}; screen layer {} "
        "drawn close to scale {}: \"{}\"",
        tally, rule, kStorytellerRuleLocal, kStorytellerLayer, *scale, line);
}

std::optional<std::string> Playthrough::StorytellerBookOpen() {
    const GuideWindowManager* book = StorytellerBookOn(0);
    const std::optional<float> scale = StorytellerLayerScale();
    // The open book is not enough: the layer must have drawn fully back to 1.0, so a book seen
    // while the scale is still changing does not pass.
    if (book == nullptr || !scale || *scale != kStorytellerFarScale)
        return std::nullopt;
    return fmt::format(
        "screen layer {} back at scale {}; her book of tales (guide {}) \"{}\" is open on page 1 of {}",
        kStorytellerLayer, *scale, kStorytellerGuide, book->Title(), book->Pages().size());
}

std::optional<std::string> Playthrough::StorytellerBookTurned() {
    // Index 1 is the second page. The layer's scale was settled by the stage before and is not
    // asked again here.
    const GuideWindowManager* book = StorytellerBookOn(1);
    if (book == nullptr)
        return std::nullopt;
    return fmt::format("guide {} turned to page 2 of {}", kStorytellerGuide, book->Pages().size());
}

std::optional<std::string> Playthrough::StorytellerFarewell() {
    const std::string line = ShownText(kStorytellerEndKey);
    const std::optional<float> scale = StorytellerLayerScale();
    // A missing guide manager counts as a closed book. The busy test is not tied to guide 10, so
    // another open guide would hold the farewell back as well.
    if (line.empty() || !scale || *scale != kStorytellerFarScale ||
        (GuideWindowManager::HasInstance() && GuideWindowManager::Instance()->IsBusy()))
        return std::nullopt;
    return fmt::format("the book closed, screen layer {} at scale {}: \"{}\"; {}", kStorytellerLayer, *scale,
                       line, DescribeParty(Party()));
}

std::optional<std::string> Playthrough::StorytellerDone() {
    // The party is compared after the event's end has been seen, so a change still under way
    // during the tale is not judged.
    if (!Seen(kStorytellerEventEnded))
        return std::nullopt;
    const auto party = Party();
    // The comparison is between the two descriptions, so a difference counts when DescribeParty
    // writes it out.
    if (DescribeParty(party) != DescribeParty(storytellerParty_)) {
        Stop(fmt::format("failed: the storyteller's tale changed the party: {}", DescribeParty(party)));
        return std::nullopt;
    }
    return fmt::format("the tale over, the party as it was: {}; {}", DescribeParty(party), Describe(Spot()));
}

std::optional<std::string> Playthrough::StorytellerAskedAgain() {
    const std::string line = ShownText(kStorytellerAgainKey);
    if (line.empty())
        return std::nullopt;
    // Her second question is on screen, so the flag should already be on; finding it off stops the
    // playthrough instead of waiting for it.
    if (!MapFlagUtil::IsFlagOn(kStorytellerFlagKind, kStorytellerFlag)) {
        Stop(fmt::format("failed: her second act runs with map flag {} off", kStorytellerFlag));
        return std::nullopt;
    }
    return fmt::format("map flag {} set; the storyteller asks again: \"{}\"", kStorytellerFlag, line);
}

std::optional<std::string> Playthrough::StorytellerNicknameEntry() {
    const RenameFlow* flow = StorytellerRename();
    // The flow must be in its entry state; a running flow that already shows the confirmation does
    // not pass.
    if (flow == nullptr || !flow->IsRunning() || flow->CurrentState() != kStorytellerEntryState)
        return std::nullopt;
    // The cast gives null both when the flow has no name entry and when the entry is of another
    // type, and the test below covers the two cases together.
    const auto* window = dynamic_cast<const NameEntryWindow*>(flow->nameEntry());
    const bool waiting = TextInputService::HasInstance() && TextInputService::Instance()->IsBusy();
    if (window == nullptr || !window->IsShown() || !waiting)
        return std::nullopt;
    // Checked once the window is shown and the text input is busy, so a window still opening leads
    // to waiting, not to a failure over its name.
    if (window->GetName() != kStorytellerNamed) {
        Stop(fmt::format("failed: the name entry opened on \"{}\", not {}", window->GetName(),
                         kStorytellerNamed));
        return std::nullopt;
    }
    return fmt::format("the name entry \"{}\" is open on \"{}\", the text input waiting", window->GetTitle(),
                       window->GetName());
}

std::optional<std::string> Playthrough::StorytellerNicknameAsked() {
    // The helper compares the whole name, so a confirmation showing a shorter "Celaw" would not
    // pass.
    if (StorytellerConfirming(kStorytellerNickname) == nullptr)
        return std::nullopt;
    return fmt::format("\"{}\" is typed and shown for confirmation", kStorytellerNickname);
}

std::optional<std::string> Playthrough::StorytellerNicknamed() {
    const std::string line = ShownText(kStorytellerNicknamedKey);
    if (line.empty())
        return std::nullopt;
    // The event's line should follow the end of the rename, so seeing both at once is a failure.
    if (StorytellerRenaming()) {
        Stop("failed: the nickname's line shows while the rename still runs");
        return std::nullopt;
    }
    const std::string party = DescribeParty(Party());
    // Searching for the full nickname proves the change: a party still listing "Cela" does not
    // contain "Celawren", whereas a search for "Cela" would match both names.
    if (party.find(kStorytellerNickname) == std::string::npos) {
        Stop(fmt::format("failed: after the nickname the party is {}", party));
        return std::nullopt;
    }
    return fmt::format("{} is {} in her tale: \"{}\"; {}", kStorytellerNamed, kStorytellerNickname, line,
                       party);
}

std::optional<std::string> Playthrough::StorytellerNameBackAsked() {
    // This is the same confirmation state as for the nickname. The earlier confirmation cannot
    // satisfy it, because the flow's name must now equal "Cela".
    if (StorytellerConfirming(kStorytellerNamed) == nullptr)
        return std::nullopt;
    return fmt::format("\"{}\" is cut back to \"{}\" and shown for confirmation", kStorytellerNickname,
                       kStorytellerNamed);
}

std::optional<std::string> Playthrough::StorytellerNight() {
    const std::string line = ShownText(kStorytellerNightKey);
    // Unlike StorytellerNicknamed, a rename still running here means waiting, not a failure.
    if (line.empty() || StorytellerRenaming())
        return std::nullopt;
    const auto party = Party();
    // The party stored at the first greeting has Cela under her own name, so a nickname left in
    // place makes the descriptions differ and stops the playthrough.
    if (DescribeParty(party) != DescribeParty(storytellerParty_)) {
        Stop(fmt::format("failed: her second act changed the party: {}", DescribeParty(party)));
        return std::nullopt;
    }
    return fmt::format("goodnight: \"{}\"; the party as it was: {}", line, DescribeParty(party));
}

}  // namespace game

// The player walks the field of the running game through input alone: the game boots, the input script
// chooses New Game at the title, and its direction keys walk the player through Emberford, frame by frame in
// the engine host as the kestrel host runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/app/BootTestSupport.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldEffectRenderActor.h"
#include "game/field/map/BandMeshOwner.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/MapPlaneSet.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/UiFader.h"
#include "support/EngineTest.h"

namespace {

using game::FieldActor;
using game::FieldMapController;

// Facing flags: 1 up, 2 right, 4 down, 8 left.
constexpr std::int32_t kUp = 1;
constexpr std::int32_t kRight = 2;
constexpr std::int32_t kDown = 4;
constexpr std::int32_t kLeft = 8;

std::string FieldWalkHostReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Tile {
    int x = 0;
    int y = 0;
    bool operator==(const Tile&) const = default;
};

// One frame of the field as the test sees it.
struct Seen {
    std::int64_t frame = 0;
    Tile tile;
    std::int32_t facing = 0;
    std::int32_t steps = 0;
    std::int32_t mapId = 0;
    // The screen's fader: fading, and fully covered.
    bool fading = false;
    bool covered = false;
    // The game clock and the console's entry count after the frame.
    float time = 0.0f;
    std::size_t logs = 0;
};

class FieldWalkHostTest : public EngineTest {
protected:
    // Boots with the input script and steps the frames, noting the player every frame the field has one.
    std::vector<Seen> Play(const std::string& scriptName, int frames) {
        const std::filesystem::path script =
            testing_support::SourceRoot() / "apps/kestrel/input" / scriptName;
        std::vector<std::string> warnings;
        eng::InputScript::Current().Merge(
            eng::InputScript::Parse(FieldWalkHostReadText(script), frames, warnings));
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        boot_test::Boot(host);
        std::vector<Seen> seen;
        for (int i = 0; i < frames; ++i) {
            host.RunFrame();
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            FieldActor* player = map != nullptr ? map->GetPlayer() : nullptr;
            if (player == nullptr || map->GetCurrentMap() == nullptr)
                continue;
            const eng::Vector3 tile = map->WorldToTile(player->transform()->position());
            const eng::Vector3 facing = player->GetFacing();
            const game::UiFader* fader =
                game::UiFader::HasInstance() ? game::UiFader::Instance().get() : nullptr;
            seen.push_back({eng::Time::frameCount(),
                            {static_cast<int>(tile.x), static_cast<int>(tile.y)},
                            game::DirectionUtil::ToFlags({facing.x, facing.y}),
                            game::UserDataManager::Instance().GetCappedCounter(),
                            map->GetCurrentMap()->GetId(),
                            fader != nullptr && fader->IsFading(),
                            fader != nullptr && fader->IsAtTarget() && !fader->IsTransparent(),
                            eng::Time::time(),
                            console().entries().size()});
        }
        return seen;
    }

    FieldMapController* map = nullptr;
};

TEST_F(FieldWalkHostTest, TheScriptsKeysWalkThePlayerTenTilesCountingStepsAndTheTownsEdgeBlocks) {
    const std::vector<Seen> seen = Play("walk_emberford.txt", 1090);
    ASSERT_FALSE(seen.empty()) << "the new game never entered the field";
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->GetCurrentMap()->GetId(), 1) << "Emberford";
    ASSERT_LT(seen.front().frame, 950) << "the field must be up before the script's first direction key";
    EXPECT_EQ(seen.front().tile, (Tile{12, 14}));
    EXPECT_EQ(seen.front().facing, kDown);

    // Every tile the player came to, with the way it faced on arriving and the step count then.
    struct Arrival {
        Tile tile;
        std::int32_t facing;
    };
    std::vector<Arrival> arrivals;
    for (std::size_t i = 1; i < seen.size(); ++i)
        if (!(seen[i].tile == seen[i - 1].tile))
            arrivals.push_back({seen[i].tile, seen[i].facing});
    const std::vector<Arrival> expected{
        {{13, 14}, kRight}, {{14, 14}, kRight}, {{15, 14}, kRight}, {{16, 14}, kRight}, {{16, 15}, kDown},
        {{16, 14}, kUp},    {{16, 13}, kUp},    {{16, 12}, kUp},    {{15, 12}, kLeft},  {{14, 12}, kLeft}};
    ASSERT_EQ(arrivals.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(arrivals[i].tile, expected[i].tile) << "arrival " << i;
        EXPECT_EQ(arrivals[i].facing, expected[i].facing) << "arrival " << i;
    }

    // Down was held after the first step: the wall at the town's south edge refused the rest, the player
    // staying on the edge facing it.
    for (const Seen& s : seen)
        if (s.frame >= 995 && s.frame < 1020) {
            EXPECT_EQ(s.tile, (Tile{16, 15})) << "frame " << s.frame;
            EXPECT_EQ(s.facing, kDown) << "frame " << s.frame;
        }

    // Each step ended on the field counts once in the user data; refused steps do not.
    EXPECT_EQ(seen.back().steps - seen.front().steps, 10);
    EXPECT_EQ(seen.back().tile, (Tile{14, 12}));
    EXPECT_EQ(seen.back().facing, kLeft);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << "the walk threw nothing";
}

// On a touch device the field starts with its touch walking: the title's keys start a new game, then a finger
// is pressed on the field and dragged right, and the player walks right tile by tile while it is held there.
TEST_F(FieldWalkHostTest, OnATouchDeviceAHeldDragWalksThePlayerTheDragsWay) {
    eng::Application::set_platform(eng::RuntimePlatform::Android);
    eng::InputScript::Current().TouchHold(0, {600.0f, 400.0f}, 950, 952);
    eng::InputScript::Current().TouchHold(0, {760.0f, 400.0f}, 952, 990);
    const std::vector<Seen> seen = Play("title_new_game.txt", 1000);
    ASSERT_FALSE(seen.empty()) << "the new game never entered the field";
    ASSERT_LT(seen.front().frame, 950);
    EXPECT_EQ(seen.front().tile, (Tile{12, 14}));
    Tile last = seen.front().tile;
    int arrivals = 0;
    for (const Seen& s : seen) {
        if (s.tile == last)
            continue;
        EXPECT_EQ(s.tile, (Tile{last.x + 1, 14})) << "frame " << s.frame << ": one tile right at a time";
        EXPECT_EQ(s.facing, kRight);
        last = s.tile;
        ++arrivals;
    }
    EXPECT_GE(arrivals, 2) << "the held drag keeps walking";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// Facing into the exit below the town's south edge changes the map: the road is loaded and entered at its
// entrance with its music, the way a map change always enters the field.
TEST_F(FieldWalkHostTest, TheTownsSouthExitTakesThePartyToMistwoodRoadWithItsMusic) {
    const std::vector<Seen> seen = Play("walk_to_mistwood.txt", 1250);
    ASSERT_FALSE(seen.empty()) << "the new game never entered the field";
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->GetCurrentMap(), nullptr);
    EXPECT_EQ(map->GetCurrentMap()->GetId(), 2);
    std::size_t entered = 0;
    for (const eng::LogEntry& entry : console().entries())
        entered += entry.text.find(
                       "Field: entered map 2 (mistwood_road) at tile (3, 4) facing 2, leader slot "
                       "0, music 71") != std::string::npos;
    EXPECT_EQ(entered, 1u);
    EXPECT_EQ(seen.back().tile, (Tile{3, 4}));
    EXPECT_EQ(seen.back().facing, kRight);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// Mistwood Road's west link is a door: walking into it plays the door's routine, whose fade covers the
// screen over 0.4 s while the road is still the map; only then does the map change. The town is the door's
// arriving side: under the load's cover the door opens onto it, the screen stays black until the door's
// transition is a fifth through (0.6 s of its 3 s), fades in over 0.4 s, and the town is entered (the
// field walks) once the transition has ended.
TEST_F(FieldWalkHostTest, TheRoadsWestDoorPlaysBothSidesFadingOutOnTheRoadAndInOnTheTown) {
    const std::vector<Seen> seen = Play("walk_mistwood_door.txt", 1700);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->GetCurrentMap(), nullptr);
    EXPECT_EQ(map->GetCurrentMap()->GetId(), 1) << "back in Emberford";

    // The frames on the road after its arrival's own fade-in: the door's fade is the one that starts there.
    std::size_t i = 0;
    while (i < seen.size() && seen[i].mapId != 2)
        ++i;
    while (i < seen.size() && seen[i].mapId == 2 && (seen[i].fading || seen[i].covered))
        ++i;
    ASSERT_LT(i, seen.size()) << "the road never walked";
    int fadingOnRoad = 0;
    bool coveredOnRoad = false;
    for (; i < seen.size() && seen[i].mapId == 2; ++i) {
        fadingOnRoad += seen[i].fading ? 1 : 0;
        coveredOnRoad = coveredOnRoad || seen[i].covered;
    }
    ASSERT_LT(i, seen.size()) << "the door never changed the map";
    EXPECT_GE(fadingOnRoad, 20) << "the door's fade takes 0.4 s on the road";
    EXPECT_TRUE(coveredOnRoad) << "the screen is black before the town is entered";
    EXPECT_FALSE(seen.back().fading || seen.back().covered) << "the town is revealed";

    // The town's side, timed from the frame that logged the door's opening onto it (the last entry of a
    // text: the new game entered the town before).
    const auto loggedAt = [this, &seen](const std::string& text) -> const Seen* {
        const auto& entries = console().entries();
        std::size_t k = entries.size();
        while (k > 0 && entries[k - 1].text.find(text) == std::string::npos)
            --k;
        if (k == 0)
            return nullptr;
        for (const Seen& s : seen)
            if (s.logs >= k)
                return &s;
        return nullptr;
    };
    const Seen* opens = loggedAt("MapLinkAction: the door opens onto map 1");
    const Seen* entered = loggedAt("Field: entered map 1 (emberford)");
    ASSERT_NE(opens, nullptr) << "the door's arriving side never played on the town";
    ASSERT_NE(entered, nullptr);
    EXPECT_TRUE(opens->covered) << "the door opens under the load's cover";
    float revealStart = -1.0f;
    float revealEnd = -1.0f;
    for (const Seen& s : seen) {
        if (s.frame <= opens->frame)
            continue;
        if (revealStart < 0.0f && !s.covered)
            revealStart = s.time;
        if (revealEnd < 0.0f && !s.covered && !s.fading)
            revealEnd = s.time;
    }
    ASSERT_GE(revealStart, 0.0f) << "the town was never uncovered";
    ASSERT_GE(revealEnd, 0.0f);
    EXPECT_GE(revealStart - opens->time, 0.55f) << "black until the transition is a fifth through";
    EXPECT_LE(revealStart - opens->time, 0.75f);
    EXPECT_NEAR(revealEnd - revealStart, 0.4f, 0.1f) << "the door's own 0.4 s fade-in";
    EXPECT_GE(entered->time - opens->time, 2.9f) << "the town is entered once the door's transition ends";
    EXPECT_GT(entered->time, revealEnd);

    // The log in order: the road entered, the door played and covered the screen, the door opened onto the
    // town, then the town entered.
    const std::vector<std::string> inOrder{
        "Field: entered map 2 (mistwood_road)", "MapLinkAction: the door to map 1 plays",
        "MapLinkAction: the door to map 1 has covered the screen", "MapLinkAction: the door opens onto map 1",
        "Field: entered map 1 (emberford) at tile (12, 14) facing 4"};
    std::size_t next = 0;
    std::vector<std::size_t> counts(inOrder.size(), 0);
    for (const eng::LogEntry& entry : console().entries())
        for (std::size_t k = 0; k < inOrder.size(); ++k)
            if (entry.text.find(inOrder[k]) != std::string::npos) {
                ++counts[k];
                if (k == next)
                    ++next;
            }
    EXPECT_EQ(next, inOrder.size()) << "missing or out of order: "
                                    << inOrder[std::min(next, inOrder.size() - 1)];
    EXPECT_EQ(counts[1], 1u);
    EXPECT_EQ(counts[2], 1u);
    EXPECT_EQ(counts[3], 1u);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    for (const eng::LogEntry& entry : console().entries()) {
        EXPECT_EQ(entry.text.find("did not come within"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("MapLinkAction: the door to map 1 failed"), std::string::npos)
            << entry.text;
        EXPECT_EQ(entry.text.find("MapLinkAction: the door onto map 1 failed"), std::string::npos)
            << entry.text;
    }
}

// The cellar door beside the elder's house is a door whose linked object, its bar, has an event: before
// her blessing (the bar's open flag) the bar holds it shut. Walking into it plays the door's leave routine
// and the bar's event (field event 2101) in place of the map change: the town stays the map, the screen is
// never covered, and once the event's message has gone on by itself the field walks again.
TEST_F(FieldWalkHostTest, TheBarredCellarDoorRunsItsBarsEventInsteadOfChangingTheMap) {
    const std::vector<Seen> seen = Play("walk_cellar_door.txt", 1400);
    ASSERT_FALSE(seen.empty()) << "the new game never entered the field";
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->GetCurrentMap(), nullptr);
    EXPECT_EQ(map->GetCurrentMap()->GetId(), 1) << "still Emberford";
    bool reachedDoor = false;
    for (const Seen& s : seen) {
        EXPECT_EQ(s.mapId, 1);
        reachedDoor = reachedDoor || (s.tile == Tile{16, 4} && s.facing == kRight);
        if (s.frame > 1000)
            EXPECT_FALSE(s.covered) << "frame " << s.frame;
    }
    EXPECT_TRUE(reachedDoor) << "the walk never reached the door";
    EXPECT_EQ(seen.back().tile, (Tile{14, 4})) << "the field walks again after the event";
    // The log in order: the door held, the bar's event started, its message shown (on two pages, the tag
    // between them never shown), the event ended.
    const std::vector<std::string> inOrder{
        "MapLinkAction: the door to map 3 is held by object 24: its event 2101 (cellar_door_barred) runs "
        "instead of the map change",
        "Event 'cellar_door_barred' started",
        "Message field.door.cellar: The cellar door is barred. Elder Maren keeps the way below.",
        "Event 'cellar_door_barred' ended"};
    std::size_t next = 0;
    std::size_t held = 0;
    std::size_t plays = 0;
    for (const eng::LogEntry& entry : console().entries()) {
        if (next < inOrder.size() && entry.text.find(inOrder[next]) != std::string::npos)
            ++next;
        held += entry.text.find(inOrder[0]) != std::string::npos;
        plays += entry.text.find("MapLinkAction: the door to map 3 plays") != std::string::npos;
        EXPECT_EQ(entry.text.find("MapLinkAction: the event"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("did not come within"), std::string::npos) << entry.text;
    }
    EXPECT_EQ(next, inOrder.size()) << "missing or out of order: "
                                    << inOrder[std::min(next, inOrder.size() - 1)];
    EXPECT_EQ(held, 1u);
    EXPECT_EQ(plays, 0u) << "the door's entry does not play";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// The gap in Emberford's west hedge is a fade link: walking into it holds the field, fades the screen to
// black, puts the player on the town's east side, tile (20, 10), at full black (never while the town shows)
// and fades in again, with no map change; then the field walks again.
TEST_F(FieldWalkHostTest, TheHedgeGapMovesThePlayerAcrossTheTownBehindABlackFade) {
    const std::vector<Seen> seen = Play("walk_hedge_gap.txt", 1300);
    ASSERT_FALSE(seen.empty()) << "the new game never entered the field";
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->GetCurrentMap(), nullptr);
    std::size_t i = 0;
    while (i < seen.size() && !(seen[i].tile == Tile{2, 10} && seen[i].facing == kLeft))
        ++i;
    ASSERT_LT(i, seen.size()) << "the walk never reached the hedge gap";
    while (i < seen.size() && seen[i].tile == Tile{2, 10})
        ++i;
    ASSERT_LT(i, seen.size()) << "the player never left the hedge gap";
    EXPECT_EQ(seen[i].tile, (Tile{20, 10}));
    EXPECT_TRUE(seen[i - 1].covered) << "the player moves at full black";
    int fadingBefore = 0;
    for (std::size_t k = 0; k < i; ++k)
        fadingBefore += seen[k].frame > 1000 && seen[k].fading ? 1 : 0;
    EXPECT_GE(fadingBefore, 20) << "the fade to black takes 0.4 s";
    for (const Seen& s : seen)
        EXPECT_EQ(s.mapId, 1) << "frame " << s.frame;
    EXPECT_EQ(seen.back().tile, (Tile{20, 11})) << "the field walks again after the fade";
    EXPECT_FALSE(seen.back().covered || seen.back().fading);
    std::size_t plays = 0;
    std::size_t moves = 0;
    for (const eng::LogEntry& entry : console().entries()) {
        plays += entry.text.find("MapLinkAction: the fade to tile (20, 10) plays") != std::string::npos;
        moves +=
            entry.text.find("MapLinkAction: the fade moves the player to tile (20, 10)") != std::string::npos;
        EXPECT_EQ(entry.text.find("did not come within"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("MapLinkAction: the fade link"), std::string::npos) << entry.text;
    }
    EXPECT_EQ(plays, 1u);
    EXPECT_EQ(moves, 1u);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// The town bell is a mover: deciding in front of it holds the field for its second of delay, then its
// delayed event starts the bell's own event (no linked object takes over); once the message has gone on by
// itself the field walks again.
TEST_F(FieldWalkHostTest, TheTownBellsDelayedEventRingsASecondAfterItIsRung) {
    const std::vector<Seen> seen = Play("walk_town_bell.txt", 1400);
    ASSERT_FALSE(seen.empty()) << "the new game never entered the field";
    ASSERT_NE(map, nullptr);
    const auto loggedAt = [this, &seen](const std::string& text) -> const Seen* {
        const auto& entries = console().entries();
        std::size_t k = 0;
        while (k < entries.size() && entries[k].text.find(text) == std::string::npos)
            ++k;
        if (k == entries.size())
            return nullptr;
        for (const Seen& s : seen)
            if (s.logs > k)
                return &s;
        return nullptr;
    };
    const Seen* plays = loggedAt("MapMoverAction: the mover 26 plays");
    const Seen* starts = loggedAt("MapMoverAction: the mover 26 starts its event town_bell");
    const Seen* rings = loggedAt("Message field.bell.town: The town bell rings out over the rooftops.");
    ASSERT_NE(plays, nullptr) << "deciding in front of the bell never played its mover";
    ASSERT_NE(starts, nullptr);
    ASSERT_NE(rings, nullptr);
    EXPECT_NEAR(starts->time - plays->time, 1.0f, 0.1f) << "the bell's second of delay";
    EXPECT_NE(loggedAt("Event 'town_bell' ended"), nullptr);
    EXPECT_EQ(seen.back().tile, (Tile{11, 3})) << "the field walks again after the event";
    EXPECT_EQ(seen.back().mapId, 1);
    for (const eng::LogEntry& entry : console().entries())
        EXPECT_EQ(entry.text.find("did not start"), std::string::npos) << entry.text;
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// The crate beside the town's start is a mover of the group-move kind: deciding in front of it pushes it one
// tile on, the way the player faces, and the player stays where it stood.
TEST_F(FieldWalkHostTest, DecidingInFrontOfTheCratePushesItOneTileOn) {
    const std::vector<Seen> seen = Play("walk_push_crate.txt", 1150);
    ASSERT_FALSE(seen.empty()) << "the new game never entered the field";
    ASSERT_NE(map, nullptr);
    eng::Component* crate = map->FindObjectById(27);
    ASSERT_NE(crate, nullptr) << "the town has its crate";
    const eng::Vector3 tile = map->WorldToTile(crate->transform()->position());
    EXPECT_EQ((Tile{static_cast<int>(tile.x), static_cast<int>(tile.y)}), (Tile{15, 13}));
    EXPECT_EQ(seen.back().tile, (Tile{13, 13}));
    EXPECT_EQ(seen.back().facing, kRight);
    std::size_t pushed = 0;
    for (const eng::LogEntry& entry : console().entries()) {
        pushed += entry.text.find("MapMoverAction: the mover 27 is pushed one tile") != std::string::npos;
        EXPECT_EQ(entry.text.find("did not come within"), std::string::npos) << entry.text;
    }
    EXPECT_EQ(pushed, 1u);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// The well beside the town's start is a mover of the jump kind: deciding at it, the well gives way
// while the frog two tiles off jumps to its place; then the frog is gone, the well is back and its splash is
// told, and the field walks again.
TEST_F(FieldWalkHostTest, KnockingOnTheWellLetsTheFrogJumpToItsPlace) {
    const std::vector<Seen> seen = Play("knock_on_well.txt", 1300);
    ASSERT_FALSE(seen.empty()) << "the new game never entered the field";
    ASSERT_NE(map, nullptr);
    eng::Component* well = map->FindObjectById(29);
    eng::Component* frog = map->FindObjectById(30);
    ASSERT_NE(well, nullptr);
    ASSERT_NE(frog, nullptr);
    std::size_t plays = 0;
    std::size_t ends = 0;
    std::size_t splashes = 0;
    for (const eng::LogEntry& entry : console().entries()) {
        plays += entry.text.find("MapMoverAction: the mover 29 plays") != std::string::npos;
        ends += entry.text.find("MapMoverAction: the mover 29's jump move ends") != std::string::npos;
        // The splash is told on two pages, turned by themselves; the tag between them never shows.
        splashes += entry.text.find(
                        "Message field.well.frog: A frog leaps onto the well's rim and drops in "
                        "with a splash.") != std::string::npos;
        EXPECT_EQ(entry.text.find("did not start"), std::string::npos) << entry.text;
    }
    EXPECT_EQ(plays, 1u) << "deciding in front of the well plays its mover";
    EXPECT_EQ(ends, 1u);
    EXPECT_EQ(splashes, 1u);
    EXPECT_TRUE(well->gameObject()->activeSelf()) << "the well is back";
    EXPECT_FALSE(frog->gameObject()->activeSelf()) << "the frog is gone into it";
    EXPECT_EQ(frog->transform()->position(), well->transform()->position()) << "after jumping to its place";
    // The frog is a map character: its jump onto the player's tile went with its collisions off, and they are
    // back once it landed.
    const auto* frogActor = frog->gameObject()->GetComponent<game::FieldActor>();
    ASSERT_NE(frogActor, nullptr);
    EXPECT_TRUE(frogActor->GetCollisionEnabled());
    EXPECT_EQ(seen.back().tile, (Tile{11, 13})) << "the step left ends on the well's tile, as on the bell's";
    EXPECT_EQ(seen.back().facing, kLeft);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// The rain barrel's event, played by the keys alone: the player walks round to the tile below it and
// decides facing it; the event's map actions square her on her tile, its approach walks her one tile right
// and its last action turns her down, while the field holds still; it walks again once the event is over.
TEST_F(FieldWalkHostTest, ReadingTheRainBarrelWalksThePlayerBesideItAndTurnsHerDown) {
    const std::vector<Seen> seen = Play("read_rain_barrel.txt", 1500);
    ASSERT_FALSE(seen.empty()) << "the new game never entered the field";
    ASSERT_NE(map, nullptr);
    const auto& entries = console().entries();
    const auto indexOf = [&entries](const std::string& text) {
        std::size_t k = 0;
        while (k < entries.size() && entries[k].text.find(text) == std::string::npos)
            ++k;
        return k;
    };
    const std::size_t started = indexOf("Event 'rain_barrel' started");
    const std::size_t told = indexOf("Message field.barrel.rain: The rain barrel is full to the brim");
    const std::size_t ended = indexOf("Event 'rain_barrel' ended");
    ASSERT_LT(started, entries.size()) << "deciding below the barrel never started its event";
    EXPECT_LT(started, told);
    ASSERT_LT(told, ended) << "the barrel's event never ended";
    // The last frame before the event: where the keys left her.
    const Seen* beforeStart = nullptr;
    for (const Seen& s : seen)
        if (s.logs <= started)
            beforeStart = &s;
    ASSERT_NE(beforeStart, nullptr);
    EXPECT_EQ(beforeStart->tile, (Tile{3, 9})) << "the keys walk her below the barrel at (3, 8)";
    EXPECT_EQ(beforeStart->facing, kUp);
    EXPECT_EQ(seen.back().tile, (Tile{4, 9})) << "the approach walked her to the tile on her right";
    EXPECT_EQ(seen.back().facing, kDown) << "the last map action turns her down";
    EXPECT_EQ(seen.back().mapId, 1);
    for (const eng::LogEntry& entry : entries) {
        EXPECT_EQ(entry.text.find("MapObjectActionRunner"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("did not start the action"), std::string::npos) << entry.text;
    }
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// The road's signpost, walked to by the keys: standing beside it starts its event once, which shows its
// text while the mist's veil (the overlay plane of layer 1) swells to one and a half times its size.
TEST_F(FieldWalkHostTest, StandingBesideTheRoadsSignpostStartsItsEventOnceAndSwellsTheMist) {
    const std::vector<Seen> seen = Play("read_road_signpost.txt", 1500);
    ASSERT_FALSE(seen.empty()) << "the new game never entered the field";
    ASSERT_NE(map, nullptr);
    game::FieldEntity* road = map->GetCurrentMap();
    ASSERT_NE(road, nullptr);
    ASSERT_EQ(road->GetId(), 2);
    std::size_t starts = 0;
    std::size_t texts = 0;
    std::size_t ends = 0;
    for (const eng::LogEntry& entry : console().entries()) {
        starts += entry.text.find("Event 'signpost_road' started") != std::string::npos;
        texts += entry.text.find("Message field.signpost.road: The signpost reads:") != std::string::npos;
        ends += entry.text.find("Event 'signpost_road' ended") != std::string::npos;
    }
    EXPECT_EQ(starts, 1u) << "the contact starts the event once, not again while she stands there";
    EXPECT_EQ(texts, 1u);
    EXPECT_EQ(ends, 1u);
    EXPECT_EQ(seen.back().tile, (Tile{10, 3})) << "beside the signpost at (11, 3)";
    auto* planes =
        road->GetRootObject() != nullptr ? road->GetRootObject()->GetComponent<game::MapPlaneSet>() : nullptr;
    ASSERT_NE(planes, nullptr) << "the road shows its picture planes";
    EXPECT_NE(planes->Describe().find("scale 1.50"), std::string::npos) << planes->Describe();
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// The town's fountain in the booted game: its band mesh shows the picture of the town's effect render actor
// that its owner names, and that effect plays while the town is the field's map, frame after frame.
TEST_F(FieldWalkHostTest, TheTownsFountainShowsItsEffectPlayingWhileTheTownIsTheMap) {
    const std::vector<Seen> seen = Play("title_new_game.txt", 1000);
    ASSERT_FALSE(seen.empty()) << "the new game never entered the field";
    ASSERT_NE(map, nullptr);
    game::FieldEntity* town = map->GetCurrentMap();
    ASSERT_NE(town, nullptr);
    ASSERT_EQ(town->GetId(), 1);
    game::BandMeshOwner* fountain = nullptr;
    for (const auto& component : *town->GetChildren())
        if (component && component->record != nullptr && component->record->objectId == 43)
            fountain = dynamic_cast<game::BandMeshOwner*>(component.get());
    ASSERT_NE(fountain, nullptr) << "the fountain is a band mesh";
    ASSERT_TRUE(fountain->mesh);
    game::FieldEffectRenderActor* effect = town->FindEffectRender(fountain->GetEffectId());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(fountain->mesh->meshRenderer->sharedMaterial()->GetTexture("_MainTex"),
              effect->GetEffectCamera()->targetTexture());
    EXPECT_TRUE(effect->IsPlaying());
    const float before = effect->GetEffectTime();
    host.RunFrames(10);
    EXPECT_GT(effect->GetEffectTime(), before) << "the effect is stepped every frame";
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace

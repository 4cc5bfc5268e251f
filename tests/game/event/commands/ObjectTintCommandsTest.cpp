/*
 * Drives the script commands that scatter map objects, set up the object registry, tint the player
 * and count members, with in-memory fakes for the map and the battle. Most tests look a command up
 * by name in the command table and call it with one ScriptContext that lasts the whole test. The
 * commands reach the fakes through the hooks in EventCommandSeams::Current(), so the hooks, tables
 * and variables have to be in place before a command runs. Cursor.Frame tells a command how far it
 * has got, and results are read back from the fakes, the material and the script variables.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/BattleScriptRoles.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace object_tint_commands_test {

using game::EventCommands;

// World units per tile. ConvertScriptTile divides by it and TileToPosition multiplies, so tile 4
// lies at 64 and converts back to 4.
constexpr float kTile = 16.0f;

// The map: 16-pixel tiles, its objects by id, what the object registry was handed and which objects showed.
class TileField : public game::IEventScriptProvider, public game::IEventObjectProvider {
public:
    std::optional<std::string> GetScriptText(const std::string&) override { return std::nullopt; }
    bool IsPrefixFlagSet() const override { return false; }
    // Only x and y become tiles, and the depth passes through: (4000, 48, 5) gives (250, 3, 5).
    eng::Vector3 ConvertScriptTile(const eng::Vector3& world) override {
        return {world.x / kTile, world.y / kTile, world.z};
    }
    void SetObjectParameter(std::int32_t value) override { parameters.push_back(value); }
    void ResetObjectQuery() override { calls.push_back("reset"); }
    void SetObjectQueryFlag(bool flag) override { calls.push_back(flag ? "flag on" : "flag off"); }

    // An id without an entry gives null instead of throwing, so erasing an object from the map is
    // enough to make it missing for a command.
    eng::GameObject* GetObject(std::int32_t id) override {
        auto it = objects.find(id);
        return it != objects.end() ? it->second : nullptr;
    }
    eng::GameObject* GetPlayerObject() override { return player; }
    // Ids resolve to themselves, so the ids a test puts in the tables are also the keys of
    // `objects`.
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    // A second show of the same id overwrites the first, so the size of `shown` counts distinct
    // objects, not calls.
    void Show(std::int32_t id, float seconds) override { shown[id] = seconds; }
    void Hide(std::int32_t, float) override {}
    void RefreshDrawOrder(eng::GameObject&) override {}
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}
    // The depth given here is 0, which makes an object that still has its own depth after a move
    // distinguishable from one that took this position whole.
    eng::Vector3 TileToPosition(std::int32_t x, std::int32_t y) override {
        return {static_cast<float>(x) * kTile, static_cast<float>(y) * kTile, 0.0f};
    }

    std::map<std::int32_t, eng::GameObject*> objects;
    eng::GameObject* player = nullptr;
    std::vector<std::int32_t> parameters;
    std::vector<std::string> calls;
    std::map<std::int32_t, float> shown;
};

// The player with one material of its own.
class TintedPlayer : public game::FieldPlayerActor {
public:
    // The action runs once, with index 0. The pointer goes out as it stands, so MakePlayer fills
    // it in before a command can ask for it.
    void ForEachMaterial(const MaterialAction& action) override { action(material, 0); }
    eng::Material* material = nullptr;
};

// A battle in which orders do nothing and every wait is already over. Only `state` varies, so a
// command's answer can depend on nothing else here.
class StateHost : public game::IBattleScriptHost {
public:
    game::CharacterParameter* GetPartyParameters(std::int32_t) override { return nullptr; }
    game::BattleUnitStatus* GetEnemyStatus(std::int32_t) override { return nullptr; }
    void OrderEnemyOnParty(std::int32_t, std::int32_t, std::int32_t) override {}
    void OrderEnemyOnEnemies(std::int32_t, std::int32_t, std::int32_t) override {}
    void OrderPartyOnEnemies(std::int32_t, std::int32_t, std::int32_t) override {}
    void OrderPartyOnParty(std::int32_t, std::int32_t, std::int32_t) override {}
    void RemoveEnemyOnSlot(std::int32_t) override {}
    void ShowEnemyRemoval(std::int32_t, std::int32_t) override {}
    void StartSequence(std::int32_t) override {}
    bool IsHostIdle() override { return true; }
    bool IsSequenceDone() override { return true; }
    bool IsRemovalDone() override { return true; }
    bool IsHostReady() override { return true; }
    void SetActionHold(std::int32_t) override {}
    void SetPartyMotion(std::int32_t, std::int32_t) override {}
    void PlayPartyEffect(const std::vector<std::int32_t>&, std::int32_t) override {}
    void PlayEnemyEffect(const std::vector<std::int32_t>&, std::int32_t) override {}
    bool AreEffectsFinished() override { return true; }
    bool IsActionQueueBusy() const override { return false; }
    void SetJudgeEnabled(bool) override {}
    void ForceOutcome4() override {}
    void ForceOutcome6() override {}
    void SetPartyGauge(std::int32_t, float) override {}
    float GetPartyGauge(std::int32_t) override { return 0.0f; }
    bool SetPartyHold(bool) override { return false; }
    bool SetEnemyHold(bool) override { return false; }
    void AddPartyCondition(std::int32_t, std::int32_t) override {}
    void AddEnemyCondition(std::int32_t, std::int32_t) override {}
    void RemovePartyCondition(std::int32_t, std::int32_t) override {}
    void RemoveEnemyCondition(std::int32_t, std::int32_t) override {}
    void SignalA() override {}
    void SignalB() override {}
    std::int32_t GetState() const override { return state; }
    // Tests change this between runs. The hook hands out a pointer to the same host, so the next
    // command sees the new value.
    std::int32_t state = 0;
};

class ObjectTintCommandsTest : public EngineTest {
protected:
    ObjectTintCommandsTest() {
        // The tint test feeds frames of 1.05 s. A lower cap on the frame time would shorten them,
        // and two frames would no longer add up to the 2.1 s it counts on.
        eng::Time::set_maximumDeltaTime(10.0f);
        game::EventCommandSeams& seams = game::EventCommandSeams::Current();
        seams.scriptProvider = [this]() -> game::IEventScriptProvider* { return &field; };
        seams.objectProvider = [this]() -> game::IEventObjectProvider* { return &field; };
    }
    std::int32_t Run(const std::string& command) {
        // The frame is advanced before the call, so the first run sees frame 1 and repeated runs
        // look like consecutive frames of one command. A name that is not in the table makes at()
        // throw.
        ++context.Cursor.Frame;
        return EventCommands::Table().at(command)(context);
    }
    // Zero rather than one, because Run adds one before it calls: the next command then starts
    // afresh in frame 1.
    void Restart() { context.Cursor.Frame = 0; }
    // The tint's material names, as a content's tables give them.
    static void NameTintProperties() {
        // The tables are copied, changed in one member and set back whole, so the others keep
        // their contents. The order of the names matters: keyword, base colour, tint colour,
        // amount, which the tests read as 0 to 3.
        game::EventCommandData tables = EventCommands::Data();
        tables.TintProperties = {"_TINT_ON", "_TintBase", "_TintColour", "_TintAmount"};
        EventCommands::SetData(tables);
    }
    // The commands find the player through the object provider, so the new object is also
    // registered in `field`. The reference lets a test move the player or inspect its material.
    TintedPlayer& MakePlayer() {
        auto* player = eng::GameObject::Create("Player")->AddComponent<TintedPlayer>();
        player->material = eng::Material::Create("Sprites/Default");
        field.player = player->gameObject();
        return *player;
    }
    // FlashPlayerTint takes its palette index from map integer 0, so this has to be called before
    // the run that starts the tint.
    static void SetPaletteIndex(std::int32_t index) {
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VMapInt, 0, index);
    }

    TileField field;
    game::ScriptContext context;
};

// The offsets go in and come out by reference. A pair outside the square from -2 to 2 on both axes
// is left alone, so (3, 0) stays, while (2, -2) lies inside it and is replaced.
TEST_F(ObjectTintCommandsTest, ARollWithinTwoTilesOfThePlayerOnBothAxesIsRolledAgain) {
    eng::Random::InitState(7);
    std::int32_t dx = 3;
    std::int32_t dy = 0;
    EventCommands::RollOffsetAwayFromCentre(128, dx, dy);
    EXPECT_EQ(dx, 3);
    EXPECT_EQ(dy, 0) << "three tiles off on one axis is far enough";
    dx = 2;
    dy = -2;
    EventCommands::RollOffsetAwayFromCentre(128, dx, dy);
    EXPECT_FALSE(dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2) << dx << ", " << dy;
    // The first argument is the half width of the range, with the upper end excluded: a new roll
    // runs from -128 to 127 on each axis.
    EXPECT_TRUE(dx >= -128 && dx < 128 && dy >= -128 && dy < 128);
}

TEST_F(ObjectTintCommandsTest, TheScatteredObjectsWrapOnceIntoTheMapAndShowAtOnce) {
    // Tile (250, 3) is close to the right and the lower edge of a map of 256 tiles, so small
    // offsets already leave it on either axis.
    MakePlayer().transform()->set_localPosition(eng::Vector3{250.0f * kTile, 3.0f * kTile, 5.0f});
    // The spot the command will roll, drawn the same way from the same seed.
    eng::Random::InitState(11);
    // This has to mirror the command's draws exactly: x, then y, then the reroll near the centre.
    // One more or one fewer draw would predict another spot.
    std::int32_t dx = eng::Random::Range(-128, 128);
    std::int32_t dy = eng::Random::Range(-128, 128);
    EventCommands::RollOffsetAwayFromCentre(128, dx, dy);

    game::EventCommandData tables = EventCommands::Data();
    for (std::size_t i = 0; i < 9; ++i) {
        tables.IdTableC[i] = 500 + static_cast<std::int32_t>(i);
        // The offsets of object i lie in two halves of one table: x at i and y at i + 9. Zeros
        // leave an object on the rolled spot.
        tables.IdTableD[i] = 0;
        tables.IdTableD[i + 9] = 0;
        auto* object = eng::GameObject::Create("Scattered");
        object->transform()->set_localPosition(eng::Vector3{0.0f, 0.0f, 7.0f});
        field.objects[tables.IdTableC[i]] = object;
    }
    // Object 500 reaches x = 260 and y = -4; object 501 stays on the spot.
    tables.IdTableD[0] = 260 - 250 - dx;
    // The roll is subtracted here so that it cancels when the command adds it: x is 250 + dx + (10
    // - dx) = 260 and y is 3 + dy + (-7 - dy) = -4, whatever was rolled.
    tables.IdTableD[9] = -4 - 3 - dy;
    EventCommands::SetData(tables);

    // The prediction above has used up draws, so the generator is set back to the same seed for
    // the command to repeat them.
    eng::Random::InitState(11);
    EXPECT_EQ(Run("ScatterObjectsAroundPlayer"), 0);
    // 260 - 256 = 4 and -4 + 256 = 252. The depth is the object's 7, not the player's 5.
    EXPECT_EQ(field.objects[500]->transform()->localPosition(),
              (eng::Vector3{4.0f * kTile, 252.0f * kTile, 7.0f}))
        << "wrapped, keeping its own depth";
    // One step of 256 is enough for a roll: the highest tile is 250 + 127 = 377 and the lowest 3 -
    // 128 = -125, and both land within 0 to 255.
    const auto wrap = [](std::int32_t tile) {
        return tile < 0 ? tile + 256 : tile >= 256 ? tile - 256 : tile;
    };
    EXPECT_EQ(field.objects[501]->transform()->localPosition(),
              (eng::Vector3{static_cast<float>(wrap(250 + dx)) * kTile,
                            static_cast<float>(wrap(3 + dy)) * kTile, 7.0f}));
    EXPECT_EQ(field.shown.size(), 9u);
    EXPECT_EQ(field.shown.at(508), 0.0f);

    field.objects.erase(504);
    // EXPECT_THROW would check only the type, and the message has to name the missing object too.
    // FAIL returns from the test and throws nothing, so the handler cannot swallow it.
    try {
        Run("ScatterObjectsAroundPlayer");
        FAIL() << "object 504 is gone";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("map object 504"), std::string::npos) << error.what();
    }
}

// Parameters and query calls are kept in separate lists, so order is checked within each list
// only. The reset command has to clear the query first and then turn its flag off.
TEST_F(ObjectTintCommandsTest, TheRegistryCommandsHandTheirConstantsToTheMapView) {
    Run("SetObjectParameter32");
    Run("SetObjectParameter64");
    Run("ResetFieldObjectQuery");
    EXPECT_EQ(field.parameters, (std::vector<std::int32_t>{32, 64}));
    EXPECT_EQ(field.calls, (std::vector<std::string>{"reset", "flag off"}));
}

TEST_F(ObjectTintCommandsTest, TheTintRisesOverTwoPointOneSecondsAndTheFrameAtItsEndSetsNothing) {
    NameTintProperties();
    TintedPlayer& player = MakePlayer();
    const auto& names = EventCommands::Data().TintProperties;
    eng::Material& material = *player.material;
    SetPaletteIndex(2);
    // This half second passes before the command's first run and must not count: the amount still
    // starts at 0.
    host.SetNextFrameDuration(0.5);
    Frames(1);
    EXPECT_EQ(Run("FlashPlayerTint"), 1);
    EXPECT_TRUE(material.IsKeywordEnabled(names[0]));
    EXPECT_EQ(material.GetColor(names[1]),
              (eng::Color{24.0f / 255.0f, 24.0f / 255.0f, 24.0f / 255.0f, 1.0f}));
    EXPECT_EQ(material.GetColor(names[2]), EventCommands::TintPalette()[2]);
    EXPECT_EQ(material.GetFloat(names[3]), 0.0f);

    // 1.05 of 2.1 s gives an amount of 0.5.
    host.SetNextFrameDuration(1.05);
    Frames(1);
    EXPECT_EQ(Run("FlashPlayerTint"), 1);
    EXPECT_NEAR(material.GetFloat(names[3]), 0.5f, 1e-4f);
    host.SetNextFrameDuration(1.05);
    Frames(1);
    EXPECT_EQ(Run("FlashPlayerTint"), 0) << "2.1 s have passed";
    EXPECT_NEAR(material.GetFloat(names[3]), 0.5f, 1e-4f) << "nothing set in that frame: it stays below 1";

    // The keyword is still on and the amount still 0.5 from the run above, so the values checked
    // below can only come from the reset: keyword off, white, amount 1.
    SetPaletteIndex(6);
    Restart();
    EXPECT_EQ(Run("FlashPlayerTint"), 0) << "6 resets in its first frame";
    EXPECT_FALSE(material.IsKeywordEnabled(names[0]));
    EXPECT_EQ(material.GetColor(names[2]), (eng::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(material.GetFloat(names[3]), 1.0f);
}

TEST_F(ObjectTintCommandsTest, ANegativePaletteIndexOrAPlayerOfAnotherKindStopsTheScriptAndTintsNothing) {
    NameTintProperties();
    TintedPlayer& player = MakePlayer();
    const auto& names = EventCommands::Data().TintProperties;
    SetPaletteIndex(-1);
    try {
        Run("FlashPlayerTint");
        FAIL() << "a negative index";
    } catch (const eng::IndexOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("-1"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(player.material->IsKeywordEnabled(names[0]));

    // An object without a FieldPlayerActor. Index 1 is a valid one, so the exception can only be
    // about the player.
    field.player = eng::GameObject::Create("Plain");
    SetPaletteIndex(1);
    Restart();
    EXPECT_THROW(Run("FlashPlayerTint"), eng::InvalidCastException);
}

TEST_F(ObjectTintCommandsTest, TheMemberCountAnswersTheBattleStateAndTwoWhenNoMemberLacksTheMark) {
    StateHost battle;
    game::EventCommandSeams::Current().battleHost = [&battle]() -> game::IBattleScriptHost* {
        return &battle;
    };
    game::UserDataManager::Instance().Clear();
    // The command writes its answer to local 0, so a script with one local is set up first.
    game::ScriptVariables::Instance().LoadLocals({"tally"}, nullptr);
    const auto local = [] {
        return game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VLocal, 0);
    };
    // 5 lies between the two special states 4 and 6, which shows that they are matched one by one
    // and not as a range.
    for (const std::int32_t state : {0, 1, 5, 9}) {
        battle.state = state;
        EXPECT_EQ(Run("CountMembersWithoutMark"), 0);
        EXPECT_EQ(local(), state) << "copied unchanged";
    }
    // No member without the mark (an empty formation has none): 2.
    for (const std::int32_t state : {4, 6}) {
        battle.state = state;
        Run("CountMembersWithoutMark");
        EXPECT_EQ(local(), 2);
    }
    // Without a battle host there is no state to answer with, so the command raises a
    // ScriptException.
    game::EventCommandSeams::Current().battleHost = nullptr;
    EXPECT_THROW(Run("CountMembersWithoutMark"), game::ScriptException);
}

// Members in the formation, read from the sample's characters.
class MemberMarkTest : public MasterDataTestBase {};

// State 6 gives 2 in the local only when nobody is counted. Here two members are, so the local
// keeps 6 and the count itself is left in the context's integer 0.
TEST_F(MemberMarkTest, EveryFormationMemberWithoutADisablingConditionIsCountedAndTheStateStays) {
    ASSERT_TRUE(LoadAll());
    game::UserDataManager::Instance().Clear();
    game::CharacterScriptHelper::EnsureCharacter(1);
    game::CharacterScriptHelper::JoinParty(1, 0, 1);
    game::CharacterScriptHelper::EnsureCharacter(2);
    game::CharacterScriptHelper::JoinParty(2, 1, 1);
    StateHost battle;
    battle.state = 6;
    game::EventCommandSeams::Current().battleHost = [&battle]() -> game::IBattleScriptHost* {
        return &battle;
    };
    game::ScriptVariables::Instance().LoadLocals({"tally"}, nullptr);
    game::ScriptContext context;
    // This fixture has no Run helper, so the first frame is set by hand and the command is called
    // directly.
    context.Cursor.Frame = 1;
    EXPECT_EQ(EventCommands::CountMembersWithoutMark(context), 0);
    EXPECT_EQ(context.GetInt(0), 2) << "both members lack the mark";
    EXPECT_EQ(game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VLocal, 0), 6);
}

}  // namespace object_tint_commands_test

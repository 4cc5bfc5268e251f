#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/render/Material.h"
#include "game/core/ScreenEffect.h"
#include "game/event/commands/CommandProgramSupport.h"
#include "game/event/interpreter/EncounterEntry.h"
#include "game/field/view/FieldEventHost.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/facades/ItemStorageSeams.h"
#include "game/ui/facades/SavePointSeams.h"
#include "game/ui/facades/ShopSeams.h"
#include "game/ui/managers/ICaptionPanel.h"
#include "game/ui/managers/PopupTextFacade.h"
#include "game/ui/managers/SelectionLauncher.h"
#include "game/ui/managers/TextPanelOverlay.h"

namespace membership_test {
namespace {

using game::ScriptVariableKind;
using game::ScriptVariables;

class PartyStashTest : public CommandProgramTest {
protected:
    static std::int32_t MapInt(std::int32_t index) {
        return ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, index);
    }
    // (character number, row) of each active place; (0, row) for a free one.
    static std::vector<std::pair<std::int32_t, std::int32_t>> Places() {
        std::vector<std::pair<std::int32_t, std::int32_t>> places;
        for (const auto& entry : UserDataManager::Instance().GetPartyEntries()) {
            const OwnedCharacter* character = game::CharacterLookup::Find(entry->GetCharacterId());
            places.emplace_back(character == nullptr ? 0 : character->GetCharacterId(),
                                entry->GetPlacement());
        }
        return places;
    }
};

TEST_F(PartyStashTest, TheStashEmptiesThePartyAndTheRestorePutsItBack) {
    for (const auto& [number, row] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}, {2, 2}, {3, 2}}) {
        EventCommands::EnsureCharacterOwned(number);
        CharacterScriptHelper::JoinParty(number, static_cast<std::int32_t>(number - 1), row);
    }
    game::FieldLocationState::Instance().SetLeaderSlot(1);
    const auto before = Places();

    EventCommands::StashParty();
    EXPECT_EQ((std::vector<std::int32_t>{MapInt(0), MapInt(1), MapInt(2), MapInt(3)}),
              (std::vector<std::int32_t>{1, 2, 3, 0}));
    EXPECT_EQ(MapInt(4), 2) << "place 2's row";
    EXPECT_EQ(MapInt(5), 1) << "the leader slot";
    for (const auto& [number, row] : Places())
        EXPECT_EQ(number, 0);

    ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 2, -1001);
    game::FieldLocationState::Instance().SetLeaderSlot(0);
    game::PartyFacade::Instance().SetSlotValue(2, 1);  // the solo fight changed place 2's row
    RunToEnd({"RestoreStashedParty"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Places(), before);
    EXPECT_EQ(game::FieldLocationState::Instance().location.leaderSlot, 1);
    EXPECT_EQ(ScriptVariables::Instance().Get(ScriptVariableKind::VInt, 2), 0) << "the stash mark is cleared";

    // A stashed number no one owns leaves its place free, with a warning naming it; the others come back.
    EventCommands::StashParty();
    ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, 1, 9);
    RunToEnd({"RestoreStashedParty"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Places()[0].first, 1);
    EXPECT_EQ(Places()[1].first, 0);
    EXPECT_EQ(Places()[2].first, 3);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no owned character has the number 9"), 1u);
}

TEST_F(PartyStashTest, AVariableWaitEndsOnceItsMillisecondsHavePassed) {
    ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, 7, 0);
    Start({"WaitVariableMilliseconds"});
    Frames(1);
    EXPECT_TRUE(manager->IsRunning()) << "the first frame always waits";
    Frames(1);
    EXPECT_FALSE(manager->IsRunning()) << "0 ms end on the second frame";

    ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, 7, 500);
    Start({"WaitVariableMilliseconds"});
    int frames = 0;
    while (manager->IsRunning() && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_GT(frames, 20) << "half a second of fixed steps";
    EXPECT_LT(frames, 200);
}

// A caption panel that stays busy from its start until the test completes it, keeping what it was given.
class HeldCaption : public eng::MonoBehaviour, public game::ICaptionPanel {
public:
    void Initialize() override {}
    void Stop() override { state = 0; }
    void Start() override { state = 1; }
    bool IsBusy() const override { return state == 1; }
    bool IsDone() const override { return state == 2; }
    void Tick() override {}
    void SetParameters(const Parameters& parameters) override { given = parameters; }
    int state = 0;
    Parameters given;
};

// The banner fades the screen blend in and out by the envelope while the caption shows, and puts the blend
// back to 1 once the caption has ended; with no overlay the script stops instead of waiting for ever.
TEST_F(PartyStashTest, TheTimedBannerFollowsTheEnvelopeUntilTheCaptionEnds) {
    RunToEnd({"ShowTimedBanner"}, 2);
    EXPECT_NE(Error().find("overlay"), std::string::npos) << Error();

    game::EventCommandData tables = EventCommands::Data();
    tables.TimedBannerKey = "story.banner.chapter";
    EventCommands::SetData(tables);
    game::ScreenEffect::SetMaterial(eng::Material::Create("ScreenImage"));
    eng::GameObject* managers = eng::GameObject::CreateUI("UiManagers");
    managers->AddComponent<game::MessageTable>();
    auto* overlay = managers->AddComponent<game::TextPanelOverlay>();
    eng::GameObject* view = eng::GameObject::CreateUI("Caption");
    view->SetActive(false);
    auto* caption = view->AddComponent<HeldCaption>();
    overlay->Adopt(view);
    const auto blend = [] {
        return game::ScreenEffect::GetMaterial()->GetFloat(game::ScreenEffect::Ids().blend);
    };

    Start({"ShowTimedBanner"});
    Frames(1);
    EXPECT_EQ(game::PopupTextFacade::Instance().Key(), "story.banner.chapter");
    EXPECT_EQ(caption->given.fontSize, 52);
    EXPECT_FLOAT_EQ(caption->given.holdSeconds, 7.2f);
    EXPECT_FLOAT_EQ(blend(), 0.0f);
    Frames(42);  // 0.7 s: half way up
    EXPECT_NEAR(blend(), 0.5f, 0.05f);
    Frames(5 * 60);
    EXPECT_FLOAT_EQ(blend(), 1.0f);
    EXPECT_TRUE(manager->IsRunning()) << "waits while the caption shows";
    caption->state = 2;
    Frames(1);
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_EQ(Error(), "");
    EXPECT_FLOAT_EQ(blend(), 1.0f);
}

// The field's scene-set switch needs the field's scene set current: with none the script stops, naming it.
TEST_F(PartyStashTest, TheSceneSetSwitchStopsTheScriptWithoutTheFieldsSceneSet) {
    RunToEnd({"SwitchFieldSceneSet", "RestoreStashedParty"});
    EXPECT_NE(Error().find("the current scene set is none"), std::string::npos) << Error();
    EXPECT_EQ(ScriptVariables::Instance().Get(ScriptVariableKind::VInt, 2), 0);
}

// The solo battle's fixture: Ada, Brann and Cela in places 0 to 2, Cela hurt, the content's two solo events,
// the field's event host on the event manager, and the entry screen's answers in the shared integers.
class SoloBattleTest : public PartyStashTest {
protected:
    void SetUp() override {
        PartyStashTest::SetUp();
        for (const std::int32_t number : {1, 2, 3}) {
            EventCommands::EnsureCharacterOwned(number);
            CharacterScriptHelper::JoinParty(number, number - 1, number == 3 ? 2 : 1);
        }
        EventCommands::SetMemberHp(EventCommands::ResolveIdOrThrow(3), 1);
        game::EventCommandData tables = EventCommands::Data();
        tables.SoloBattleEvents = {"solo_battle", "solo_battle_final"};
        EventCommands::SetData(tables);
        manager->SetFieldHost(&field);
    }
    void TearDown() override {
        manager->SetFieldHost(nullptr);
        PartyStashTest::TearDown();
    }
    static void Choose(std::int32_t entry, std::int32_t record, std::int32_t member) {
        ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 4, entry);
        ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 5, record);
        ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 6, member);
    }
    static std::int32_t Cela() { return EventCommands::ResolveIdOrThrow(3); }
    static std::int32_t Hp(std::int32_t number) { return Owned(number)->GetParameters()->GetCurrentHp(); }

    game::FieldEventHost field;
};

// The chosen member fights alone: the party is stashed, the member stands at place 2 with full HP, the stash
// is marked and the entry record picks the return event; the restore then brings every member back.
TEST_F(SoloBattleTest, TheChosenMemberFightsAloneAndTheReturnEventIsLeftPending) {
    const auto party = Places();
    const eng::Object* previousOwner = nullptr;
    for (const auto& [record, event] : std::vector<std::pair<std::int32_t, std::string>>{
             {201, "solo_battle"}, {EventCommands::kFinalSoloEntryRecord, "solo_battle_final"}}) {
        SCOPED_TRACE(record);
        Choose(1, record, Cela());
        EventCommands::StartSoloBattle(201);
        EXPECT_EQ(manager->GetPendingEvent(), event);
        EXPECT_EQ((std::vector<std::int32_t>{MapInt(0), MapInt(1), MapInt(2), MapInt(3)}),
                  (std::vector<std::int32_t>{1, 2, 3, 0}));
        const auto solo = Places();
        EXPECT_EQ(solo[0].first, 0);
        EXPECT_EQ(solo[1].first, 0);
        EXPECT_EQ(solo[2], (std::pair<std::int32_t, std::int32_t>{3, 1})) << "Cela alone, front row";
        EXPECT_EQ(solo[3].first, 0);
        EXPECT_EQ(Hp(3), Owned(3)->GetParameters()->GetMaxHp());
        EXPECT_EQ(ScriptVariables::Instance().Get(ScriptVariableKind::VInt, 2), -1001);
        EXPECT_EQ(manager->GetSoloMode(), 2);
        ASSERT_TRUE(manager->GetEventOwner()) << "the events changed hands";
        EXPECT_EQ(manager->GetEventOwner()->TypeName(), "EventOwner");
        EXPECT_NE(manager->GetEventOwner().get(), previousOwner) << "a new owner each time";
        previousOwner = manager->GetEventOwner().get();

        manager->ClearPendingEvent();
        RunToEnd({"RestoreStashedParty"});
        EXPECT_EQ(Error(), "");
        EXPECT_EQ(Places(), party) << "everyone back, Cela in her own row";
    }
}

// A solo battle that cannot begin is refused before the party changes: no field, no formation record, a
// member outside the party, an event already waiting.
TEST_F(SoloBattleTest, ASoloBattleThatCannotBeginLeavesThePartyAsItWas) {
    const auto party = Places();
    struct Case {
        const char* what;
        std::int32_t formation;
        std::int32_t member;
        std::function<void()> arrange;
        const char* message;
    };
    const std::vector<Case> cases{
        {"no field", 201, 0, [this] { manager->SetFieldHost(nullptr); }, "no field"},
        {"no formation", 999, 0, [] {}, "formation 999"},
        {"not in the party", 201, -1, [] {}, "stands at no place"},
        {"an event waits", 201, 0, [this] { manager->SetPendingEvent("elsewhere"); }, "already pending"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        Choose(1, 201, item.member == 0 ? Cela() : 9999);
        ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, 0, 77);
        item.arrange();
        try {
            EventCommands::StartSoloBattle(item.formation);
            ADD_FAILURE() << "no error";
        } catch (const game::ScriptException& error) {
            EXPECT_NE(std::string(error.what()).find(item.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(Places(), party);
        EXPECT_EQ(MapInt(0), 77) << "nothing stashed";
        EXPECT_EQ(ScriptVariables::Instance().Get(ScriptVariableKind::VInt, 2), 0);
        EXPECT_LT(Hp(3), Owned(3)->GetParameters()->GetMaxHp()) << "nothing prepared";
        manager->SetFieldHost(&field);
        manager->ClearPendingEvent();
    }
}

// The entry command in a script: without the UI's selection launcher it stops at once (its wait could never
// end); with a launcher whose screen cannot load, nothing is chosen, the script ends and nothing starts. An
// entry record the data lacks is named before anything moves.
TEST_F(SoloBattleTest, TheEntryEndsTheScriptAndStartsNothingWhenNothingIsChosen) {
    const auto party = Places();
    RunToEnd({"OpenSoloBattleEntry"}, 2);
    EXPECT_NE(Error().find("entry selection launcher"), std::string::npos) << Error();

    eng::GameObject::Create("UiManagers")->AddComponent<game::SelectionLauncher>();
    Choose(3, 201, Cela());
    RunToEnd({"OpenSoloBattleEntry", "RestoreStashedParty"}, 30);
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(ScriptVariables::Instance().Get(ScriptVariableKind::VInt, 6), 0) << "the entry was reset";
    EXPECT_EQ(Places(), party);
    EXPECT_FALSE(manager->HasPendingEvent());
    EXPECT_EQ(ScriptVariables::Instance().Get(ScriptVariableKind::VInt, 2), 0);

    bool called = false;
    try {
        game::EncounterEntry::Play(999, [&called](std::int32_t) { called = true; });
        ADD_FAILURE() << "no error";
    } catch (const game::ScriptException& error) {
        EXPECT_NE(std::string(error.what()).find("999"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(called);
    std::int32_t encounter = 0;
    game::EncounterEntry::Play(201, [&encounter](std::int32_t id) { encounter = id; });
    EXPECT_EQ(encounter, 201);
}

// The storage visit: without a host the wait could never end (a script error naming it); with one, the visit
// opens once with the instruction's flag and the program waits until it closes.
TEST_F(PartyStashTest, TheStorageVisitWaitsOnItsHostAndNeedsOne) {
    RunToEnd({"OpenItemStorage"}, 2);
    EXPECT_NE(Error().find("item storage host"), std::string::npos) << Error();

    std::vector<bool> opened;
    bool open = false;
    game::ItemStorageSeams& seams = game::ItemStorageSeams::Current();
    seams.open = [&](bool flag) {
        opened.push_back(flag);
        open = true;
    };
    seams.isOpen = [&open] { return open; };
    for (const auto& [operands, flag] :
         std::vector<std::pair<std::string, bool>>{{R"("Texts": ["OpenItemStorage"], "Ints": [1])", true},
                                                   {R"("Texts": ["OpenItemStorage"])", false}}) {
        SCOPED_TRACE(operands);
        opened.clear();
        listener = ProgramListener{};
        ASSERT_TRUE(manager->StartEvent(
            fmt::format(
                R"({{"Instructions": [{{"Command": "RunSharedCommand", "ContextKind": 1, "Operands": {{{}}}}},
                           {{"Command": "End", "ContextKind": 1}}]}})",
                operands),
            &listener, false));
        Frames(5);
        EXPECT_TRUE(manager->IsRunning()) << "the visit is open";
        EXPECT_EQ(opened, std::vector<bool>{flag});
        open = false;
        Frames(2);
        EXPECT_FALSE(manager->IsRunning()) << "the visit closed";
        EXPECT_EQ(Error(), "");
    }
}

// The key shop's visit: without a host the wait could never end (a script error naming it); with one, the
// shop of the instruction's integer opens once and the program waits until the visit closes.
TEST_F(PartyStashTest, TheShopVisitOpensItsShopOnItsHostAndWaitsUntilItCloses) {
    RunToEnd({"OpenShop"}, 2);
    EXPECT_NE(Error().find("shop host"), std::string::npos) << Error();

    std::vector<std::int32_t> opened;
    bool open = false;
    game::ShopSeams& seams = game::ShopSeams::Current();
    seams.open = [&](std::int32_t shopId) {
        opened.push_back(shopId);
        open = true;
    };
    seams.isOpen = [&open] { return open; };
    listener = ProgramListener{};
    ASSERT_TRUE(manager->StartEvent(
        R"({"Instructions": [{"Command": "RunSharedCommand", "ContextKind": 1,
                              "Operands": {"Texts": ["OpenShop"], "Ints": [4]}},
                             {"Command": "End", "ContextKind": 1}]})",
        &listener, false));
    Frames(5);
    EXPECT_TRUE(manager->IsRunning()) << "the visit is open";
    EXPECT_EQ(opened, std::vector<std::int32_t>{4});
    open = false;
    Frames(2);
    EXPECT_FALSE(manager->IsRunning()) << "the visit closed";
    EXPECT_EQ(Error(), "");
}

// The save point's visit: without a host the wait could never end (a script error naming it); with one, the
// visit opens once and the program waits until it closes.
TEST_F(PartyStashTest, TheSavePointVisitWaitsOnItsHostAndNeedsOne) {
    RunToEnd({"OpenSavePoint"}, 2);
    EXPECT_NE(Error().find("save point host"), std::string::npos) << Error();

    int opened = 0;
    bool open = false;
    game::SavePointSeams& seams = game::SavePointSeams::Current();
    seams.open = [&] {
        ++opened;
        open = true;
    };
    seams.isOpen = [&open] { return open; };
    listener = ProgramListener{};
    ASSERT_TRUE(manager->StartEvent(
        R"({"Instructions": [{"Command": "RunSharedCommand", "ContextKind": 1,
                              "Operands": {"Texts": ["OpenSavePoint"]}},
                             {"Command": "End", "ContextKind": 1}]})",
        &listener, false));
    Frames(5);
    EXPECT_TRUE(manager->IsRunning()) << "the visit is open";
    EXPECT_EQ(opened, 1);
    open = false;
    Frames(2);
    EXPECT_FALSE(manager->IsRunning()) << "the visit closed";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Error(), "");
}

}  // namespace
}  // namespace membership_test

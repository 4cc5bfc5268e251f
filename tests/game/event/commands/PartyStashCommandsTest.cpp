#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/core/ScreenEffect.h"
#include "game/event/commands/CommandProgramSupport.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/ICaptionPanel.h"
#include "game/ui/managers/PopupTextFacade.h"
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

}  // namespace
}  // namespace membership_test

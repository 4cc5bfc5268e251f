#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/PlayModeProvider.h"
#include "game/data/hooks/SceneProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/sound/SoundBankRegistry.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundManager.h"

namespace {

using game::FieldMapController;
using party_test::Line;

// The controller's sound with the sample's sounds (music 70-72, effects 4 and 7 on the first channel
// group) and three areas: 2 music 72 and sound 0, 3 music 0 and sound -1, 4 music 0 and sound 7. The
// controller has no map, so the map's own music and sound are none.
class FieldMapControllerMusicTest : public CopiedDataTest {
protected:
    FieldMapControllerMusicTest() {
        std::string rows = "header\n" + Line<game::Table50Record>({{0, 1}, {1, 1}, {7, 1}}) + "\n";
        const int areas[][3] = {{2, 72, 0}, {3, 0, -1}, {4, 0, 7}};
        for (const auto& area : areas)
            rows +=
                Line<game::Table50Record>({{0, area[0]}, {1, 1}, {5, area[1]}, {6, area[2]}, {7, 1}}) + "\n";
        WriteTable("table50", rows);
        EXPECT_TRUE(LoadAll());
        eng::GameObject* holder = eng::GameObject::Create("Sound");
        holder->SetActive(false);
        holder->AddComponent<game::SoundEngine>()->configurationAsset =
            engine().assets().LoadText("sound/engine_config");
        holder->AddComponent<game::SoundBankRegistry>();
        sound = holder->AddComponent<game::SoundManager>();
        holder->SetActive(true);
        sound->Initialize();
        controller.Initialize(eng::GameObject::Create("FieldScene"), nullptr, nullptr);
        for (std::int32_t id : {1, 2, 3, 4})
            controller.GetAreaState()->Find(id)->available = true;
    }
    ~FieldMapControllerMusicTest() override { controller.Release(); }

    // Music 71 on channel 0 and effects 4 and 2 on the first channels before the area's sound plays.
    void PlayBefore() {
        sound->PlayMusic(71, 0);
        sound->PlayOnFirstChannel(4, 0);
        sound->PlayOnFirstChannel(2, 1);
    }

    game::SoundManager* sound = nullptr;
    FieldMapController controller;
};

TEST_F(FieldMapControllerMusicTest, TheAreasMusicAndSoundChooseTheChannels) {
    struct Case {
        std::int32_t area;
        std::int32_t music;
        std::int32_t first0;
        std::int32_t first1;
    };
    // (72, 0): music 72, channel 0 stopped, channel 1 as it was; (0, -1): the map's music (none here), both
    // first channels untouched; (0, 7): channel 0 stopped and 7 on channel 1.
    for (const Case& c : {Case{2, 72, 0, 2}, Case{3, 71, 4, 2}, Case{4, 71, 0, 7}}) {
        SCOPED_TRACE(c.area);
        PlayBefore();
        controller.SwitchArea(c.area);
        EXPECT_TRUE(controller.PlayMapSound(false));
        EXPECT_EQ(sound->GetMusicChannelSoundId(0), c.music);
        EXPECT_EQ(sound->IsFirstChannelActive(0) ? sound->GetFirstChannelSoundId(0) : 0, c.first0);
        EXPECT_EQ(sound->IsFirstChannelActive(1) ? sound->GetFirstChannelSoundId(1) : 0, c.first1);
    }
    // Music that gives no handle (no such sound) fails at once.
    controller.GetAreaState()->Find(2)->column5Value = 999;
    controller.SwitchArea(2);
    EXPECT_FALSE(controller.PlayMapSound(false));
}

TEST_F(FieldMapControllerMusicTest, TheChannelStepsHandTheirSettingToTheSoundManager) {
    using Setting = game::SoundManager::ChannelSetting;
    controller.AdjustMapSound(false);
    EXPECT_FLOAT_EQ(sound->GetChannelSetting(Setting::MusicAdjust, 0), 0.0f);
    EXPECT_FLOAT_EQ(sound->GetChannelSetting(Setting::FirstAdjust, 1), 0.5f);
    controller.allowFirstChannelAdjust = [] { return std::optional<bool>(false); };
    sound->AdjustFirstChannel(1, 0.0f);
    controller.AdjustMapSound(true);
    EXPECT_FLOAT_EQ(sound->GetChannelSetting(Setting::MusicAdjust, 0), 0.5f);
    EXPECT_FLOAT_EQ(sound->GetChannelSetting(Setting::FirstAdjust, 1), 0.0f);
    controller.UpdateMapSound();
    EXPECT_FLOAT_EQ(sound->GetChannelSetting(Setting::MusicUpdate, 0), 0.5f);
    EXPECT_FLOAT_EQ(sound->GetChannelSetting(Setting::FirstUpdate, 1), 0.5f);
}

// A variant's scene rules: the first channel's sounds one id further on, and no first-channel adjusting.
class ShiftedSceneRules : public game::SceneProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t AdjustValue(std::int32_t value) const override { return value + 1; }
    bool IsSceneFeatureOn() const override { return false; }
};

TEST_F(FieldMapControllerMusicTest, UnsetSoundAnswersComeFromTheHubsSceneHook) {
    using Setting = game::SoundManager::ChannelSetting;
    // The hook without rules: the id unchanged and adjusting allowed.
    EXPECT_EQ(controller.RemapFirstChannelSound(4), 4);
    EXPECT_EQ(controller.IsFirstChannelAdjustAllowed(), std::optional<bool>(true));

    game::ServiceHub::Instance().SetProvider(game::HubSlot::CommonHookA,
                                             std::make_shared<ShiftedSceneRules>());
    EXPECT_EQ(controller.RemapFirstChannelSound(4), 5);
    controller.AdjustMapSound(true);
    EXPECT_FLOAT_EQ(sound->GetChannelSetting(Setting::MusicAdjust, 0), 0.5f);
    EXPECT_FLOAT_EQ(sound->GetChannelSetting(Setting::FirstAdjust, 0), 0.0f) << "the rules refuse it";

    // The controller's own answers win over the hook's.
    controller.remapSoundId = [](std::int32_t) { return 0; };
    EXPECT_EQ(controller.RemapFirstChannelSound(4), 0);
    game::ServiceHub::Instance().SetProvider(game::HubSlot::CommonHookA, nullptr);
}

// Play-mode rules that ask for the special music and map an action's flag to an area object's graphic.
class SpecialRules final : public game::PlayModeProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::optional<bool> UseSpecialMusic() const override { return special; }
    std::int32_t GetActionGraphicFlag(std::int32_t action) const override { return action * 10; }
    std::int32_t GetObjectGraphicId(std::int32_t objectId, std::int32_t flag) const override {
        return objectId == 3 && flag == 20 ? 1 : 0;
    }
    std::optional<bool> special;
};

TEST_F(FieldMapControllerMusicTest, ThePlayModeHookChoosesTheSpecialMusicAndAnAreaObjectsGraphic) {
    EXPECT_EQ(controller.IsSpecialMusicUsed(), std::nullopt) << "no rules: absent";
    EXPECT_EQ(controller.SetObjectGraphicForAction(2, 9), nullptr) << "no area 9";
    game::TransportEntry* area = controller.SetObjectGraphicForAction(2, 3);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->graphicId, 0) << "no rules: no graphic row, the graphic stays";

    auto rules = std::make_shared<SpecialRules>();
    game::ServiceHub::Instance().Hook<game::PlayModeHook>()->SetProvider(rules);
    EXPECT_EQ(controller.IsSpecialMusicUsed(), std::nullopt);
    rules->special = true;
    EXPECT_EQ(controller.IsSpecialMusicUsed(), std::optional<bool>(true));
    EXPECT_EQ(controller.GetMapMusicId(nullptr), 0) << "the special music of a checker-less controller";
    controller.useSpecialMusic = [] { return std::optional<bool>(false); };
    EXPECT_EQ(controller.IsSpecialMusicUsed(), std::optional<bool>(false))
        << "the controller's own answer wins";

    EXPECT_EQ(controller.SetObjectGraphicForAction(2, 3), area);
    EXPECT_EQ(area->graphicId, 1) << "action 2 gives flag 20, which gives area 3 the field graphic 1";
    EXPECT_EQ(controller.SetObjectGraphicForAction(1, 4)->graphicId, 0);
    game::ServiceHub::Instance().Hook<game::PlayModeHook>()->SetProvider(nullptr);
}

// The map start's sound routine on the sample's first location (its music 70) while area 2 asks for a music
// that has no sound (999), so the map's sound fails: the routine starts music 70's table entry, runs until
// its load has ended and then tries once more. A map sound that plays needs no table entry.
TEST_F(FieldMapControllerMusicTest, AFailedMapSoundLoadsTheMapMusicsTableEntryBeforeTryingAgain) {
    auto builder = std::make_shared<game::FieldMapBuilder>();
    builder->HoldMap(std::make_shared<game::FieldEntity>(1, field_map_test::MakeMapView("town", 4, 4)));
    builder->ActivateMap("town");
    controller.SetBuilder(builder);
    std::vector<std::int32_t> entered;
    controller.mapEntryProvider = [&entered](const game::FieldEntity& map) {
        entered.push_back(map.GetId());
    };
    controller.UpdateEncounterArea();
    EXPECT_EQ(entered, std::vector<std::int32_t>{1}) << "the map-entry provider is told the map";

    controller.GetAreaState()->Find(2)->column5Value = 999;
    controller.SwitchArea(2);
    ASSERT_FALSE(game::SoundManager::GetTableEntryValue(game::SoundKind::Music, 70));
    game::TaskPtr retries = controller.CreateMapSoundRoutine(false);
    retries->Start();
    retries->Update();
    EXPECT_TRUE(game::SoundManager::GetTableEntryValue(game::SoundKind::Music, 70)) << "the entry started";
    int frames = 0;
    while (!retries->IsDone() && frames < 100) {
        Frames(1);
        retries->Update();
        ++frames;
    }
    EXPECT_TRUE(retries->IsDone());
    EXPECT_GT(frames, 0) << "the load takes frames of its own";

    controller.SwitchArea(3);
    game::TaskPtr plays = controller.CreateMapSoundRoutine(false);
    plays->Start();
    plays->Update();
    EXPECT_TRUE(plays->IsDone()) << "the map's music plays: nothing to wait for";
    EXPECT_EQ(sound->GetMusicChannelSoundId(0), 70);
}

}  // namespace

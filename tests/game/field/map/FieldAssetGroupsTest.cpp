/*
 * Exercises what the field loads ahead of time: the named asset groups, the preload set and the
 * sprites an actor shows. The group tests compare the manager's fixed lists with the groups that a
 * master table adds. The preload tests write a table into a private copy of the sample data, load
 * it and then drive the load task by hand until it is done. The last test takes one sprite setting
 * from choosing a sprite, through applying settings to a renderer, to the character that shares it
 * being disposed.
 */
#include "game/field/map/FieldSpriteEffectManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Console.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/FieldCharacterObject.h"
#include "game/field/actors/SpriteSetting.h"
#include "game/field/map/FieldPreloadSet.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/tasks/ITask.h"

namespace {

using game::FieldPreloadSet;
using game::FieldSpriteEffectManager;
using game::SpriteSetting;

class FieldAssetGroupsTest : public CopiedDataTest {
protected:
    FieldAssetGroupsTest() {
        // The field assets are copied next to the tables because the tests load them from the
        // copied root. The recursive option is needed, as a plain directory copy leaves out the
        // contents of subfolders.
        std::filesystem::copy(testing_support::SampleDataRoot() / "field", copy.root() / "field",
                              std::filesystem::copy_options::recursive);
    }
    // Starts the task once and then moves it forward from inside the polled condition: a check
    // updates the task and asks whether it is done. The result is false when the frame limit is
    // reached first, so callers must assert it before they look at what was loaded.
    bool RunTask(const game::TaskPtr& task, int frames = 60) {
        task->Start();
        return host.RunUntil(
            [&] {
                task->Update();
                return task->IsDone();
            },
            frames);
    }
};

TEST_F(FieldAssetGroupsTest, EverythingIsLoadedOnceEveryGroupArrived) {
    const auto& manager = FieldSpriteEffectManager::Instance();
    EXPECT_FALSE(manager->IsAllLoaded());
    manager->LoadAll();
    // Loading is spread over frames, so the flag is polled with a limit of 10 and not read
    // straight after the call.
    EXPECT_TRUE(host.RunUntil([&] { return manager->IsAllLoaded(); }, 10));
    manager->UnloadAll();
    EXPECT_FALSE(manager->IsAllLoaded());
    EXPECT_EQ(manager->GetPreloadSet(), nullptr);
}

TEST_F(FieldAssetGroupsTest, TheFixedGroupsHaveTheirSizesPerTypeAndAreAllInTheSampleData) {
    const FieldSpriteEffectManager manager;
    using Sizes = std::map<std::string, std::size_t>;
    // Turns one type's groups into a map from group name to name count. A single comparison then
    // catches a missing group, an extra one and a wrong size.
    auto sizes = [&](std::size_t type) {
        Sizes result;
        for (const auto& [group, names] : manager.GetGroups(type))
            result[group] = names.size();
        return result;
    };
    EXPECT_EQ(sizes(0),
              (Sizes{{"field_common", 4}, {"field_emotes", 30}, {"field_cursors", 4}, {"field_shadows", 2}}));
    EXPECT_EQ(sizes(1), (Sizes{{"field_characters", 2}, {"field_walkers", 18}}));
    EXPECT_EQ(sizes(2), (Sizes{{"field_sounds", 7}, {"field_jingles", 1}}));
    EXPECT_TRUE(sizes(3).empty()) << "no field list configured";
    EXPECT_TRUE(sizes(4).empty());
    EXPECT_TRUE(sizes(5).empty());
    // These two groups are listed without names, unlike types 3 to 5, which have no groups at all.
    EXPECT_EQ(sizes(6), (Sizes{{"field_reserved_a", 0}, {"field_reserved_b", 0}}));
    const std::vector<std::string>& emotes = manager.GetGroups(0).at("field_emotes");
    EXPECT_EQ(emotes.front(), "emote_01");
    EXPECT_EQ(emotes.back(), "emote_30");
    // Together with the first and last names, the count of distinct names rules out a repeated
    // entry that the size of 30 alone would not show.
    EXPECT_EQ(std::set<std::string>(emotes.begin(), emotes.end()).size(), 30u) << "names are distinct";
}

TEST_F(FieldAssetGroupsTest, AConfiguredGroupAlreadyListedAddsNothing) {
    // The run's field list.
    auto context = std::make_shared<game::RunContext>();
    context->field.fieldEntryIds = {0, 1, 2};
    // The run context and the written table must both be in place before the manager is made. The
    // table has one group that the fixed lists already hold and one that is new, so the first
    // keeps its 4 names and the second gets the single configured name.
    game::SharedContext::Instance().SetCurrent(context);
    WriteTable("object_asset_group",
               "id,assetGroup,builderSwitch,text1\n1,field_common,0,\n2,villagers,0,\n");
    ASSERT_TRUE(LoadAll());
    const FieldSpriteEffectManager manager;
    const auto& groups = manager.GetGroups(0);
    EXPECT_EQ(groups.at(FieldSpriteEffectManager::kCommonGroup).size(), 4u)
        << "the fixed group keeps its names";
    EXPECT_EQ(groups.at("villagers"), std::vector<std::string>{FieldSpriteEffectManager::kConfiguredName});
}

TEST_F(FieldAssetGroupsTest, ThePreloadSetKeepsPrototypesAndTheCommonMapAndSkipsMusicThatFails) {
    WriteTable("object_asset_group",
               "id,assetGroup,builderSwitch,text1\n1,field_common,0,\n2,villagers,0,\n");
    ASSERT_TRUE(LoadAll());
    auto set = std::make_shared<FieldPreloadSet>();
    // The task fills the set it is handed, and the test keeps its own shared pointer to read the
    // result afterwards.
    ASSERT_TRUE(RunTask(FieldPreloadSet::BuildLoadTask(set)));
    EXPECT_EQ(set->prototypes.size(), 2u);
    EXPECT_TRUE(set->soundEntries.empty()) << "no area names music in the sample";
    ASSERT_NE(set->mapView, nullptr);
    EXPECT_TRUE(set->mapView->isLoaded);
    set->Clear();
    EXPECT_TRUE(set->prototypes.empty());
    EXPECT_EQ(set->mapView, nullptr);
    // Clearing must also work on a set that never went through a load.
    FieldPreloadSet empty;
    EXPECT_NO_THROW(empty.Clear());
}

TEST_F(FieldAssetGroupsTest, AFieldMusicThatCannotLoadIsLoggedAndSkipped) {
    WriteTable(
        "table50",
        "id,int01,table56Id,int03,int04,musicId,int06,objectKind,int08,text0,int09,int10,count,int12,int13,"
        "int14,int15\n1,0,0,0,0,999,0,1,0,,0,0,0,0,0,0,0\n");
    ASSERT_TRUE(LoadAll());
    auto set = std::make_shared<FieldPreloadSet>();
    // Cleared after the tables are loaded, so that the count below covers the messages of the load
    // task alone.
    console().Clear();
    // The task has to finish normally even though music 999 cannot be loaded: the failure is
    // logged once and no sound entry is kept.
    ASSERT_TRUE(RunTask(FieldPreloadSet::BuildLoadTask(set)));
    EXPECT_TRUE(set->soundEntries.empty());
    EXPECT_EQ(console().Count(eng::LogType::Error, "field music 999"), 1u);
    EXPECT_NE(set->mapView, nullptr) << "the loads after it still ran";
}

TEST_F(FieldAssetGroupsTest, SpriteSettingsShowNothingTheDefaultOrANamedSprite) {
    eng::SpriteAtlas* atlas = eng::SpriteAtlas::Create("hero", {eng::Sprite::Create("down_0")});
    auto player = std::make_shared<game::SpriteAnimationPlayer>(atlas, nullptr);
    auto setting = std::make_shared<SpriteSetting>();
    console().Clear();
    setting->Set(2, "down_0", player.get());
    EXPECT_EQ(setting->mode, 2);
    ASSERT_NE(setting->sprite.get(), nullptr);
    eng::Sprite* named = setting->sprite.get();
    // The name is valid here, so the mode is the one reason for the refusal, and mode 2 from the
    // call before must stay.
    setting->Set(5, "down_0", player.get());
    EXPECT_EQ(setting->mode, 2) << "a mode outside the three is refused";
    setting->Set(2, "", player.get());
    EXPECT_EQ(setting->sprite.get(), named) << "an empty name keeps the sprite";
    EXPECT_EQ(console().Count(eng::LogType::Warning, "SpriteSetting"), 2u);

    eng::GameObject* actor = eng::GameObject::Create("Actor");
    auto* switcher = actor->AddComponent<game::SpriteSwitcher>();
    // The renderer sits on another object than the switcher. Hiding therefore switches the body
    // off and leaves the actor alone.
    eng::GameObject* body = eng::GameObject::Create("Body");
    switcher->renderer = body->AddComponent<eng::SpriteRenderer>();
    switcher->defaultSprite = eng::Sprite::Create("default");
    SpriteSetting hidden;
    switcher->Apply(&hidden);
    EXPECT_FALSE(body->activeSelf());
    SpriteSetting byDefault;
    byDefault.mode = SpriteSetting::kDefault;
    // The body is still switched off from the hidden setting, so this call has to activate it
    // again as well as set the sprite.
    switcher->Apply(&byDefault);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_EQ(switcher->renderer->sprite(), switcher->defaultSprite.get());
    SpriteSetting empty;
    empty.mode = SpriteSetting::kNamed;
    switcher->Apply(&empty);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_EQ(switcher->renderer->sprite(), nullptr) << "mode 2 without a sprite shows an empty renderer";
    EXPECT_THROW(switcher->Apply(nullptr), eng::NullReferenceException);

    // The character shares the setting and the player with this test. Disposing it clears the
    // sprite inside the shared setting but leaves the mode, and a second call must do no harm.
    game::FieldCharacterObject character(4, setting, player);
    character.Dispose();
    EXPECT_EQ(setting->sprite.get(), nullptr) << "the holders of the setting lose its sprite";
    EXPECT_EQ(setting->mode, 2);
    EXPECT_TRUE(player->IsReleased());
    EXPECT_NO_THROW(character.Dispose());
    // A character without a player must be disposable too. Its setting has already lost its sprite
    // by now.
    game::FieldCharacterObject missingSprites(5, setting, std::shared_ptr<game::SpriteAnimationPlayer>());
    EXPECT_NO_THROW(missingSprites.Dispose());
}

}  // namespace

/*
 * Checks step times and rates, the loading of assets by path, table, request and JSON routine, and
 * the texture filter of field actors. The asset tests share a fixture that fills the object
 * registry and creates a loader. Loads finish over several frames, so a test starts one, runs the
 * engine until it ends or a limit is reached, and compares the result with what the loader holds
 * under the same group and name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldRenderUtil.h"
#include "game/field/actors/FieldTimingUtil.h"
#include "game/field/util/ResourcePathUtil.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "support/EngineTest.h"

namespace {

using game::FieldTimingUtil;

class TimingTestActor : public game::FieldActor {};
using game::ResourcePathUtil;

// Having no kind at factor 2 gives 0.12, half of the 0.24 that kind 9 takes at factor 1. A
// diagonal step takes the square root of two times a straight one, 0.48 * 1.414 = 0.679, and a
// zero direction is timed as a straight step, not as 0.
TEST(FieldTimingUtilTest, StepSecondsFollowTheSpeedKindTheFactorAndTheDiagonal) {
    EXPECT_FLOAT_EQ(FieldTimingUtil::GetSecondsPerTile(std::nullopt, 2.0f), 0.12f);
    EXPECT_FLOAT_EQ(FieldTimingUtil::GetSecondsPerTile(9, 1.0f), 0.24f);
    EXPECT_FLOAT_EQ(FieldTimingUtil::GetSecondsPerTile(5, 1.0f), 1.92f);
    EXPECT_FLOAT_EQ(FieldTimingUtil::GetStepSeconds({1.0f, 0.0f}, 1.0f, 1), 0.48f);
    EXPECT_FLOAT_EQ(FieldTimingUtil::GetStepSeconds({1.0f, -1.0f}, 1.0f, 1), 0.48f * 1.4142135f);
    EXPECT_FLOAT_EQ(FieldTimingUtil::GetStepSeconds({0.0f, 0.0f}, 2.0f, std::nullopt), 0.12f);
}

TEST(FieldTimingUtilTest, RatesByKindWithEveryUnlistedKindAtTheKindOneRate) {
    // 7 and -1 lie just outside the listed kinds 0 to 6 and get the 3.15 of kind 1. Kind 0 is
    // listed, with a rate of zero, so it must not fall through to that default.
    const std::pair<std::int32_t, float> cases[] = {{0, 0.0f}, {1, 3.15f}, {2, 1.575f},
                                                    {3, 6.3f}, {4, 9.45f}, {5, 0.1f},
                                                    {6, 0.2f}, {7, 3.15f}, {-1, 3.15f}};
    for (const auto& [kind, rate] : cases)
        EXPECT_FLOAT_EQ(FieldTimingUtil::GetRateForKind(kind), rate) << "kind " << kind;
}

TEST(ResourcePathUtilTest, TheFileNameIsTheLastPieceOfThePathWithoutTheSuffix) {
    EXPECT_EQ(ResourcePathUtil::FileNameOf("a/b/c"), "c");
    EXPECT_EQ(ResourcePathUtil::FileNameOf("tiles/grass.png"), "grass");
    EXPECT_EQ(ResourcePathUtil::FileNameOf("plain"), "plain");
    // Nothing follows the last slash, so the name is empty; the piece before it is not used
    // instead.
    EXPECT_EQ(ResourcePathUtil::FileNameOf("a/"), "");
}

// The registry's "field_common" holds the default logos, "ui_test" an override that loads and one whose file
// does not exist; the default group also holds a JSON document.
class ResourcePathUtilAssetTest : public EngineTest {
protected:
    ResourcePathUtilAssetTest() {
        auto store = std::make_unique<game::RegistryStore>();
        auto& common = store->AddGroup(ResourcePathUtil::kDefaultGroup);
        common.Add("logo", "ui/title/title_logo");
        common.Add("logo_a", "ui/title/title_logo_a");
        common.Add("water", "field/layers/water_layer.texture.json");
        common.Add("lost", "field/layers/no_such_layer.json");
        auto& overrides = store->AddGroup("ui_test");
        overrides.Add("logo_b", "ui/title/title_logo_b");
        overrides.Add("gone", "ui/title/nowhere");
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
    }

    // Loads the pairs as sprites and waits until the loader holds them (or gave up).
    void LoadSprites(const std::vector<std::pair<std::string, std::string>>& pairs) {
        for (const auto& [group, name] : pairs)
            loader->TryLoadByName<eng::Sprite>(group, name, true);
        // The result of the wait is not checked here. A pair that never loads uses up the limit,
        // and the comparisons in the test then fail.
        host.RunUntil(
            [&] {
                for (const auto& [group, name] : pairs)
                    if (!loader->IsLoadedByName(group, name))
                        return false;
                return true;
            },
            60);
    }

    game::AssetLoader* loader = nullptr;
};

TEST_F(ResourcePathUtilAssetTest, ByFileNameAndByKeyTableTheLastLoadedOverrideWins) {
    LoadSprites({{ResourcePathUtil::kDefaultGroup, "logo"},
                 {ResourcePathUtil::kDefaultGroup, "logo_a"},
                 {"ui_test", "logo_b"}});
    // The path is cut to "logo" before the look-up, so its folders and suffix play no part; the
    // group comes from the first argument.
    eng::Sprite* byName =
        ResourcePathUtil::LoadByFileName(ResourcePathUtil::kDefaultGroup, "some/where/logo.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName, loader->GetByName<eng::Sprite>(ResourcePathUtil::kDefaultGroup, "logo"));

    // A row holds an id, a default name and its overrides. Defaults are read from the default
    // group and overrides from the group passed in. In row 1 "logo_b" replaces "logo", and neither
    // the empty name nor "gone" displaces it; row 2 has no overrides and keeps its default.
    const auto table = ResourcePathUtil::LoadAssetTable<eng::Sprite>(
        "ui_test", {{1, "logo", {"logo_b", "", "gone"}}, {2, "logo_a", {}}});
    EXPECT_EQ(table.at(1), loader->GetByName<eng::Sprite>("ui_test", "logo_b"));
    EXPECT_EQ(table.at(2), loader->GetByName<eng::Sprite>(ResourcePathUtil::kDefaultGroup, "logo_a"));
    EXPECT_EQ(console().Count(eng::LogType::Warning,
                              std::string(ResourcePathUtil::kMissingOverridePrefix) + "gone"),
              1u);

    // A repeated id is an error; the second row does not replace the first.
    EXPECT_THROW(
        ResourcePathUtil::LoadAssetTable<eng::Sprite>("ui_test", {{1, "logo", {}}, {1, "logo_a", {}}}),
        eng::ArgumentException);
}

TEST_F(ResourcePathUtilAssetTest, ALoadRequestHandsOnTheAssetReadBackByItsPair) {
    eng::Sprite* handed = nullptr;
    // Kept apart from the pointer, because a null sprite alone could not tell a callback that got
    // nothing from one that never ran.
    bool called = false;
    auto request = ResourcePathUtil::CreateLoadRequest<eng::Sprite>("ui_test", "logo_b", [&](eng::Sprite* s) {
        handed = s;
        called = true;
    });
    // Creating the request loads nothing. The caller has to start it and then poll until Poll
    // returns true, and the callback's captured locals must live that long.
    EXPECT_EQ(request->state, game::AssetLoadRequest::kIdle);
    EXPECT_FALSE(request->optional);
    ASSERT_TRUE(request->Start<eng::Sprite>(request->group, request->name, request->optional));
    host.RunUntil([&] { return request->Poll(); }, 60);
    ASSERT_TRUE(called);
    EXPECT_NE(handed, nullptr);
    EXPECT_EQ(handed, loader->GetByName<eng::Sprite>("ui_test", "logo_b"));
}

// Both members start at 0, so the 64 and 32 expected later can come from nowhere but the loaded
// document.
struct TestDocument {
    std::int32_t width = 0;
    std::int32_t height = 0;
};
FIELDS(TestDocument, width, height);

TEST_F(ResourcePathUtilAssetTest, TheJsonRoutineWaitsForItsDocumentAndEndsWithAnErrorForAnUnknownName) {
    std::optional<TestDocument> holder;
    // The routine writes into the holder through a reference, so the holder has to outlive it.
    // MoveNext returns true while it waits and false once it has ended.
    eng::EnumeratorPtr routine =
        ResourcePathUtil::LoadJsonRoutine(ResourcePathUtil::kDefaultGroup, "water", holder);
    EXPECT_TRUE(routine->MoveNext()) << "the first step starts the load and waits";
    EXPECT_FALSE(holder.has_value());
    ASSERT_TRUE(host.RunUntil([&] { return !routine->MoveNext(); }, 60));
    ASSERT_TRUE(holder.has_value());
    EXPECT_EQ(holder->width, 64);
    EXPECT_EQ(holder->height, 32);
    EXPECT_THROW(routine->Reset(), eng::NotSupportedException);

    std::optional<TestDocument> untouched;
    // Creating the routine does not throw, even for an unknown name. The check is made in the
    // first MoveNext, which is why that call alone stands in the try block.
    eng::EnumeratorPtr unknown = ResourcePathUtil::LoadJsonRoutine("ui_test", "never", untouched);
    try {
        unknown->MoveNext();
        FAIL() << "a name the registry lacks must not be waited for";
    } catch (const eng::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("never"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("ui_test"), std::string::npos);
    }
    EXPECT_FALSE(untouched.has_value());

    // A name the registry knows whose load ends without an asset is not waited for either.
    eng::EnumeratorPtr lost =
        ResourcePathUtil::LoadJsonRoutine(ResourcePathUtil::kDefaultGroup, "lost", untouched);
    // "lost" is registered but its file does not exist, so the failure shows when the load ends.
    // The exception leaves MoveNext and passes out through RunUntil.
    EXPECT_THROW(host.RunUntil([&] { return !lost->MoveNext(); }, 60), eng::InvalidOperationException);
    EXPECT_FALSE(untouched.has_value());
}

TEST_F(ResourcePathUtilAssetTest, TheTextureFilterIsSetOnlyThroughAFieldActorsSprite) {
    auto* actorObject = eng::GameObject::Create("Actor");
    // Actor and renderer sit on the same object, and the filter is set on the texture behind that
    // renderer's sprite.
    auto* actor = actorObject->AddComponent<TimingTestActor>();
    auto* renderer = actorObject->AddComponent<eng::SpriteRenderer>();
    game::FieldRenderUtil::SetActorTextureFilter(actor, 0);  // no sprite yet: nothing
    auto* texture = eng::Texture2D::Create(4, 4);
    auto* sprite = eng::Sprite::Create("s");
    sprite->set_texture(texture);
    renderer->set_sprite(sprite);
    game::FieldRenderUtil::SetActorTextureFilter(actor, 0);
    EXPECT_EQ(texture->filterMode, eng::FilterMode::Point);

    auto* other = eng::GameObject::Create("Plain");
    other->AddComponent<eng::SpriteRenderer>()->set_sprite(sprite);
    // This object shows the same sprite, so a filter set through it would change the shared
    // texture. Passing the game object or null has to leave the texture at Point.
    game::FieldRenderUtil::SetActorTextureFilter(other, 2);
    game::FieldRenderUtil::SetActorTextureFilter(nullptr, 2);
    EXPECT_EQ(texture->filterMode, eng::FilterMode::Point) << "a game object is no field actor";
}

}  // namespace

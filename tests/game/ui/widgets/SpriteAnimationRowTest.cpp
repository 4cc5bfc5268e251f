/*
 * Drives the sprite animation row over a small data folder written for each test. SetFrame picks a
 * sprite group, turns the name lists of the shared context into five keyed animations and shows
 * the first frame of the requested key. Play calls change the key, and Tick counts calls and steps
 * the frames. Registry, loaded sprites, context and group source are static or shared state that
 * the fixture fills before the row is used. The overlays and the status tint are separate paths
 * that work on the row's image.
 */
#include "game/ui/widgets/SpriteAnimationRow.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/EffectPropertyNames.h"
#include "game/data/hooks/IdTestHookB.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/debug/RecolourRules.h"
#include "game/system/debug/SharedContext.h"
#include "game/ui/widgets/StatusSpriteGroupSource.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::SpriteAnimationRow;

// Single frames for the default and the two poses, then three frames each for the slow cycle (w)
// and the fast cycle (r). The files, the registry entries and the loads are all made from this
// list, so a name added here is available in each of them.
const std::vector<std::string> kSpriteNames{"idle", "weak", "down", "w0", "w1", "w2", "r0", "r1", "r2"};
// The markers of kinds 9 (square), 10 (twice as tall as wide) and 204.
const std::vector<std::pair<std::string, std::string>> kMarkers{
    {"mark9", R"({"x": 0, "y": 0, "width": 16, "height": 16})"},
    {"mark10", R"({"x": 0, "y": 0, "width": 8, "height": 16})"},
    {"mark204", R"({"x": 0, "y": 0, "width": 16, "height": 16})"}};

// A data folder holding the hero's frames as sprites under chr/.
struct HeroSprites {
    // The folder member is already constructed when this body runs, so the files can be written at
    // once. The material has its file here but is not loaded by the fixture.
    HeroSprites() {
        std::filesystem::create_directories(folder.Path() / "chr");
        for (const std::string& name : kSpriteNames)
            std::ofstream(folder.Path() / "chr" / (name + ".sprite.json"))
                << R"({"x": 0, "y": 0, "width": 16, "height": 24})";
        for (const auto& [name, text] : kMarkers)
            std::ofstream(folder.Path() / "chr" / (name + ".sprite.json")) << text;
        std::filesystem::create_directories(folder.Path() / "ui");
        std::ofstream(folder.Path() / "ui" / "sprite_tint.material.json") << R"({"shader": "UI/SpriteTint"})";
    }
    eng::EngineConfig Config() const {
        eng::EngineConfig config;
        config.dataRoot = folder.Path();
        return config;
    }
    // Declared in a base that comes before EngineTest, so the folder is created before the engine
    // starts and removed after it has shut down.
    testing_support::TempFolder folder{"sprite-row"};
};

// The group every status of graphics (1, 2) takes.
class HeroGroup final : public game::StatusSpriteGroupSource {
public:
    // Ignores its three arguments, so whatever status is asked for leads to the group registered
    // by the fixture.
    std::string GetGroupName(std::int32_t, std::int32_t, std::int32_t) const override { return "chr_hero"; }
};

// Accepts each id it is asked about, which opens the path that depends on the hub's test.
class AcceptAll final : public game::IdTestProviderB {
public:
    std::int32_t VariantId() const override { return 0; }
    bool Test(std::int32_t) const override { return true; }
};

// The order of the bases matters. HeroSprites is constructed first, because Config() reads its
// folder while the EngineTest base is being constructed.
class SpriteAnimationRowTest : public HeroSprites, public EngineTest {
protected:
    SpriteAnimationRowTest() : EngineTest(Config()) {
        // Builds the registry entries as JSON, for example key idle with value chr/idle, separated
        // by commas.
        std::string entries;
        for (const std::string& name : kSpriteNames)
            entries += std::string(entries.empty() ? "" : ",") + R"({"key": ")" + name +
                       R"(", "value": "chr/)" + name + R"("})";
        // A sprite is found in two steps: the group chr_hero, then the name within it, which gives
        // the address the loader knows.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(
            R"({"entries": [{"key": "chr_hero", "value": {"entries": [)" + entries +
            R"(]}}, {"key": "ui_materials", "value": {"entries": [{"key": "sprite_tint", "value": "ui/sprite_tint"}]}}]})"));
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        for (const std::string& name : kSpriteNames)
            loader->LoadAs<eng::Sprite>("chr/" + name);
        // Waits for r2, the last sprite requested, before any test asks the row for frames.
        host.RunUntil([&] { return loader->IsLoaded("chr/r2"); }, 10);

        auto context = std::make_shared<game::RunContext>();
        // Links each animation to its frame names. The default and pose lists go by set names, the
        // two cycles by their animation keys. The fast cycle must stay last, as a test below adds
        // a name to the last list.
        context->namedNameLists = {{SpriteAnimationRow::kDefaultSetName, {"idle"}},
                                   {SpriteAnimationRow::kPoseASetName, {"weak"}},
                                   {SpriteAnimationRow::kPoseBSetName, {"down"}},
                                   {SpriteAnimationRow::kSlowCycleKey, {"w0", "w1", "w2"}},
                                   {SpriteAnimationRow::kFastCycleKey, {"r0", "r1", "r2"}}};
        game::SharedContext::Instance().SetCurrent(context);
        game::StatusSpriteGroupSource::Install(std::make_unique<HeroGroup>());
        // No asset paths: the hero's group comes from the status source.
        auto* data = eng::GameObject::Create("Data")->AddComponent<game::MasterData>();
        // The tables are registered but hold no data here, so the path table built from them has
        // no entry for the hero.
        data->RegisterTables();
        game::AssetPathTable::Build(*data);

        eng::GameObject* object = eng::GameObject::CreateUI("Row");
        row = object->AddComponent<SpriteAnimationRow>();
        row->image = object->AddComponent<game::ImageSlot>();
        row->image->image = object->AddComponent<eng::Image>();
    }

    // The path table is static and was built from this test's data, so it is emptied here. This
    // destructor runs before that of EngineTest, while the engine is still up.
    ~SpriteAnimationRowTest() override { game::AssetPathTable::Clear(); }

    eng::Sprite* Sprite(const std::string& name) const { return loader->Get<eng::Sprite>("chr/" + name); }
    // Gives an empty string when no sprite is set, so comparisons do not have to deal with null.
    std::string Shown() const {
        const eng::Sprite* sprite = row->image->GetSprite();
        return sprite == nullptr ? "" : sprite->name();
    }
    // Poisoned (401) so that the hero's group is the status source's.
    void ShowHero(const std::string& key = SpriteAnimationRow::kDefaultKey) {
        // 401 is one of the codes PickStatusCode recognises. The list is passed by address and
        // lives until the call below has returned.
        const std::vector<std::int32_t> ids{401};
        row->SetFrame(1, 2, key, &ids);
    }

    game::AssetLoader* loader = nullptr;
    SpriteAnimationRow* row = nullptr;
};

// The order is one of codes, not of positions in the list: {34, 401} gives 401 although 34 comes
// first. The pairs show 601 before 402, 402 before 403, and both 401 and 403 before 34. Unknown
// ids, an empty list and a null list give 0.
TEST_F(SpriteAnimationRowTest, PickStatusCodeTakesTheFirstOfItsPrecedence) {
    struct Case {
        std::vector<std::int32_t> ids;
        std::int32_t code;
    };
    for (const Case& c : std::vector<Case>{{{34, 401}, 401},
                                           {{402, 601}, 601},
                                           {{403, 402}, 402},
                                           {{34, 403}, 403},
                                           {{7, 34}, 34},
                                           {{7, 10}, 0},
                                           {{}, 0}})
        EXPECT_EQ(SpriteAnimationRow::PickStatusCode(&c.ids), c.code) << testing::PrintToString(c.ids);
    EXPECT_EQ(SpriteAnimationRow::PickStatusCode(nullptr), 0);
}

TEST_F(SpriteAnimationRowTest, SetFrameBuildsTheFiveAnimationsAndShowsTheKeysFirstFrame) {
    ShowHero(SpriteAnimationRow::kPoseAKey);
    // All five animations are built whichever key is asked for; the key only selects what is
    // shown.
    const auto& animations = row->GetAnimations();
    ASSERT_EQ(animations.size(), 5u);
    EXPECT_EQ(animations.at(SpriteAnimationRow::kDefaultKey), std::vector<eng::Sprite*>{Sprite("idle")});
    EXPECT_EQ(animations.at(SpriteAnimationRow::kPoseBKey), std::vector<eng::Sprite*>{Sprite("down")});
    EXPECT_EQ(animations.at(SpriteAnimationRow::kSlowCycleKey),
              (std::vector<eng::Sprite*>{Sprite("w0"), Sprite("w1"), Sprite("w2")}));
    EXPECT_EQ(row->image->GetSprite(), Sprite("weak"));
    EXPECT_EQ(row->GetCurrentKey(), SpriteAnimationRow::kPoseAKey);
    EXPECT_EQ(row->GetTicksPerFrame(), 16);

    // The key is looked up among the five, and one that is not there is an error instead of a
    // fallback to the default.
    EXPECT_THROW(ShowHero("jump"), eng::KeyNotFoundException);
}

TEST_F(SpriteAnimationRowTest, AFrameNameTheRegistryLacksIsItsNotFoundErrorNamingGroupAndName) {
    // The last list is the fast cycle's, so the bad name belongs to an animation that is not the
    // one shown. The call still fails, because the frames of all the animations are resolved up
    // front. The name has to be added before ShowHero, which reads the lists.
    game::SharedContext::GetCurrent()->namedNameLists.back().names.push_back("r9");
    try {
        ShowHero();
        FAIL() << "no error";
    } catch (const game::FileNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("'chr_hero'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("'r9'"), std::string::npos) << e.what();
    }
}

// At 2 ticks a frame the first step comes on call 3 and the next ones on calls 5, 7 and 9, the one
// on call 7 wrapping from r2 back to r0.
TEST_F(SpriteAnimationRowTest, TheFastCycleStepsEveryTwoCallsAfterTheFirstThree) {
    ShowHero();
    row->PlayFastCycle();
    ASSERT_EQ(Shown(), "r0");
    std::vector<std::string> shown;
    for (int call = 0; call < 9; ++call) {
        row->Tick(true);
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"r0", "r0", "r1", "r1", "r2", "r2", "r0", "r0", "r1"}));

    // The flag given at one step decides whether the next one moves on.
    row->Tick(false);
    // Call 11 is a step. It moves from r1 to r2 because call 9, the step before, was given true,
    // and it stores false for the next one.
    row->Tick(false);
    EXPECT_EQ(Shown(), "r2") << "the previous step's flag moved this one on";
    // Calls 12 and 13. The step on 13 finds the stored false and stays on r2, but stores true.
    row->Tick(true);
    row->Tick(true);
    EXPECT_EQ(Shown(), "r2") << "held by the flag of the step before";
    // Calls 14 and 15. The step on 15 finds that true and wraps to r0, so a change of the flag
    // takes effect one step late.
    row->Tick(true);
    row->Tick(true);
    EXPECT_EQ(Shown(), "r0");
}

// The two cycles differ when asked for again. The fast one carries on from its frame, so it may be
// requested repeatedly, while the slow one goes back to frame 0.
TEST_F(SpriteAnimationRowTest, PlayingTheSameCycleAgain) {
    ShowHero();
    row->PlayFastCycle();
    for (int call = 0; call < 3; ++call)
        row->Tick(true);
    ASSERT_EQ(row->GetFrame(), 1);
    row->PlayFastCycle();
    EXPECT_EQ(row->GetFrame(), 1) << "the fast cycle keeps its running frame";
    EXPECT_EQ(Shown(), "r1");

    row->PlaySlowCycle();
    EXPECT_EQ(Shown(), "w0");
    EXPECT_EQ(row->GetTicksPerFrame(), 16);
    // At 16 ticks a frame the first step comes on call 17, just as it comes on call 3 at 2 ticks.
    for (int call = 0; call < 17; ++call)
        row->Tick(true);
    ASSERT_EQ(Shown(), "w1");
    row->PlaySlowCycle();
    EXPECT_EQ(row->GetFrame(), 0) << "the slow cycle restarts";
    // The restart resets the counter but not the picture, so frame number and sprite disagree
    // until a later step.
    EXPECT_EQ(Shown(), "w1") << "without showing frame 0 again";

    row->PlayDefault();
    EXPECT_EQ(Shown(), "idle");
    EXPECT_EQ(row->GetCurrentKey(), SpriteAnimationRow::kDefaultKey);
}

// Without SetFrame there are no animations. Tick must return early, and a play call stores its key
// without looking up a frame.
TEST_F(SpriteAnimationRowTest, NothingTicksBeforeTheAnimationsAreBuilt) {
    row->Tick(true);
    row->PlayFastCycle();
    EXPECT_EQ(row->image->GetSprite(), nullptr);
    EXPECT_EQ(row->GetCurrentKey(), SpriteAnimationRow::kFastCycleKey) << "only the counters and key change";
}

// The sample's asset-name table with its sprite group 3 naming the three markers and its prefab group 14 the
// marker object second; the markers and the object in the registry and the loader.
void LoadMarkers(eng::EngineHost& host, game::AssetLoader& loader) {
    // Starts from the sample table so that the other groups keep their places, since groups are
    // addressed by index. Just sprite group 3 and prefab group 14 are replaced.
    std::ifstream in(testing_support::SampleDataRoot() / "ui" / "name_map.json");
    nlohmann::ordered_json names = nlohmann::ordered_json::parse(in);
    names["sprite"][3] = nlohmann::ordered_json::parse(R"({"group": "s3", "names": [
        {"key": "ConditionMark9", "name": "mark9"}, {"key": "ConditionMark10", "name": "mark10"},
        {"key": "ConditionMark204", "name": "mark204"}]})");
    names["prefab"][14] = nlohmann::ordered_json::parse(R"({"group": "p14", "names": ["First", "Marker"]})");
    game::NameMapTable::SetInstance(game::NameMapTable::FromJson(names.dump()));
    // Replaces the fixture's registry as a whole. The hero's group is gone afterwards, so a test
    // that calls this cannot use ShowHero.
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
        {"key": "s3", "value": {"entries": [{"key": "mark9", "value": "chr/mark9"},
            {"key": "mark10", "value": "chr/mark10"}, {"key": "mark204", "value": "chr/mark204"}]}},
        {"key": "p14", "value": {"entries": [{"key": "Marker", "value": "ui/marker"}]}}]})"));
    // The marker prefab is built in code: a root with one child that carries the image. The
    // overlays the row returns are such child images, not the roots.
    eng::PrefabCatalog::Register("ui/marker", [](eng::GameObject* root) {
        eng::GameObject* picture = eng::GameObject::CreateUI("Picture");
        picture->transform()->SetParent(root->transform(), false);
        picture->AddComponent<eng::Image>();
    });
    for (const char* address : {"chr/mark9", "chr/mark10", "chr/mark204"})
        loader.LoadAs<eng::Sprite>(address);
    loader.LoadAs<eng::GameObject>("ui/marker");
    host.RunUntil([&] { return loader.IsLoaded("ui/marker") && loader.IsLoaded("chr/mark204"); }, 10);
}

TEST_F(SpriteAnimationRowTest, TheMarkersTakeTheImagesWidthAndShowWhereTheyAreAsked) {
    LoadMarkers(host, *loader);
    auto* rect = dynamic_cast<eng::RectTransform*>(row->image->image->transform());
    ASSERT_NE(rect, nullptr);
    rect->set_sizeDelta({40.0f, 60.0f});
    // Has to pass quietly while there are no overlays, as callers may ask for a marker before the
    // first reset.
    row->ShowOverlayB(1.0f, 2.0f);  // nothing yet: the markers come with the first reset

    row->Reset();
    ASSERT_NE(row->GetOverlayB(), nullptr);
    auto size = [](eng::Image* overlay) {
        return dynamic_cast<eng::RectTransform*>(overlay->transform())->sizeDelta();
    };
    EXPECT_EQ(size(row->GetOverlayB()), eng::Vector2(40.0f, 40.0f))
        << "a square marker is the width both ways";
    // The marker is 8 wide and 16 tall, so at a width of 40 its height is 40 * 16 / 8 = 80. The
    // image's own height of 60 plays no part.
    EXPECT_EQ(size(row->GetOverlayA()), eng::Vector2(40.0f, 80.0f)) << "a tall one keeps its proportions";
    EXPECT_EQ(row->GetOverlayC()->sprite()->name(), "mark204");
    // The first parent is the marker object made from the prefab, the second the image it hangs
    // on.
    EXPECT_EQ(row->GetOverlayA()->transform()->parent()->parent(), rect)
        << "the marker object is the image's child";
    // Reset creates the markers switched off; each one appears when its own Show call gives it a
    // position.
    for (eng::Image* overlay : {row->GetOverlayA(), row->GetOverlayB(), row->GetOverlayC()})
        EXPECT_FALSE(overlay->gameObject()->activeSelf());

    row->ShowOverlayA(3.0f, -4.0f);
    EXPECT_TRUE(row->GetOverlayA()->gameObject()->activeSelf());
    EXPECT_EQ(dynamic_cast<eng::RectTransform*>(row->GetOverlayA()->transform())->anchoredPosition(),
              eng::Vector2(3.0f, -4.0f));
    eng::Image* first = row->GetOverlayA();
    // A second reset must reuse the markers, or each reset would add another set of children to
    // the image.
    row->Reset();
    EXPECT_EQ(row->GetOverlayA(), first) << "made once";
}

// Follows the tint through its conditions in order: the hub's test refuses, then accepts with the
// base material not loaded, then accepts with it loaded, and at last the tint is undone with a
// null record.
TEST_F(SpriteAnimationRowTest, TheStatusTintRecoloursAFreshMaterialAndUndoesIt) {
    game::RecolourDefinition stone;
    stone.name = game::RecolourRules::kRecolourA;
    // The numbers 1 and 2 match the graphics ShowHero passes. The first colour list is the tint,
    // red, and the second is what undoing brings back, blue.
    stone.colourSets.push_back({1, 2, {{255, 0, 0}}, {{0, 0, 255}}});
    game::SharedContext::GetCurrent()->recolourDefinitions.push_back(stone);
    eng::Image& image = *row->image->image;
    eng::Material* original = eng::Material::Create("UI/Default");
    image.set_material(original);
    // Needed before the tint, as it tells the row which graphics it shows.
    ShowHero();
    auto record = master_test::MakeRecord<game::ConditionRecord>({{1, 410}});

    row->SetStatusTint(record.get());
    EXPECT_EQ(image.material(), original) << "410 tints only when the hub's test accepts it";

    game::ServiceHub::Instance().Hook<game::IdTestHookB>()->SetProvider(std::make_shared<AcceptAll>());
    EXPECT_THROW(row->SetStatusTint(record.get()), eng::NullReferenceException)
        << "the base material must be loaded first";
    loader->LoadAs<eng::Material>("ui/sprite_tint");
    host.RunUntil([&] { return loader->IsLoaded("ui/sprite_tint"); }, 10);
    eng::Material* base = loader->Get<eng::Material>("ui/sprite_tint");
    ASSERT_NE(base, nullptr);

    game::ServiceHub::Instance().Hook<game::IdTestHookB>()->SetProvider(std::make_shared<AcceptAll>());
    row->SetStatusTint(record.get());
    eng::Material* tinted = image.material();
    ASSERT_NE(tinted, original);
    EXPECT_EQ(tinted->name(), "sprite_tint (tint)");
    EXPECT_EQ(tinted->shader(), "UI/SpriteTint") << "copied from the base the asset store holds";
    // The row must tint a copy, since the loader hands the same base material to each user of it.
    ASSERT_NE(tinted, base);
    const std::string colourA = game::EffectPropertyNames::Find(game::RecolourRules::colourKeysA[0]);
    // Colour bytes are scaled to 0 to 1, so (255, 0, 0) becomes (1, 0, 0) with full alpha.
    EXPECT_EQ(tinted->GetColor(colourA), eng::Color(1, 0, 0, 1));

    // A null record means no status. The image does not get its original material back but a new
    // copy carrying the second colour list.
    row->SetStatusTint(nullptr);
    ASSERT_NE(image.material(), tinted) << "undoing starts from a fresh copy too";
    EXPECT_EQ(image.material()->GetColor(colourA), eng::Color(0, 0, 1, 1));
    EXPECT_FALSE(base->HasProperty(colourA)) << "the shared base keeps its values";
}

}  // namespace

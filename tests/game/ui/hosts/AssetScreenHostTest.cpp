/*
 * Tests a host that makes its screen from a named prefab and opens it with an asset that may still
 * be loading. LoadRoutine makes the screen, Open either opens it at once or waits for the source's
 * callback, and Tick steps the open screen and reports its closing. The tests run the load to its
 * end before they call Open. The stub source and stub screen leave it to the test when the asset
 * arrives and when the screen closes.
 */
#include "game/ui/hosts/AssetScreenHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/ui/hosts/IAssetScreen.h"
#include "game/ui/hosts/NamedPrefabFixture.h"

namespace {

using game::AssetScreenHost;

// Initialising and opening go into one list so that their order can be read, while ticks are only
// counted, so frames do not fill the list.
class StubAssetScreen final : public eng::MonoBehaviour, public game::IAssetScreen {
public:
    void Initialize() override { calls.emplace_back("initialize"); }
    void Open(eng::Object* asset, const game::AssetScreenRequest& request) override {
        calls.emplace_back("open");
        opened = asset;
        // The cast throws std::bad_any_cast for anything but an int, so a request that reaches
        // this screen has to carry one, such as the 7 and 3 below.
        data = std::any_cast<int>(request.data);
        shown = true;
    }
    void Tick() override { ++ticks; }
    bool IsShown() const override { return shown; }
    std::string TypeName() const override { return "StubAssetScreen"; }

    std::vector<std::string> calls;
    eng::Object* opened = nullptr;
    int data = 0;
    int ticks = 0;
    bool shown = false;
};

// An asset reference whose load the test ends.
class StubSource final : public game::IScreenAssetSource {
public:
    bool IsLoaded() const override { return loaded; }
    std::string GetGroup() const override { return "ui_system"; }
    std::string GetName() const override { return "Picture"; }
    void SetLoadedCallback(std::function<void(const std::string&, const std::string&)> callback) override {
        // Only kept, even if loaded is already true. A host that waited for the callback in that
        // case would never open its screen.
        onLoaded = std::move(callback);
    }
    bool loaded = false;
    std::function<void(const std::string&, const std::string&)> onLoaded;
};

class AssetScreenHostTest : public NamedPrefabFixture {
protected:
    AssetScreenHostTest() {
        // The group and the name Picture match what StubSource answers, so the object fetched by
        // Picture() is the one the host is expected to pass to the screen.
        NamePrefabs("ui_system",
                    {{"AssetScreen", [](eng::GameObject* root) { root->AddComponent<StubAssetScreen>(); }},
                     {"Picture", [](eng::GameObject*) {}},
                     {"Plain", [](eng::GameObject*) {}}});
        screens = eng::GameObject::CreateUI("Hosts")->AddComponent<AssetScreenHost>();
        screens->parent = eng::GameObject::CreateUI("Parent")->transform();
        source = std::make_shared<StubSource>();
    }
    // Gives null when the host has no screen or one of another type, so tests assert on it before
    // relying on its fields.
    StubAssetScreen* Screen() const { return dynamic_cast<StubAssetScreen*>(screens->screen()); }
    // Starts the load, steps at most 10 frames until the loader has the prefab, and then fetches
    // it by the same names the source gives.
    eng::Object* Picture() {
        loader->TryLoadByName<eng::GameObject>("ui_system", "Picture", false);
        host.RunUntil([&] { return loader->IsLoadedByName("ui_system", "Picture"); }, 10);
        return loader->GetByName<eng::Object>("ui_system", "Picture");
    }

    AssetScreenHost* screens = nullptr;
    std::shared_ptr<StubSource> source;
    int completions = 0;
};

TEST_F(AssetScreenHostTest, TheScreenIsMadeFromTheNameTablesPrefabUnderTheParentAndInitialised) {
    ASSERT_TRUE(RunToEnd(screens, screens->LoadRoutine()));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->calls, std::vector<std::string>{"initialize"});
    EXPECT_EQ(Screen()->transform()->parent(), screens->parent->transform());
    EXPECT_EQ(console().Count(eng::LogType::Error, "AssetScreenHost"), 0u);
}

TEST_F(AssetScreenHostTest, AnAssetStillLoadingKeepsTheHostBusyUntilItsCallbackOpensTheScreen) {
    ASSERT_TRUE(RunToEnd(screens, screens->LoadRoutine()));
    eng::Object* picture = Picture();
    ASSERT_NE(picture, nullptr);
    // The source is not loaded, so this only leaves a callback with it and the screen stays
    // closed.
    screens->Open({source, 7}, [this] { ++completions; });
    EXPECT_TRUE(screens->IsBusy());
    // The screen answers false to IsShown during these frames. A host that went by that alone
    // would take it for closed and complete too early.
    for (int frame = 0; frame < 3; ++frame)
        screens->Tick();
    EXPECT_EQ(completions, 0) << "a screen not yet opened is not a closed one";
    EXPECT_EQ(Screen()->ticks, 0);

    // Calling an empty std::function throws, so the test makes sure that the host has set its
    // callback.
    ASSERT_TRUE(source->onLoaded);
    source->onLoaded("ui_system", "Picture");
    EXPECT_FALSE(screens->IsBusy());
    EXPECT_EQ(Screen()->opened, picture);
    EXPECT_EQ(Screen()->data, 7);
    screens->Tick();
    EXPECT_EQ(Screen()->ticks, 1);
    EXPECT_TRUE(screens->IsOpen());

    // Plays the screen closing itself. The first tick after this completes the open, and the other
    // two must add nothing.
    Screen()->shown = false;
    for (int frame = 0; frame < 3; ++frame)
        screens->Tick();
    EXPECT_EQ(completions, 1) << "once, however many frames follow";
}

TEST_F(AssetScreenHostTest, ALoadedAssetOpensAtOnceAndAMissingScreenStillEndsTheOpen) {
    ASSERT_TRUE(RunToEnd(screens, screens->LoadRoutine()));
    eng::Object* picture = Picture();
    // With the flag set, nobody calls onLoaded in this test, so the screen can only have been
    // opened by Open itself.
    source->loaded = true;
    screens->Open({source, 3}, [this] { ++completions; });
    EXPECT_EQ(Screen()->opened, picture);
    EXPECT_EQ(Screen()->calls.back(), "open");
    // This failed open must not replace the completion of the one before it, which is still
    // expected to be counted at the end.
    EXPECT_THROW(screens->Open({nullptr, 0}, nullptr), eng::NullReferenceException);

    // The screen's object goes: the opener is not left waiting.
    eng::Object::DestroyImmediate(Screen()->gameObject());
    screens->Tick();
    screens->Tick();
    EXPECT_EQ(completions, 1);
}

TEST_F(AssetScreenHostTest, APrefabWithoutTheScreenIsOneErrorAndATableNamingNoneIsOneLine) {
    // Names the screen's key again with a recipe that adds no component, so the prefab is found
    // and made but has no screen on it.
    NamePrefabs("ui_system", {{"AssetScreen", [](eng::GameObject*) {}}});
    ASSERT_TRUE(RunToEnd(screens, screens->LoadRoutine()));
    EXPECT_EQ(screens->screen(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "holds no asset screen"), 1u);

    // NamePrefabs starts afresh from the sample's table each time, so the key added to ui_system
    // before is gone and only ui_spare has it now.
    NamePrefabs("ui_spare", {{"AssetScreen", [](eng::GameObject*) {}}});
    // Drops the lines of the first load, so the counts below belong to the second one alone.
    console().Clear();
    ASSERT_TRUE(RunToEnd(screens, screens->LoadRoutine()));
    EXPECT_EQ(console().Count(eng::LogType::Error, "AssetScreenHost"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "names no asset screen"), 1u) << "the game's own line";
}

}  // namespace

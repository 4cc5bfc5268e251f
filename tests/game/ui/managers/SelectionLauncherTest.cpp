/*
 * Checks a launcher that loads a popup screen with its assets, opens it, and on closing writes the
 * player's choice to the integer script variables 4, 5 and 6. The prefab is registered with a
 * recording screen, so the order of the calls can be compared as a list. A test installs the build
 * variant first, because the variant decides what StartLoads asks for. Loading then runs either
 * directly through Load or through the state facade's Start. Variant, entry provider, registry and
 * script variables are reached through shared instances, so a test sets the ones it depends on
 * itself.
 */
#include "game/ui/managers/SelectionLauncher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Instantiate.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/managers/EntrySelectFixture.h"
#include "game/ui/managers/StateFacadeA.h"

namespace {

using entry_select_test::RecordingEntryScreen;
using game::SelectionLauncher;

// Answers with a fixed id, so a test can choose the variant without any real build data.
class LauncherVariant final : public game::BuildVariantSource {
public:
    explicit LauncherVariant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// Overrides nothing but the variant id, so the entry table stays at the base class's default,
// which holds no entries.
class NoEntries final : public game::MenuEntryProvider {
public:
    std::int32_t VariantId() const override { return 6; }
};

std::int32_t Result(std::int32_t index) {
    return game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VInt, index);
}

class SelectionLauncherTest : public EntrySelectFixture {
protected:
    SelectionLauncherTest() {
        eng::ComponentCopiers::RegisterParts<RecordingEntryScreen>({});
        // The launcher's panel is built from this registration. Screen() relies on it, since its
        // cast gives null for any other kind of screen.
        eng::PrefabCatalog::Register("ui/prefabs/ui_popup_panels/entry_select", [](eng::GameObject* root) {
            root->AddComponent<RecordingEntryScreen>();
        });
        launcher = eng::GameObject::CreateUI("Launchers")->AddComponent<SelectionLauncher>();
        // The finished screen is placed under this object; without a parent the load fails, as the
        // NoParent case below shows.
        launcher->parent = eng::GameObject::CreateUI("Popups");
    }
    void UseVariant(std::int32_t id) {
        game::BuildVariantHolder::Instance().Install(std::make_unique<LauncherVariant>(id));
    }
    // Drives the routine to its end, with a limit of 20. True means only that the routine ended: a
    // load that failed also ends, so tests of failure look at HasFailed as well.
    bool Load() { return Run(launcher, launcher->LoadRoutine(), 20) >= 0; }
    // Whether the loader holds or is loading the pair.
    static bool Requested(const std::string& group, const std::string& name) {
        // StartLoads only issues requests and the assets arrive later, so an asset still loading
        // counts as much as a loaded one.
        const std::string address = game::ObjectRegistry::Instance().GetAddress(group, name);
        const game::AssetLoader& loader = *game::AssetLoader::Instance();
        return loader.IsLoaded(address) || loader.IsLoading(address);
    }
    RecordingEntryScreen* Screen() const { return dynamic_cast<RecordingEntryScreen*>(launcher->panel()); }

    SelectionLauncher* launcher = nullptr;
};

TEST_F(SelectionLauncherTest, OutsideVariantSixOnlyThePanelIsLoaded) {
    UseVariant(1);
    // Called on its own so that the requests can be examined before any frame runs; Load then
    // carries the same launcher through to the made screen.
    launcher->StartLoads();
    EXPECT_TRUE(Requested("ui_popup_panels", "entry_select"));
    EXPECT_FALSE(Requested("ui_entry_extras", "entry_extra_1"));
    EXPECT_FALSE(Requested("ui_entry_extras", "entry_frame"));
    EXPECT_FALSE(Requested("entry_herb_tonic", "entry_herb_tonic_front"));
    ASSERT_TRUE(Load());
    EXPECT_TRUE(launcher->AreLoadsDone());
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->transform()->parent(), launcher->parent->transform());
    EXPECT_EQ(Screen()->calls, (std::vector<std::string>{"close", "enter 0"}))
        << "closed once made, then set up";
}

TEST_F(SelectionLauncherTest, VariantSixLoadsTheExtrasTheFinalAssetAndTheEntryTablesPictures) {
    UseVariant(6);
    // An empty entry table: the twelve extras and the final asset, no picture.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<NoEntries>());
    launcher->StartLoads();
    // The extras are numbered from 1, so the names run from entry_extra_1 to entry_extra_12.
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(Requested("ui_entry_extras", "entry_extra_" + std::to_string(n))) << n;
    EXPECT_TRUE(Requested("ui_entry_extras", "entry_frame"));
    EXPECT_FALSE(Requested("entry_herb_tonic", "entry_herb_tonic_front"));
    EXPECT_FALSE(launcher->AreLoadsDone()) << "nothing has arrived yet";

    // The sample's table: each entry's first picture, and the second where its group holds one.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<game::SampleMenuEntries>());
    // A second call with the new provider in place reads the table afresh and adds the pictures
    // that the empty table did not ask for.
    launcher->StartLoads();
    EXPECT_TRUE(Requested("entry_herb_tonic", "entry_herb_tonic_front"));
    EXPECT_TRUE(Requested("entry_herb_tonic", "entry_herb_tonic_back"));
    EXPECT_TRUE(Requested("entry_clearwater", "entry_clearwater_front"));
    ASSERT_TRUE(Load());
    EXPECT_TRUE(launcher->AreLoadsDone());
    EXPECT_TRUE(
        game::AssetLoader::Instance()->IsLoadedByName("entry_smelling_salts", "entry_smelling_salts_front"));
}

TEST_F(SelectionLauncherTest, OpenWaitsForTheScreenAndCloseHandsTheChoiceToTheScript) {
    UseVariant(1);
    eng::GameObject* backdrop = eng::GameObject::Create("Backdrop");
    launcher->hideRoot = backdrop;
    game::StateFacadeA::Instance().Start();
    EXPECT_TRUE(game::StateFacadeA::Instance().IsRunning());
    // Start returns before the screen exists, so frames run until the third call, the open, is
    // recorded. The null check must come first, because Screen() is null until the load has made
    // the panel.
    ASSERT_TRUE(host.RunUntil([this] { return Screen() != nullptr && Screen()->calls.size() >= 3; }, 20));
    EXPECT_EQ(Screen()->calls, (std::vector<std::string>{"close", "enter 0", "open"}));
    launcher->Open();
    Frames(2);
    EXPECT_EQ(Screen()->calls.size(), 3u) << "a second open while busy does nothing";

    game::ItemRowRecord tonic;
    tonic.masterId = 1;
    Screen()->SetCurrentEntry(tonic);
    // Filled with 99 so that a variable the close fails to write stands out, above all number 6,
    // whose expected value is 0.
    for (const std::int32_t index : {4, 5, 6})
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, index, 99);
    game::StateFacadeA::Instance().Finish();
    EXPECT_FALSE(game::StateFacadeA::Instance().IsRunning());
    EXPECT_EQ(Result(4), 1);
    EXPECT_EQ(Result(5), 201);
    EXPECT_EQ(Result(6), 0) << "no member chosen";
    EXPECT_EQ(Screen()->calls.back(), "close");
    EXPECT_FALSE(backdrop->activeSelf()) << "hidden by the close";
    EXPECT_FALSE(launcher->hideRoot) << "and dropped by the facade";
    EXPECT_NE(launcher->panel(), nullptr) << "the screen stays for the next start";
}

// Nothing is loaded here, so the panel is null. Close must still overwrite the old 99s, or the
// script would read a choice left over from an earlier run.
TEST_F(SelectionLauncherTest, CloseWithoutAScreenWritesZeros) {
    for (const std::int32_t index : {4, 5, 6})
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, index, 99);
    launcher->Close();
    EXPECT_EQ(Result(4), 0);
    EXPECT_EQ(Result(5), 0);
    EXPECT_EQ(Result(6), 0);
}

// One way to make the load fail: a name for the test, a change applied to the launcher before
// loading, and a part of the expected error text. breakIt is a plain function pointer, so its
// lambdas can't capture anything.
struct LostCase {
    const char* what;
    void (*breakIt)(SelectionLauncher& launcher);
    const char* error;
};

class SelectionLauncherLostTest : public SelectionLauncherTest,
                                  public ::testing::WithParamInterface<LostCase> {};

TEST_P(SelectionLauncherLostTest, AScreenThatCanNeverComeEndsTheLoadWithOneErrorAndOpenAnswersAtOnce) {
    // Variant 6 is needed for the UnknownExtra case: under another variant the extras aren't
    // requested, and a wrong count would go unnoticed.
    UseVariant(6);
    GetParam().breakIt(*launcher);
    ASSERT_TRUE(Load());
    EXPECT_TRUE(launcher->HasFailed());
    EXPECT_EQ(console().Count(eng::LogType::Error, GetParam().error), 1u);
    // The 7 makes the zero below meaningful: Open itself must have written it, without waiting for
    // a screen.
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, 4, 7);
    launcher->Open();
    EXPECT_FALSE(launcher->IsBusy()) << "nothing to wait for";
    EXPECT_EQ(Result(4), 0);
    EXPECT_EQ(launcher->panel(), nullptr);
}

// Raising extraCount to 13 makes the loader ask for entry_extra_13, one past the twelve that the
// registry holds. The last argument turns each case's name into the test's suffix, so the names
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lost, SelectionLauncherLostTest,
    ::testing::Values(
        LostCase{"UnknownGroup", [](SelectionLauncher& l) { l.panelGroup = "no_such_group"; },
                 "SelectionLauncher: the popup prefab 'entry_select' of group 'no_such_group' is not in the "
                 "object registry"},
        LostCase{"UnknownExtra", [](SelectionLauncher& l) { l.extraCount = 13; },
                 "'entry_extra_13' of group 'ui_entry_extras' is not in the object registry"},
        LostCase{"NoParent", [](SelectionLauncher& l) { l.parent = nullptr; }, "has no parent to go under"}),
    [](const ::testing::TestParamInfo<LostCase>& info) { return std::string(info.param.what); });

}  // namespace

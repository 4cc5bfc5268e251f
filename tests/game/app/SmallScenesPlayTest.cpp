// The small scenes of the running game through the real start-up: the loading set's result screen (its
// state 1), scene set B's compact UI scene and the main set's hosted content (state 15), each reached the way
// its set reaches it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Canvas.h"
#include "game/app/BootTestSupport.h"
#include "game/app/MainSceneRoot.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/result/ResultScreenModeController.h"
#include "game/system/scenes/HostedContent.h"
#include "game/system/scenes/HostedContentController.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/OverlayMaterial.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerB.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/SceneSetHostB.h"
#include "game/system/scenes/SceneSetHostD.h"
#include "game/ui/managers/CompactUiSceneRoot.h"
#include "game/ui/title/TitleSceneController.h"
#include "support/EngineTest.h"
#include "support/SourceRoot.h"

namespace {

using game::ResultScreen;
using game::ResultScreenModeController;

// Matched as a substring of the console log. Two of the tests wait for it before they look up what
// the title start-up creates.
constexpr const char* kTitleUp = "Title: the loading set is told 'Title' is up";

class SmallScenesPlayTest : public EngineTest {
protected:
    // Searches all the entries the console holds, so a text once logged keeps matching while its
    // entry stays there. It answers whether something has happened, not whether it happened again.
    bool LogHas(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    // rfind with position 0 tests just the first character: an Error entry reading "[General] ..."
    // is let through, while one without the leading bracket fails the test and prints its text.
    // Exceptions get no such exemption, as their count must be zero.
    void ExpectNoErrors() {
        for (const eng::LogEntry& entry : console().entries())
            EXPECT_FALSE(entry.type == eng::LogType::Error && entry.text.rfind('[', 0) != 0) << entry.text;
        EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    }
    // Gives null when the current controller is not a Set, when the set has no entry for the
    // scene, or when the entry has no root yet, so it can be polled while a set is still loading.
    // The pointer is borrowed from the entry and does not keep the root alive.
    template <class Set>
    static game::SceneRoot* RootOf(const std::string& scene) {
        const auto set = game::SceneRegistry::Instance().GetCurrentControllerAs<Set>();
        if (set == nullptr)
            return nullptr;
        const auto entry = set->FindEntry(scene);
        return entry != nullptr ? entry->root.get() : nullptr;
    }
};

TEST_F(SmallScenesPlayTest,
       TheLoadingSetsResultScreenWaitsForItsPanelsKeepsTheValuesAndClosesIntoTheRootsFlag) {
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([&] { return LogHas(kTitleUp); }, 1200));
    auto loading = game::SceneRegistry::Instance().GetCurrentControllerAs<game::SceneSetControllerE>();
    ASSERT_NE(loading, nullptr);
    auto* root = eng::FindObjectOfType<game::SceneSetHostD>();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->GetFlag());

    // The set's state 1 loads the result scene; once it is registered its root starts the screen's load.
    loading->ChangeState(1);
    // RunPreload comes after the preload has ended, and the scene's root is looked up after both.
    // The cast below turns a missing root and a root of another type alike into null.
    ASSERT_TRUE(host.RunUntil([&] { return !loading->IsPreloading(); }, 300));
    loading->RunPreload();
    auto* result = dynamic_cast<ResultScreenModeController*>(
        RootOf<game::SceneSetControllerE>(game::SceneSetControllerE::SceneNames()[1]));
    ASSERT_NE(result, nullptr);
    // The prefab has to settle before the screen is opened, since the wait for state 1 after Open
    // allows just 10 frames.
    ASSERT_TRUE(host.RunUntil([] { return ResultScreenModeController::IsScreenPrefabSettled(); }, 120));

    // Open: waiting, with the set's flag up; the reveal shows the first element and the waiting popup.
    result->Open();
    ASSERT_TRUE(host.RunUntil([&] { return result->CurrentState() == 1; }, 10));
    ResultScreen* screen = result->Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(loading->sceneFlag);
    ASSERT_TRUE(host.RunUntil([&] { return screen->CurrentPopup() == ResultScreen::Popup::Waiting; }, 60));
    EXPECT_TRUE(screen->firstElement->activeSelf());

    // A kind-2 result closes the popup, keeps its values and finishes; leaving the wait lowers the flag.
    const ResultScreen::Values values{{"coins", 40}, {"stars", 3}};
    // The screen is handed the address of a local that lives to the end of the test, so the
    // pointer stays good over the frames run next.
    screen->Report(2, &values);
    host.RunFrames(2);
    EXPECT_EQ(result->CurrentState(), 2);
    EXPECT_EQ(screen->CurrentPopup(), ResultScreen::Popup::None);
    EXPECT_EQ(result->ResultValues(), values);
    EXPECT_FALSE(loading->sceneFlag);

    // Close: state 0 hands the values to both panels, the first element hides, the root's flag is set.
    result->Close();
    // No frame runs between Close and these checks, so the state, both panels' values, the hidden
    // element and the root's flag must all be settled within the call itself.
    EXPECT_EQ(result->CurrentState(), 0);
    EXPECT_EQ(screen->PanelValues(0), values);
    EXPECT_EQ(screen->PanelValues(1), values);
    EXPECT_FALSE(screen->firstElement->activeSelf());
    EXPECT_TRUE(root->GetFlag());

    // Open again: the same screen, not rebuilt; the values start empty. A kind-2 result without values and
    // a result of an unknown kind each only finish.
    result->Open();
    ASSERT_TRUE(host.RunUntil([&] { return result->CurrentState() == 1; }, 10));
    EXPECT_EQ(result->Screen(), screen);
    // The round before left coins and stars in the result, so an empty map here shows that
    // reopening dropped them.
    EXPECT_TRUE(result->ResultValues().empty());
    screen->Report(2, nullptr);
    host.RunFrames(2);
    EXPECT_EQ(result->CurrentState(), 2);
    EXPECT_TRUE(result->ResultValues().empty());
    result->Close();
    result->Open();
    ASSERT_TRUE(host.RunUntil([&] { return result->CurrentState() == 1; }, 10));
    // Real values go along with the unknown kind on purpose: the empty result below then comes
    // from the kind, not from a missing map as in the kind-2 report before it.
    screen->Report(7, &values);
    host.RunFrames(2);
    EXPECT_EQ(result->CurrentState(), 2);
    EXPECT_TRUE(result->ResultValues().empty()) << "only kind 2 keeps values";
    EXPECT_TRUE(LogHas("Result screen: result of kind 7"));

    // Kind 3 shows the error popup and finishes.
    result->Close();
    result->Open();
    ASSERT_TRUE(host.RunUntil([&] { return result->CurrentState() == 1; }, 10));
    screen->Report(3, nullptr);
    host.RunFrames(2);
    EXPECT_EQ(result->CurrentState(), 2);
    EXPECT_EQ(screen->CurrentPopup(), ResultScreen::Popup::Error);
    ExpectNoErrors();
}

TEST_F(SmallScenesPlayTest, SetBsCompactUiSceneWarmsTheMessageWindowUpAndMarksItsSceneReady) {
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([&] { return LogHas(kTitleUp); }, 1200));
    // The title's controller is used straight from the lookup, so the wait for the title has to
    // come first.
    eng::FindObjectOfType<game::TitleSceneController>()->LeaveB();
    ASSERT_TRUE(host.RunUntil(
        [] {
            // The lookup gives null while another kind of set is current, so the wait carries on
            // through the change from the loading set until set B is there and in state 1.
            const auto set =
                game::SceneRegistry::Instance().GetCurrentControllerAs<game::SceneSetControllerB>();
            return set != nullptr && set->CurrentState() == 1;
        },
        300));
    const std::string scene = game::SceneSetControllerB::Data().sceneNames[8];
    auto* compact = dynamic_cast<game::CompactUiSceneRoot*>(RootOf<game::SceneSetControllerB>(scene));
    ASSERT_NE(compact, nullptr);
    auto* host_b = eng::FindObjectOfType<game::SceneSetHostB>();
    ASSERT_NE(host_b, nullptr);
    EXPECT_TRUE(host_b->IsSceneReady(scene));
    EXPECT_EQ(compact->canvas->worldCamera(), game::SceneRootHooks::UiCamera());
    EXPECT_EQ(compact->secondCanvas->worldCamera(), game::SceneRootHooks::UiCamera());
    EXPECT_TRUE(game::CompactUiSceneRoot::ClearStartedFlag()) << "the event manager keeps the flag";
    ExpectNoErrors();
}

// A variant's content: the second part carries it and tells what it was asked.
class FakeContent : public eng::MonoBehaviour, public game::HostedContent {
public:
    // Keeps both arguments for the test: the first part shows that the two were connected, and the
    // callback lets the test end the content at a moment of its own choosing.
    void Setup(eng::Component* firstPart, std::function<void()> finished) override {
        setupPart = firstPart;
        finish = std::move(finished);
    }
    // Open and Close write to one list, so comparing it whole checks their order and also that
    // neither was called twice.
    void Open() override { calls.push_back("open"); }
    void Close() override { calls.push_back("close"); }
    void Update() override { ++updates; }

    eng::Component* setupPart = nullptr;
    std::function<void()> finish;
    std::vector<std::string> calls;
    int updates = 0;
};
// Has no behaviour of its own. Its type alone lets a dynamic_cast tell the first part from another
// component.
class FakeFirstPart : public eng::MonoBehaviour {};

class FakeDescription : public game::HostedContentDescription {
public:
    std::string GetReference(bool first) const override { return first ? "first" : "second"; }
    std::string GetName(bool first) const override { return first ? "part_a" : "part_b"; }
    void Release() override { ++releases; }
    int releases = 0;
};

class FakeLoader : public game::HostedContentLoader {
public:
    // The strings and the callback are taken by value because the coroutine uses them after it has
    // been suspended. References could by then point at arguments that are gone. The parent is a
    // plain pointer and has to outlive the wait.
    eng::Routine Load(std::string reference, std::string name, eng::Transform* parent,
                      std::function<void(eng::GameObject*)> loaded) override {
        asked.push_back(reference + "/" + name);
        // Suspends once before the part exists, so the caller has to wait for the callback and
        // cannot count on a part from the first step.
        co_yield nullptr;
        eng::GameObject* part = eng::GameObject::Create(name);
        part->transform()->SetParent(parent, false);
        // The reference decides which component the part gets; the name just labels the object.
        // "first" makes the plain part, and anything else makes the one carrying the content.
        if (reference == "first")
            part->AddComponent<FakeFirstPart>();
        else
            part->AddComponent<FakeContent>();
        // Called last, when the part already has its parent and its component, so the receiver can
        // look the component up at once.
        loaded(part);
    }
    std::vector<std::string> asked;
};

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadSmallScenesScript(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(SmallScenesPlayTest, TheMainSetsStateFifteenShowsTheVariantsContentAndItsFinishReturnsToTheField) {
    auto loader = std::make_shared<FakeLoader>();
    auto description = std::make_shared<FakeDescription>();
    // Installed before the boot so that the services are in place when the scene loads. The test
    // keeps its own shared pointers and can still read what the loader was asked.
    game::HostedContentServices::Current() = {loader, description};
    const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input";
    eng::InputScript::Current().Merge(
        eng::InputScript::Parse(ReadSmallScenesScript(input / "title_new_game.txt")));
    boot_test::Boot(host);
    // Gives -1 while the root is missing or not ready, so a wait for state 3 simply goes on during
    // start-up.
    const auto mainState = [] {
        auto* root = eng::FindObjectOfType<game::MainSceneRoot>();
        return root != nullptr && root->ready ? root->GetMainSceneStateTyped() : -1;
    };
    // The log entry stays once written, so the state is asked as well: the map has been entered
    // and the main set is in the field's state now.
    ASSERT_TRUE(host.RunUntil([&] { return LogHas("Field: entered map 1 ") && mainState() == 3; }, 1500));

    // State 15's scene loads with the main set's last list: both parts loaded and connected, then ready.
    game::HostedContentController* hosted = nullptr;
    // The predicate assigns the captured pointer on each try, so after a successful wait it holds
    // the controller that was found ready.
    ASSERT_TRUE(host.RunUntil(
        [&] {
            hosted = dynamic_cast<game::HostedContentController*>(
                RootOf<game::MainSceneSetController>(game::MainSceneSetController::Data().sceneNames[7]));
            return hosted != nullptr && hosted->IsReady();
        },
        600));
    // Comparing the whole list checks that the first part is asked for before the second, and that
    // each is asked for once.
    EXPECT_EQ(loader->asked, (std::vector<std::string>{"first/part_a", "second/part_b"}));
    auto* content = dynamic_cast<FakeContent*>(hosted->Content());
    ASSERT_NE(content, nullptr);
    EXPECT_NE(dynamic_cast<FakeFirstPart*>(content->setupPart), nullptr);
    EXPECT_EQ(hosted->canvas->gameObject()->layer(), game::HostedContentController::kUiLayer);
    EXPECT_FALSE(hosted->screenObject->activeSelf());

    // Another state's notices change nothing.
    for (int state : {3, 14, 16}) {
        hosted->OnStateEnter(state);
        hosted->OnStateUpdate(state);
        hosted->OnStateExit(state);
    }
    EXPECT_TRUE(content->calls.empty());
    EXPECT_EQ(content->updates, 0);
    EXPECT_FALSE(hosted->screenObject->activeSelf());

    auto* root = eng::FindObjectOfType<game::MainSceneRoot>();
    root->ChangeMainSceneState(15);
    host.RunFrames(3);
    EXPECT_EQ(content->calls, (std::vector<std::string>{"open"}));
    // How many of the three frames go into the state change is left open, so the check asks for at
    // least one update, not an exact count.
    EXPECT_GT(content->updates, 0);
    EXPECT_TRUE(hosted->screenObject->activeSelf());
    EXPECT_EQ(game::OverlayMaterial::GetColor().a, 1.0f);

    // Finishing returns the main set to the field's state.
    content->finish();
    // The test calls the finish callback in the content's place. The state is then polled, so the
    // change may take some frames.
    ASSERT_TRUE(host.RunUntil([&] { return mainState() == 3; }, 60));
    EXPECT_EQ(content->calls, (std::vector<std::string>{"open", "close"}));
    EXPECT_FALSE(hosted->screenObject->activeSelf());
    EXPECT_EQ(game::OverlayMaterial::GetColor().a, 0.0f);
    ExpectNoErrors();
}

TEST_F(SmallScenesPlayTest, WithoutContentServicesStateFifteenShowsAnEmptyScreenAndLeavesItAgain) {
    // The sample's variant: no content services.
    const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input";
    eng::InputScript::Current().Merge(
        eng::InputScript::Parse(ReadSmallScenesScript(input / "title_new_game.txt")));
    boot_test::Boot(host);
    const auto mainState = [] {
        auto* root = eng::FindObjectOfType<game::MainSceneRoot>();
        return root != nullptr && root->ready ? root->GetMainSceneStateTyped() : -1;
    };
    ASSERT_TRUE(host.RunUntil([&] { return LogHas("Field: entered map 1 ") && mainState() == 3; }, 1500));
    game::HostedContentController* hosted = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            hosted = dynamic_cast<game::HostedContentController*>(
                RootOf<game::MainSceneSetController>(game::MainSceneSetController::Data().sceneNames[7]));
            return hosted != nullptr && hosted->IsReady();
        },
        600));
    // The controller reports ready with no content at all, so readiness must not be taken to mean
    // that Content() can be used.
    EXPECT_EQ(hosted->Content(), nullptr);

    auto* root = eng::FindObjectOfType<game::MainSceneRoot>();
    root->ChangeMainSceneState(15);
    host.RunFrames(3);
    EXPECT_TRUE(hosted->screenObject->activeSelf());
    EXPECT_EQ(game::OverlayMaterial::GetColor().a, 1.0f);
    // With no content there is no finish callback to bring the field back, so the test asks for
    // state 3 itself. The screen must hide and the overlay's alpha return from 1 to 0 just as it
    // does with content.
    root->ChangeMainSceneState(3);
    host.RunFrames(3);
    EXPECT_EQ(mainState(), 3);
    EXPECT_FALSE(hosted->screenObject->activeSelf());
    EXPECT_EQ(game::OverlayMaterial::GetColor().a, 0.0f);
    ExpectNoErrors();
}

}  // namespace

/*
 * Runs the save list screen against a fake cloud store and real popups, frame by frame. The tests
 * follow three paths: the cloud check, which ends in a notice or in taking a download over; the
 * result of a slot action, which shows a view made from a prefab; and leaving, with a sound or
 * under a fade. The fixture sets up the services these paths reach through singletons, and the
 * result view's prefab is registered just by the test that needs it. Callbacks and popups that
 * outlive the screen are checked by destroying it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/native/store/FakeStore.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/save/SaveListScreen.h"
#include "game/menu/save/SaveResultView.h"
#include "game/state/save/CloudSaveSync.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/AssetNameListTableA.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/FixedText.h"
#include "game/system/platform/PlatformService.h"
#include "game/ui/managers/SelectionLauncher.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/LabeledButton.h"

namespace {

using game::save::SaveListScreen;
using game::save::SaveResultView;

// Keeps the sound ids in the order they were asked for, so tests can compare the whole sequence,
// including an empty one.
class RecordingScreen : public SaveListScreen {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The save list screen over the sample's messages and popups, the cloud copy on the fake store, a fader and
// the selection launcher whose held screen leaving closes.
class SaveListScreenTest : public save_flow_test::SaveFlowFixture {
protected:
    // The base fixture comes first, since the rest builds on its setup. The store is made
    // available before the platform service boots and the cloud sync starts, so both start up with
    // a store that answers.
    void SetUp() override {
        SaveFlowFixture::SetUp();
        eng::FakeStore::Current().SetAvailable(true);
        eng::GameObject* managers = eng::GameObject::Create("CloudManagers");
        managers->AddComponent<game::PlatformService>()->Boot();
        managers->AddComponent<game::CloudSaveSync>()->Init();
        eng::GameObject* overlay = eng::GameObject::CreateUI("Fader");
        fader = overlay->AddComponent<game::UiFader>();
        // The graphic has to be in place before Init, and the leaving test reads its alpha to see
        // whether a fade ran.
        fader->graphic = overlay->AddComponent<eng::Image>();
        fader->Init();
        launcher = eng::GameObject::CreateUI("Launcher")->AddComponent<game::SelectionLauncher>();
        launcher->hideRoot = eng::GameObject::CreateUI("HeldScreen");
        screen = eng::GameObject::CreateUI("SaveList")->AddComponent<RecordingScreen>();
        screen->viewParent = eng::GameObject::CreateUI("ViewParent");
    }

    // The slot screens' asset list gets its result view prefab: a view with two parts, captions and content.
    void RegisterResultView() {
        // SetStore replaces the registry's whole store, so a new one is built with the other
        // groups copied in. With the test's group alone, lookups in the others would find nothing.
        auto store = std::make_unique<game::RegistryStore>();
        const game::ObjectRegistry& registry = game::ObjectRegistry::Instance();
        for (const std::string& group : registry.GetGroupNames()) {
            // The slot screens' group is the test's own.
            if (group == game::AssetNameListTableA::kGroup)
                continue;
            game::RegistryGroup& copy = store->AddGroup(group);
            for (const auto& [name, address] : registry.GetGroup(group)->entries())
                copy.Add(name, address);
        }
        const std::string address = "test/slot/SlotDetail";
        store->AddGroup(game::AssetNameListTableA::kGroup).Add(SaveListScreen::kResultViewName, address);
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        // The catalog calls this builder to fill a root object, so no asset file is needed. It
        // captures nothing and can therefore run after this method has returned.
        eng::PrefabCatalog::Register(address, [](eng::GameObject* root) {
            auto* view = root->AddComponent<SaveResultView>();
            for (const char* name : {"PartA", "PartB", "Content"}) {
                eng::GameObject* part = eng::GameObject::CreateUI(name);
                part->transform()->SetParent(root->transform(), false);
                // The parts start hidden, and so does the root below; the active checks in the
                // test then prove that showing the view switched them on.
                part->SetActive(false);
                if (std::string(name) == "Content")
                    view->content = part;
                else
                    view->parts.emplace_back(part);
            }
            view->firstCaption = root->AddComponent<eng::Text>();
            // Needs the content object, which the loop above has assigned by now.
            view->secondCaption = view->content->AddComponent<eng::Text>();
            root->SetActive(false);
        });
        game::AssetLoader* loader = game::AssetLoader::Instance().get();
        // Starts the load without waiting for it. The loop of frames below lets it finish, so the
        // prefab is there when the screen asks for it.
        loader->TryLoadByName<eng::GameObject>(game::AssetNameListTableA::kGroup,
                                               SaveListScreen::kResultViewName, false);
        ASSERT_TRUE(host.RunUntil(
            [&] {
                return loader->IsLoadedByName(game::AssetNameListTableA::kGroup,
                                              SaveListScreen::kResultViewName);
            },
            10));
    }
    // Frames until the routine ends; how many it took.
    int FramesUntilDone(const eng::Coroutine& routine, int bound = 200) {
        // Stops at the bound, so a routine that never ends fails a check instead of hanging the
        // run.
        int frames = 0;
        while (!routine.IsFinished() && frames < bound) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    // Plain pointers to components that live on engine objects. After a test destroys the screen's
    // object, the screen pointer must not be used.
    game::UiFader* fader = nullptr;
    game::SelectionLauncher* launcher = nullptr;
    RecordingScreen* screen = nullptr;
};

// With no finished download, the check waits and then opens the notice.
TEST_F(SaveListScreenTest, TheCloudCheckWaitsASecondThenShowsTheNoticeWhenNothingIsPending) {
    int closed = 0;
    screen->closeAction = [&closed] { ++closed; };
    eng::Coroutine check = screen->StartCoroutine(screen->CloudCheckRoutine());
    // Thirty frames make half a second at 60 frames a second, which is before the one-second wait
    // is over.
    Frames(30);
    EXPECT_EQ(OpenPopup(), nullptr) << "half a second in";
    FramesUntilDone(check);
    ASSERT_TRUE(check.IsFinished());
    EXPECT_GE(console().Count(eng::LogType::Log, "no cloud data to take over"), 1u);

    game::ButtonPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, screen->notice().popup());
    using game::FixedText;
    using game::MessageKeys;
    // Title and body are joined by a line break into the caption, which leaves the message itself
    // empty.
    EXPECT_EQ(*popup->GetCaption(), FixedText::Get(MessageKeys::CloudNoticeTitle) + "\n" +
                                        FixedText::Get(MessageKeys::CloudNoticeBody));
    EXPECT_FALSE(popup->message->gameObject()->activeSelf()) << "the empty message hides its view";
    EXPECT_FALSE(popup->GetSecondButton()->gameObject()->activeSelf());
    EXPECT_EQ(popup->GetFirstButton()->label->text(), FixedText::Get(MessageKeys::Back));
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{});

    // The notice outlives a screen that goes meanwhile: its button still closes it.
    eng::Object::DestroyImmediate(screen->gameObject());
    popup->GetFirstButton()->button->Click();
    // The button still closes the popup, but the close action belonged to the destroyed screen and
    // does not run, so the count stays 0.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(OpenPopup(), nullptr);
}

// The counterpart with the screen still alive: one click runs the close action once, and the
// screen lets go of its popup.
TEST_F(SaveListScreenTest, TheNoticesButtonClosesItAndRunsTheScreensCloseAction) {
    int closed = 0;
    screen->closeAction = [&closed] { ++closed; };
    eng::Coroutine check = screen->StartCoroutine(screen->CloudCheckRoutine());
    FramesUntilDone(check);
    game::ButtonPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->GetFirstButton()->button->Click();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen->notice().popup(), nullptr);
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(SaveListScreenTest, TheCloudCheckTakesAFinishedDownloadOverInsteadOfTheNotice) {
    // A download that finished with no slot in it: the take-over refuses it (3), which keeps the local saves.
    game::CloudSaveSync::Instance()->GetState()->downloadMarker = std::make_shared<std::string>("done");
    // Empty until the callback comes, so "not called yet" cannot be mistaken for a status.
    std::optional<std::int32_t> status;
    screen->onCloudApplied = [&status](std::int32_t s) { status = s; };
    eng::Coroutine check = screen->StartCoroutine(screen->CloudCheckRoutine());
    FramesUntilDone(check);
    // The end of the check routine does not have to be the end of the take-over, so more frames
    // run until the status arrives.
    ASSERT_TRUE(host.RunUntil([&] { return status.has_value(); }, 120));
    EXPECT_EQ(*status, game::CloudSyncContext::kFailed);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_GE(console().Count(eng::LogType::Log, "taking the downloaded cloud data over"), 1u);
}

TEST_F(SaveListScreenTest, ASuccessfulResultMakesItsViewOnceAndShowsItAFailureOnlyRefuses) {
    RegisterResultView();
    // The view must end up with this same shared object: the check further down compares pointers,
    // not the 7.
    auto data = std::make_shared<int>(7);
    screen->data = data;
    screen->value = 3;

    // ResultAction hands out a callable, which is run here at once. A failure plays sound 4 and
    // makes no view.
    screen->ResultAction(false)();
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{4});
    EXPECT_EQ(screen->resultView(), nullptr);

    // Success twice: the second round must find the first view and set it up again, giving one
    // child under the parent but a setup count of 2.
    for (int round = 0; round < 2; ++round)
        screen->ResultAction(true)();
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4, 2, 2}));
    SaveResultView* view = screen->resultView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(screen->viewParent->transform()->childCount(), 1) << "the view is made once";
    EXPECT_EQ(view->transform()->parent(), screen->viewParent->transform());
    EXPECT_EQ(view->setupCount(), 2);
    EXPECT_EQ(view->data(), data);
    EXPECT_EQ(view->parent(), screen->viewParent.get());
    EXPECT_EQ(view->value(), 3);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_TRUE(view->content->activeSelf());
    for (const auto& part : view->parts)
        EXPECT_TRUE(part->activeSelf());
    EXPECT_EQ(view->firstCaption->text(), game::FixedText::Get(game::MessageKeys::SaveResultCaptionA));
    EXPECT_EQ(view->secondCaption->text(), game::FixedText::Get(game::MessageKeys::SaveResultCaptionB));

    // A screen that is gone ignores a result it handed out.
    const auto late = screen->ResultAction(true);
    // The action was taken while the screen lived and is run after it is gone. It must notice this
    // and return without touching the screen.
    eng::Object::DestroyImmediate(screen->gameObject());
    late();
}

// The prefab is not registered here. The success sound 2 still plays, and the missing view is
// reported once, as group and name.
TEST_F(SaveListScreenTest, AResultViewWhosePrefabIsMissingIsNamedAndNothingShows) {
    screen->ShowResult(true);
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{2});
    EXPECT_EQ(screen->resultView(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "the result view slot_screen/SlotDetail is not loaded"),
              1u);
}

TEST_F(SaveListScreenTest, LeavingClosesTheHeldScreenWithTheBackSoundOrAtOnceUnderAFade) {
    struct Case {
        bool fade;
        std::vector<std::int32_t> sounds;
    };
    // The sound belongs to the way out without a fade: 902 there, none under the fade.
    for (const Case& c : {Case{false, {902}}, Case{true, {}}}) {
        // Each round needs a new held screen, because leaving hides it and clears the launcher's
        // reference.
        eng::GameObject* held = eng::GameObject::CreateUI("Held");
        launcher->hideRoot = held;
        screen->played.clear();
        // A cross-fade of zero duration sets the alpha to 1 at once. From there, 0 shows that the
        // fade ran and 1 that the fader was left alone.
        fader->graphic->CrossFadeAlpha(1.0f, 0.0f, false);
        if (c.fade)
            screen->LeaveWithFade();
        else
            screen->LeaveWithSound();
        EXPECT_EQ(screen->played, c.sounds) << c.fade;
        EXPECT_FALSE(held->activeSelf()) << c.fade;
        EXPECT_FALSE(launcher->hideRoot) << c.fade;
        // The fade crosses to clear at once; leaving with the sound leaves the fader alone.
        EXPECT_EQ(fader->graphic->canvasRenderer()->GetAlpha(), c.fade ? 0.0f : 1.0f) << c.fade;
    }
}

}  // namespace

/*
 * Runs whole cut-scenes through the host, from LoadObject and Play over the stage changes to the
 * end, with small prefabs of one timeline each. The fixture swaps the object registry for one in
 * which the stage and screen names lead to these prefabs, and g_lengths sets how long each
 * timeline lasts. The tests then step frames until the host's state changes, and check the
 * cameras, the released stages and the difference between a sequence that finished and one that
 * merely stopped being busy.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/anim/PlayableDirector.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/event/visual/CutsceneHost.h"
#include "game/event/visual/CutsceneStages.h"
#include "game/field/actors/CameraManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/ui/message/ChoiceWindowFixture.h"

namespace {

using game::CutsceneHost;

// Timeline lengths of the stages by id, read when a stage prefab is built.
std::map<int, double> g_lengths;

// The camera's depth of 5 and its z of -10 differ from the values the host gives it, so the tests
// can tell that the host has set them, while x stays at 3. An id without an entry in g_lengths
// makes at() throw.
void BuildTimelineStage(eng::GameObject* root, int id) {
    auto* director = root->AddComponent<eng::PlayableDirector>();
    director->duration = g_lengths.at(id);
    eng::GameObject* camera = eng::GameObject::Create("StageCamera");
    camera->transform()->SetParent(root->transform(), false);
    camera->transform()->set_localPosition({3.0f, 4.0f, -10.0f});
    camera->AddComponent<eng::Camera>()->depth = 5.0f;
    eng::GameObject* cue = eng::GameObject::Create(CutsceneHost::kCueChildName);
    cue->transform()->SetParent(root->transform(), false);
    cue->SetActive(false);
}

// The host with the stages of sequences 101 and 301 as one-timeline prefabs, and the scene cameras 0 and 12.
class CutsceneTimelineTest : public ChoiceWindowFixture {
protected:
    CutsceneTimelineTest() {
        SetUpWindows();
        EXPECT_TRUE(ViewsMade());
        auto* uiCamera = eng::GameObject::Create("UiCamera")->AddComponent<eng::Camera>();
        game::SceneRootHooks::Current().camera = [uiCamera](std::int32_t entry) {
            return entry == game::SceneRootHooks::kUiCameraEntry ? uiCamera : nullptr;
        };
        cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        // Thirteen cameras, so that the list reaches index 12.
        for (int i = 0; i < 13; ++i)
            cameras->cameras.emplace_back(eng::GameObject::Create("Camera")->AddComponent<eng::Camera>());
        // SetStore replaces the whole store, so the groups that other code looks up are copied
        // into the new one first. The old store has to stay in place until the loop is done, as
        // the loop reads from it.
        auto store = std::make_unique<game::RegistryStore>();
        for (const std::string& group : game::ObjectRegistry::Instance().GetGroupNames()) {
            if (group.starts_with("cutscene_"))
                continue;  // the sample's stages give way to the ones made here
            game::RegistryGroup& copy = store->AddGroup(group);
            for (const auto& [name, address] : game::ObjectRegistry::Instance().GetGroup(group)->entries())
                copy.Add(name, address);
        }
        game::RegistryGroup& first = store->AddGroup("cutscene_1");
        game::RegistryGroup& second = store->AddGroup("cutscene_2");
        game::RegistryGroup& third = store->AddGroup("cutscene_3");
        second.Add(CutsceneHost::kScreenName, "cutscene/screen");
        eng::PrefabCatalog::Register("cutscene/screen", cutscene_test::BuildScreen);
        // Ids below 300 go to cutscene_1 and the others to cutscene_3, so 102 is found in the
        // first group and 302 in the third. The builder captures its id by value, because it runs
        // when a stage is made, after this loop has ended.
        for (const int id : {101, 102, 103, 301, 302}) {
            const std::string address = "cutscene/stage_" + std::to_string(id);
            (id < 300 ? first : third).Add("stage_" + std::to_string(id), address);
            eng::PrefabCatalog::Register(address,
                                         [id](eng::GameObject* root) { BuildTimelineStage(root, id); });
        }
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        if (!game::AssetLoader::HasInstance())
            eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        // Set afresh for each test, since one test changes an entry. Stage 302 gets 60 s so that
        // the cut at 50 s comes before its timeline's own end.
        g_lengths = {{101, 1.0}, {102, 1.0}, {103, 1.0}, {301, 1.0}, {302, 60.0}};
        host_ = CutsceneHost::Create();
    }
    // The registry again, with the name at another address.
    static void Remap(const std::string& name, const std::string& address) {
        // The address is swapped in whichever group has an entry of that name, and everything else
        // is carried over. It is called before LoadObject, so that the host looks the name up at
        // its new address.
        auto store = std::make_unique<game::RegistryStore>();
        for (const std::string& group : game::ObjectRegistry::Instance().GetGroupNames()) {
            game::RegistryGroup& copy = store->AddGroup(group);
            for (const auto& [entry, at] : game::ObjectRegistry::Instance().GetGroup(group)->entries())
                copy.Add(entry, entry == name ? address : at);
        }
        game::ObjectRegistry::Instance().SetStore(std::move(store));
    }
    eng::Camera* StageCamera() { return CutsceneHost::FindStageCamera(host_->currentStage.get()); }
    bool RunUntilStage(int id, int frames = 200) {
        return RunUntil(
            [this, id] {
                // Being loaded is not enough: the object kept under the id must also be the one
                // now playing. The contains check comes first because at() throws for a missing
                // id.
                return host_->currentStage && host_->stageObjects.contains(id) &&
                       host_->stageObjects.at(id).get() == host_->currentStage.get();
            },
            frames);
    }

    game::CameraManager* cameras = nullptr;
    CutsceneHost* host_ = nullptr;
};

TEST_F(CutsceneTimelineTest, Sequence101ChainsItsThreeStagesWithPulledBackCamerasAndReleasesThePast) {
    host_->LoadObject(101);
    host_->Play(101);
    ASSERT_TRUE(RunUntilStage(101));
    eng::Camera* camera = StageCamera();
    EXPECT_EQ(camera->depth, 0.0f);
    EXPECT_EQ(camera->transform()->localPosition().x, 3.0f);
    EXPECT_EQ(camera->transform()->localPosition().z, -1500.0f);
    EXPECT_EQ(camera->farClipPlane, 2500.0f);
    EXPECT_FALSE(cameras->GetCamera00()->gameObject()->activeSelf()) << "the scene cameras are off";
    EXPECT_FALSE(cameras->GetCamera12()->gameObject()->activeSelf());
    // A separate Ref, as currentStage moves on to the next stage; this one turns false when the
    // object of stage 101 is destroyed.
    eng::Ref<eng::GameObject> first = host_->currentStage;

    // Stage 101 lasts 1 s, about 60 frames, so the 200 allowed also leave room for the change to
    // the next stage.
    ASSERT_TRUE(RunUntilStage(102));
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(host_->screen->snapshotImage->gameObject()->activeSelf()) << "faded over the frozen frame";
    EXPECT_EQ(StageCamera()->transform()->localPosition().z, -1500.0f);
    // One frame beyond the 5 after which the ended stage is released.
    Frames(6);
    EXPECT_FALSE(first) << "released 5 frames after its end";

    ASSERT_TRUE(RunUntilStage(103));
    eng::Ref<eng::GameObject> last = host_->currentStage;
    ASSERT_TRUE(RunUntil([this] { return !host_->IsBusy(); }, 200));
    EXPECT_TRUE(host_->IsFinished());
    EXPECT_FALSE(last->activeSelf());
    EXPECT_FALSE(host_->stageObjects.contains(102));
    EXPECT_TRUE(cameras->GetCamera00()->gameObject()->activeSelf()) << "the scene cameras are back";
    EXPECT_TRUE(cameras->GetCamera12()->gameObject()->activeSelf());
    EXPECT_FALSE(host_->screen->gameObject()->activeSelf());
}

TEST_F(CutsceneTimelineTest, Sequence101ANextStageThatCannotComeEndsItNotFinished) {
    // No prefab is registered at this address, so stage 101 plays but its successor cannot be
    // loaded. The sequence then stops being busy without counting as finished, which is how a
    // caller tells an early end from a full one.
    Remap("stage_102", "cutscene/nothing_here");
    host_->LoadObject(101);
    host_->Play(101);
    ASSERT_TRUE(RunUntil([this] { return !host_->IsBusy(); }, 300));
    EXPECT_FALSE(host_->IsFinished());
    EXPECT_EQ(console().Count(eng::LogType::Error, "the cut-scene ends early: stage 102 is not loaded"), 1u);
    EXPECT_FALSE(host_->screen->gameObject()->activeSelf());
}

TEST_F(CutsceneTimelineTest, Sequence301RaisesThePictureAndEndsFiftySecondsIntoItsSecondStage) {
    // The display is widened before a second host is made, as the fixture's host_ was created
    // earlier. 2940 x 1080 is beyond 21:9, so the picture is raised by the full 50.
    eng::Screen::SetDisplay(2940, 1080, {});
    CutsceneHost* wide = CutsceneHost::Create();
    wide->LoadObject(301);
    wide->Play(301);
    ASSERT_TRUE(RunUntil([wide] { return static_cast<bool>(wide->currentStage); }, 200));
    eng::RectTransform* live = wide->screen->liveImage->gameObject()->GetComponent<eng::RectTransform>();
    EXPECT_EQ(live->anchoredPosition().y, 50.0f);
    ASSERT_TRUE(RunUntil(
        [wide] {
            return wide->stageObjects.contains(302) && wide->currentStage &&
                   wide->currentStage.get() == wide->stageObjects.at(302).get();
        },
        200));
    // Jumps close to the limit instead of playing 50 s. At 1/60 s a frame, 3 frames reach about
    // 49.95 and 5 more about 50.03, so the end falls between the two checks.
    wide->director->time = 49.9;
    Frames(3);
    EXPECT_TRUE(wide->IsBusy()) << "still under 50 s";
    Frames(5);
    EXPECT_FALSE(wide->IsBusy());
    EXPECT_TRUE(wide->IsFinished());

    // A second timeline shorter than 50 s ends the scene when it stops.
    g_lengths[302] = 1.0;
    // The new length counts because the stage is built again for this load, and BuildTimelineStage
    // reads g_lengths then. The 400 frames cover two timelines of 1 s and the steps around them.
    host_->LoadObject(301);
    host_->Play(301);
    ASSERT_TRUE(RunUntil([this] { return !host_->IsBusy(); }, 400));
    EXPECT_TRUE(host_->IsFinished());
}

}  // namespace

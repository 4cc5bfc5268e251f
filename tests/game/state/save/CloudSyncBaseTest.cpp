/*
 * Checks the task queue of the cloud sync component and its listing of cloud files against a fake
 * store. Init creates the state and the runner, after which queued tasks advance one step per
 * frame; before Init an update does nothing and queueing throws. Listing is static and depends on
 * the platform running, on cloud storage being enabled and on at least one file being there, so
 * each test sets up just as much of that as it needs.
 */
#include "game/state/save/CloudSyncBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/native/store/FakeStore.h"
#include "engine/native/store/StoreApi.h"
#include "game/state/save/CloudSaveSync.h"
#include "game/system/platform/PlatformService.h"
#include "game/system/tasks/ActionTask.h"
#include "support/EngineTest.h"

namespace {

using game::CloudSaveSync;
using game::CloudSyncBase;

class CloudSyncBaseTest : public EngineTest {
protected:
    // Only attaches the components. Init and the start of the platform are left to the tests,
    // because several of them check the behaviour before either has happened.
    CloudSyncBaseTest() {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::PlatformService>();
        sync = managers->AddComponent<CloudSaveSync>();
    }
    // The fake store has to be available before StoreApi::Init, which the assertion expects to
    // succeed.
    static void StartPlatform(bool cloud) {
        eng::FakeStore& store = eng::FakeStore::Current();
        store.SetAvailable(true);
        store.SetCloudEnabled(cloud, true);
        ASSERT_TRUE(eng::StoreApi::Init());
    }
    // Writes straight into the fake's folder without going through the platform, so a file can be
    // there while the platform is not running.
    static void AddCloudFile(const std::string& name) {
        const std::filesystem::path folder = eng::FakeStore::Current().CloudFolder();
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name) << "data";
    }

    CloudSaveSync* sync = nullptr;
};

TEST_F(CloudSyncBaseTest, ATaskQueuedBeforeTheFirstUpdateStartsOnThatUpdate) {
    EXPECT_EQ(sync->GetState(), nullptr);
    Frames(1);  // nothing to step before Init
    sync->Init();
    ASSERT_NE(sync->GetState(), nullptr);
    EXPECT_TRUE(sync->GetState()->downloadedSlots.empty());
    EXPECT_EQ(sync->GetRunner()->GetMode(), game::TaskRunner::kQueued);

    int steps = 0;
    // The task reports that it is finished on its second step. Enqueue itself runs nothing, the
    // first frame brings steps to 1, and of the next three frames only one may step it again.
    sync->Enqueue(game::ActionTask::Create([&steps] { return ++steps == 2; }));
    EXPECT_EQ(steps, 0);
    Frames(1);
    EXPECT_EQ(steps, 1);
    Frames(3);
    EXPECT_EQ(steps, 2) << "a finished task is not stepped again";
    EXPECT_EQ(CloudSyncBase::CreateRequest().value, 0);
}

TEST_F(CloudSyncBaseTest, QueueingBeforeInitIsAnError) {
    EXPECT_THROW(sync->Enqueue(game::ActionTask::Create([] { return true; })),
                 eng::InvalidOperationException);
}

TEST_F(CloudSyncBaseTest, ListingAnswersWhetherCloudFilesCouldBeRead) {
    AddCloudFile("slot1");
    EXPECT_FALSE(CloudSyncBase::ListCloudFiles()) << "the platform is not running";

    StartPlatform(false);
    EXPECT_FALSE(CloudSyncBase::ListCloudFiles()) << "cloud storage is switched off";
    // The count of 0 shows that the switched-off setting is found before the storage is asked for
    // its files.
    EXPECT_EQ(eng::FakeStore::Current().CallCount("GetFileCount"), 0u);
}

TEST_F(CloudSyncBaseTest, ListingWithCloudStorageNeedsAtLeastOneFile) {
    StartPlatform(true);
    EXPECT_FALSE(CloudSyncBase::ListCloudFiles());
    AddCloudFile("slot1");
    AddCloudFile("slot2");
    EXPECT_TRUE(CloudSyncBase::ListCloudFiles());
    // Two files give two calls, one for each; the earlier listing of the empty storage added none.
    EXPECT_EQ(eng::FakeStore::Current().CallCount("GetFileNameAndSize"), 2u);
}

}  // namespace

/*
 * Runs the cloud flows end to end on a fake store and real save files. An upload packs the system
 * data and 22 slot texts into one container and names it in a generation record; a download reads
 * that container into the context, and an apply writes the downloaded slots over the local ones.
 * Apply therefore depends on an earlier successful download. The flows answer through callbacks
 * while frames are stepped, and the fixture's helpers turn each into a plain status. The container
 * and the generation record are also tested alone.
 */
#include "game/state/save/CloudSyncContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadContext.h"
#include "engine/native/store/FakeStore.h"
#include "engine/platform/SystemClock.h"
#include "game/state/save/CloudContainer.h"
#include "game/state/save/CloudGenerationInfo.h"
#include "game/state/save/CloudSaveSync.h"
#include "game/state/save/CloudSlotEntry.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/platform/PlatformService.h"
#include "game/system/storage/SaveFileCodec.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using game::CloudContainer;
using game::CloudGenerationInfo;
using game::CloudSyncContext;
using game::SaveManager;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(CloudContainerTest, SlotsOutsideOneToTwentyTwoAreIgnoredAndTheBytesRoundTrip) {
    CloudContainer container;
    // Writes outside 1 to 22 are dropped and reads there give an empty text; the list neither
    // grows nor shifts, so its size stays 22.
    container.SetSlotText(23, "x");
    container.SetSlotText(0, "x");
    container.SetSlotText(22, "last");
    container.SetSystemTexts("system", "");
    EXPECT_EQ(container.GetSlotText(0), "");
    EXPECT_EQ(container.GetSlotText(23), "");
    EXPECT_EQ(container.slotTexts.size(), 22u);

    const CloudContainer back = CloudContainer::FromBytes(CloudContainer::ToBytes(container));
    EXPECT_EQ(back.GetSlotText(22), "last");
    EXPECT_EQ(back.GetSlotText(1), "");
    EXPECT_EQ(back.systemText, "system");

    // Damaged input must throw and not yield a half-filled container: the first text is not base64
    // at all, the other two are but hold data of the wrong shape.
    for (const std::string& damaged :
         {std::string("not base64!"), std::string("eyJzbG90VGV4dHMiOlsiYSJdfQ=="),  // one slot text
          std::string("WzFd")})                                                     // "[1]"
        EXPECT_ANY_THROW(CloudContainer::FromBytes(Bytes(damaged))) << damaged;
}

TEST(CloudGenerationInfoTest, AVersionOfZeroOrLessReadsAsTheDefaults) {
    CloudGenerationInfo written;
    written.currentName = "abc";
    written.previousName = "old";
    EXPECT_EQ(CloudGenerationInfo(CloudGenerationInfo::ToBytes(written)).currentName, "abc");
    // The names abc and old are written each time, yet a version of 0 or -3 discards them along
    // with the version, and the whole record falls back to its defaults.
    for (const int version : {0, -3}) {
        written.version = version;
        const CloudGenerationInfo read(CloudGenerationInfo::ToBytes(written));
        EXPECT_EQ(read.version, 1);
        EXPECT_EQ(read.currentName, CloudGenerationInfo::kDefaultName);
        EXPECT_EQ(read.previousName, CloudGenerationInfo::kDefaultName);
        EXPECT_EQ(read.nextName, "");
    }

    CloudGenerationInfo info;
    info.nextName = "n";
    // Each name moves one place back: next becomes current and current becomes previous. With next
    // set to n, current ends as n, previous takes the default that current held, and next is reset
    // to the default name, not to an empty string.
    info.Shift();
    EXPECT_EQ(info.previousName, CloudGenerationInfo::kDefaultName);
    EXPECT_EQ(info.currentName, "n");
    EXPECT_EQ(info.nextName, CloudGenerationInfo::kDefaultName);
    // The token is the SHA-1 digest in lower-case hex, 40 characters long, which is the length the
    // upload test expects of a current name.
    EXPECT_EQ(CloudGenerationInfo::Token("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

class CloudSyncContextTest : public EngineTest {
protected:
    // The order matters: the clock is fixed before anything reads it, the store is available
    // before the platform boots, and Init creates the state that Context() dereferences. LoadAll
    // comes last, so that memory starts out as the files have it.
    void SetUp() override {
        At(10, 0);
        eng::FakeStore::Current().SetAvailable(true);
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::PlatformService>()->Boot();
        managers->AddComponent<game::CloudSaveSync>()->Init();
        game::UserDataManager::Instance().Clear();
        Run(Saves().LoadAll());
    }
    // Saves made at the same fixed time can be identical. Tests move the hour from 10 to 11 so
    // that a later save differs from the uploaded one.
    static void At(int hour, int second) {
        eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2024, 3, 5, hour, 7, second));
    }
    // Steps the routine by hand, without frames. Work posted to the main thread is drained after
    // each step, since a routine waiting for such work could not go on otherwise; the limit of
    // 10000 steps turns a hang into a failure.
    static void Run(eng::Routine routine) {
        for (int steps = 0; routine.MoveNext(); ++steps) {
            eng::MainThreadContext::Current().Drain();
            ASSERT_LT(steps, 10000) << "the routine does not end";
        }
    }
    static SaveManager& Saves() { return SaveManager::Instance(); }
    static CloudSyncContext& Context() { return *game::CloudSaveSync::Instance()->GetState(); }
    static void Save(int slot) {
        ASSERT_EQ(Saves().SaveToSlot(
                      slot, [](bool) {}, false),
                  1);
    }
    // Steps frames until the flow has called back; its status.
    int Await(std::optional<int>& status) {
        // Gives up after 600 frames and then returns -1, so a flow that never calls back ends the
        // wait.
        for (int frame = 0; !status && frame < 600; ++frame)
            Frames(1);
        return status.value_or(-1);
    }
    int Upload() {
        std::optional<int> status;
        CloudSyncContext::StartUpload(&Context(), [&status](int s) { status = s; });
        return Await(status);
    }
    int Download() {
        std::optional<int> status;
        Context().StartDownload([&status](int s, const auto&) { status = s; });
        return Await(status);
    }
    int Apply() {
        std::optional<int> status;
        CloudSyncContext::StartApply(&Context(), [&status](int s) { status = s; });
        return Await(status);
    }
    // A folder that does not exist counts as holding no files, as before a first upload. The names
    // are sorted because directory iteration has no fixed order.
    static std::vector<std::string> CloudFiles() {
        std::vector<std::string> names;
        const fs::path folder = eng::FakeStore::Current().CloudFolder();
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::uint8_t> CloudFile(const std::string& name) {
        std::ifstream in(eng::FakeStore::Current().CloudFolder() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static CloudGenerationInfo Info() {
        return CloudGenerationInfo(CloudFile(CloudSyncContext::kInfoFileName));
    }
    // Follows the same trail as a reader of the copy: the generation record gives the current
    // name, the name gives the file names, and the first of these holds the container.
    static CloudContainer CurrentContainer() {
        return CloudContainer::FromBytes(
            CloudFile(CloudSyncContext::GetFileNames(Info().currentName).front()));
    }
    // Slot files are stored under a hash of prefix, slot number and suffix, so a test that wants
    // to damage one slot's file has to build its path this way.
    static fs::path SlotPath(int slot) {
        return SaveManager::GetSaveDirectory() +
               game::SaveFileCodec::HashName(std::string(SaveManager::kSlotFilePrefix) +
                                             std::to_string(slot) + SaveManager::kFileSuffix);
    }
    // Slots count from 1 and the list from 0. The result refers to the manager's own record, so
    // tests keep the JSON text when they need the state from before a change.
    static const game::SaveSlotRecord& Slot(int slot) { return Saves().GetSlots()[slot - 1]; }
};

TEST_F(CloudSyncContextTest, AnUploadWithoutSavesWritesTwentyTwoEmptyTextsAndCleansUp) {
    ASSERT_EQ(Upload(), CloudSyncContext::kSucceeded);
    const CloudGenerationInfo info = Info();
    EXPECT_EQ(info.currentName.size(), 40u);
    // There was no earlier generation, so the first upload has only the default name to put here.
    EXPECT_EQ(info.previousName, CloudGenerationInfo::kDefaultName);
    const CloudContainer container = CurrentContainer();
    for (int slot = 1; slot <= 22; ++slot)
        EXPECT_EQ(container.GetSlotText(slot), "") << slot;
    EXPECT_FALSE(container.systemText.empty()) << "the system data always travels";
    EXPECT_EQ(CloudFiles().size(), 2u) << "the generation record and one container";

    // A second upload in the same second must not delete the container it has just written.
    Save(3);
    ASSERT_EQ(Upload(), CloudSyncContext::kSucceeded);
    // The clock has not moved between the uploads, so the new name cannot depend on the second
    // alone.
    EXPECT_NE(Info().currentName, info.currentName);
    EXPECT_EQ(CloudFiles().size(), 2u) << "the previous generation is deleted";
    const auto record = SaveManager::DecodeRecord(Bytes(CurrentContainer().GetSlotText(3)));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ToJson(), Slot(3).ToJson());
}

TEST_F(CloudSyncContextTest, ApplyingDeletesSlotsEmptyInTheCopyAndOverwritesTheOthers) {
    Save(6);
    // Taken before slot 6 is saved again, as the text that applying has to bring back.
    const std::string cloudSix = Slot(6).ToJson();
    ASSERT_EQ(Upload(), CloudSyncContext::kSucceeded);
    At(11, 0);
    Save(5);
    Save(6);
    // Without a difference here, an apply that wrote nothing would pass the comparison below.
    ASSERT_NE(Slot(6).ToJson(), cloudSix);

    ASSERT_EQ(Download(), CloudSyncContext::kSucceeded);
    // Empty slots are entries too. Applying needs them in order to delete slot 5, which was saved
    // only after the upload.
    EXPECT_EQ(Context().downloadedSlots.size(), 22u);
    ASSERT_EQ(Apply(), CloudSyncContext::kSucceeded);
    EXPECT_FALSE(Slot(5).isValid) << "empty in the copy: the local slot goes";
    EXPECT_EQ(Slot(6).ToJson(), cloudSix);
    // Reading everything again from disk shows that the apply changed the files and not just the
    // records in memory.
    Run(Saves().LoadAll());
    EXPECT_FALSE(Slot(5).isValid);
    EXPECT_EQ(Slot(6).ToJson(), cloudSix) << "the files agree with memory";
}

TEST_F(CloudSyncContextTest, AFailedSlotWriteReportsFailureWithMemoryReadBackFromTheFiles) {
    Save(1);
    Save(9);
    ASSERT_EQ(Upload(), CloudSyncContext::kSucceeded);
    At(11, 0);
    Save(1);
    const std::string localOne = Slot(1).ToJson();
    ASSERT_EQ(Download(), CloudSyncContext::kSucceeded);
    // Slot 9's file cannot be written: slot 1 (before it in the copy's order) is already overwritten.
    fs::remove(SlotPath(9));
    // A directory with something in it now stands where slot 9's file belongs. It can neither be
    // opened for writing nor be removed by a plain delete.
    fs::create_directories(SlotPath(9) / "blocker");
    ASSERT_EQ(Apply(), CloudSyncContext::kFailed);
    // Slot 1 was saved again at 11 o'clock and now differs from that save, so the copy's version
    // from 10 o'clock has replaced it.
    EXPECT_NE(Slot(1).ToJson(), localOne) << "slots written before the failure stay written";
    EXPECT_FALSE(Slot(9).isValid) << "memory shows what the files hold";
}

TEST_F(CloudSyncContextTest, ApplyIsRefusedBeforeADownloadAndForACopyWithoutSaves) {
    Save(4);
    // Nothing has been downloaded yet, so there is nothing to apply, although a local save exists.
    EXPECT_EQ(Apply(), CloudSyncContext::kFailed);
    ASSERT_EQ(Upload(), CloudSyncContext::kSucceeded) << "slot 4 travels";
    Saves().DeleteSlot(4);
    Run(Saves().LoadAll());
    ASSERT_EQ(Upload(), CloudSyncContext::kSucceeded) << "now a copy without saves";
    Save(7);
    ASSERT_EQ(Download(), CloudSyncContext::kSucceeded);
    // All 22 texts of this copy are empty, and following the usual rule would delete every local
    // slot. The download succeeds, but the apply is refused and slot 7 survives.
    EXPECT_EQ(Apply(), CloudSyncContext::kFailed);
    EXPECT_TRUE(Slot(7).isValid) << "nothing local is deleted";
}

TEST_F(CloudSyncContextTest, ADamagedContainerEndsTheDownloadWithFailure) {
    Save(2);
    ASSERT_EQ(Upload(), CloudSyncContext::kSucceeded);
    // Only the container is overwritten. The generation record stays readable, so the download
    // gets as far as the container and fails there.
    const std::string name = CloudSyncContext::GetFileNames(Info().currentName).front();
    std::ofstream(eng::FakeStore::Current().CloudFolder() / name, std::ios::trunc) << "garbage";
    EXPECT_EQ(Download(), CloudSyncContext::kFailed);
    // A failed download leaves neither slots nor marker behind, so the apply that follows is
    // refused just as if nothing had been downloaded.
    EXPECT_TRUE(Context().downloadedSlots.empty());
    EXPECT_FALSE(Context().downloadMarker);
    EXPECT_EQ(Apply(), CloudSyncContext::kFailed);
    EXPECT_TRUE(Slot(2).isValid);
}

TEST_F(CloudSyncContextTest, AFailedPlatformCallEndsEveryFlowWithFailure) {
    eng::FakeStore::Current().SetCloudCallsFail(true);
    EXPECT_EQ(Upload(), CloudSyncContext::kFailed);
    // The failed upload leaves no file behind, neither a container nor a generation record.
    EXPECT_TRUE(CloudFiles().empty());
    // A copy in the storage is read through the platform, whose failing call fails the download.
    eng::FakeStore::Current().SetCloudCallsFail(false);
    Save(2);
    ASSERT_EQ(Upload(), CloudSyncContext::kSucceeded);
    eng::FakeStore::Current().SetCloudCallsFail(true);
    EXPECT_EQ(Download(), CloudSyncContext::kFailed);
    EXPECT_FALSE(Context().downloadMarker);
}

TEST_F(CloudSyncContextTest, AStorageWithoutACopyYetDownloadsAsTwentyTwoEmptySlots) {
    ASSERT_TRUE(CloudFiles().empty());
    // A missing copy is not an error, unlike a damaged one or a failing call: the download
    // succeeds and still delivers one entry per slot, each with an invalid record.
    EXPECT_EQ(Download(), CloudSyncContext::kSucceeded);
    EXPECT_EQ(Context().downloadedSlots.size(), 22u);
    for (const auto& [name, slot] : Context().downloadedSlots)
        EXPECT_FALSE(slot->record.isValid) << name;
}

}  // namespace

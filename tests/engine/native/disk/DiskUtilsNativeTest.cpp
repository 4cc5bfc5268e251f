/*
 * Queries disk space for a temporary folder and for paths that do not exist, then exercises the
 * switches that replace or fail those answers. The override, the failure switch and the last
 * queried path are static state shared by all callers. The static reset clears them, so each test
 * that sets one can check the return to normal behaviour.
 */
#include "engine/native/disk/DiskUtilsNative.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using eng::DiskUtilsNative;

class DiskUtilsNativeTest : public EngineTest {
protected:
    // Declared before dir_ because members are initialised in declaration order and dir_ is read
    // from this folder.
    testing_support::TempFolder temp_{"kestrel-disk"};
    fs::path dir_ = temp_.Path();
};

TEST_F(DiskUtilsNativeTest, AnswersConsistentFiguresOfTheRealVolume) {
    const std::string path = dir_.string();
    const std::int32_t total = DiskUtilsNative::GetTotalDiskSpace(path);
    const std::int32_t available = DiskUtilsNative::GetAvailableDiskSpace(path);
    const std::int32_t busy = DiskUtilsNative::GetBusyDiskSpace(path);
    // The checks are bounds rather than exact sums, since other processes can change the free
    // space between the three calls.
    EXPECT_GT(total, 0);
    EXPECT_GE(available, 0);
    EXPECT_LE(available, total);
    EXPECT_GE(busy, 0);
    EXPECT_LE(busy, total);
}

TEST_F(DiskUtilsNativeTest, PathsNotCreatedYetAreAnsweredForTheirNearestExistingParent) {
    const std::int32_t total = DiskUtilsNative::GetTotalDiskSpace(dir_.string());
    // The list covers a direct child, a nested folder with a trailing slash and a file below
    // absent folders; all must resolve to the volume of dir_.
    for (const std::string& missing :
         {(dir_ / "save").string(), (dir_ / "a/b/c/").string(), (dir_ / "a/b/file.bin").string()}) {
        EXPECT_EQ(DiskUtilsNative::GetTotalDiskSpace(missing), total) << missing;
        EXPECT_FALSE(fs::exists(missing)) << "a query must not create " << missing;
    }
    // Relative and empty paths are answered for the working folder's volume without throwing.
    EXPECT_GT(DiskUtilsNative::GetTotalDiskSpace("no/such/folder/"), 0);
    EXPECT_GT(DiskUtilsNative::GetTotalDiskSpace(""), 0);
}

TEST_F(DiskUtilsNativeTest, OverrideFixesOnlyTheFreeSpaceAndTheStaticResetClearsIt) {
    const std::string path = dir_.string();
    const std::int32_t total = DiskUtilsNative::GetTotalDiskSpace(path);
    // Guards the additions below: total + 1 would overflow if the total were already the largest
    // int32.
    ASSERT_LT(total, std::numeric_limits<std::int32_t>::max());

    // More free space than the whole volume holds cannot be a real measurement, so this value
    // proves that the override answered, whatever path is given.
    DiskUtilsNative::SetAvailableOverride(total + 1);
    EXPECT_EQ(DiskUtilsNative::GetAvailableDiskSpace(path), total + 1);
    EXPECT_EQ(DiskUtilsNative::GetAvailableDiskSpace("/elsewhere"), total + 1);
    EXPECT_EQ(DiskUtilsNative::GetTotalDiskSpace(path), total);

    eng::StaticResetRegistry::ResetAll();
    EXPECT_LE(DiskUtilsNative::GetAvailableDiskSpace(path), total);
}

TEST_F(DiskUtilsNativeTest, FailureSwitchMakesEveryQueryThrowUntilReset) {
    DiskUtilsNative::SetFailure(true);
    EXPECT_THROW(DiskUtilsNative::GetAvailableDiskSpace(dir_.string()), eng::IOException);
    EXPECT_THROW(DiskUtilsNative::GetTotalDiskSpace(dir_.string()), eng::IOException);
    EXPECT_THROW(DiskUtilsNative::GetBusyDiskSpace(dir_.string()), eng::IOException);

    eng::StaticResetRegistry::ResetAll();
    EXPECT_NO_THROW(DiskUtilsNative::GetAvailableDiskSpace(dir_.string()));
}

TEST_F(DiskUtilsNativeTest, RecordsTheLastPathAskedAbout) {
    // The record is static, so this expectation needs it to be empty when the test begins, even
    // after other tests have made queries.
    EXPECT_EQ(DiskUtilsNative::LastQueriedPath(), "");
    DiskUtilsNative::SetAvailableOverride(5);
    DiskUtilsNative::GetAvailableDiskSpace("saves/slot/");
    // The path is recorded as it was passed, including its trailing slash.
    EXPECT_EQ(DiskUtilsNative::LastQueriedPath(), "saves/slot/");
    eng::StaticResetRegistry::ResetAll();
    EXPECT_EQ(DiskUtilsNative::LastQueriedPath(), "");
}

}  // namespace

/*
 * The preference tests start an engine host by hand on a temporary folder, so that one test can
 * shut it down and start another over the same files. The path, quit and resolution tests need no
 * restart and use the shared engine fixture instead. Preferences are reached through static calls,
 * so a host must be running when they are made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/EngineHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

// The tests sit in the engine's namespace rather than importing it, so nothing leaks into the sources
// compiled with this one.
namespace eng {
namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // Each call builds a new host over the same folder, and the caller's pointer decides when that
    // host shuts down.
    std::unique_ptr<EngineHost> Start() {
        EngineConfig config = testing_support::DefaultTestConfig();
        config.persistentRoot = folder;
        return std::make_unique<EngineHost>(config);
    }
    // This must be declared before the folder path, because members are initialised in declaration
    // order and the path is read from it.
    testing_support::TempFolder temp{"kestrel-prefs"};
    fs::path folder = temp.Path();
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestartAndAMismatchedTypeAnswersTheDefault) {
    {
        auto host = Start();
        PlayerPrefs::SetInt("flag", 3);
        PlayerPrefs::SetFloat("volume", 0.25f);
        PlayerPrefs::SetString("stamp", "2026-12-16T10:00:00");
        PlayerPrefs::SetString("gone", "x");
        PlayerPrefs::DeleteKey("gone");
    }  // orderly shutdown saves
    auto host = Start();
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("stamp"), "2026-12-16T10:00:00");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // The key exists but holds a string, so an integer read gives the caller's default of -7
    // instead of a conversion.
    EXPECT_EQ(PlayerPrefs::GetInt("stamp", -7), -7);
    EXPECT_EQ(PlayerPrefs::GetString("flag", "none"), "none");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("flag"));
}

TEST_F(PlayerPrefsTest, ADamagedFileIsSetAsideNotLost) {
    // The folder has to exist first, since opening an output stream does not create directories.
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the host starts and reads it.
    std::ofstream(folder / "prefs.json") << "{not json";
    auto host = Start();
    EXPECT_FALSE(PlayerPrefs::HasKey("flag"));
    EXPECT_TRUE(fs::exists(folder / "prefs.json.damaged"));
    EXPECT_EQ(host->engine().console().Count(LogType::Warning, "set aside"), 1u);
}

class PlatformTest : public EngineTest {};

TEST_F(PlatformTest, PathsLieUnderTheConfiguredFolders) {
    EXPECT_EQ(fs::path(Application::persistentDataPath()), engine().persistentRoot().lexically_normal());
    EXPECT_EQ(fs::path(Application::streamingAssetsPath()).filename(), "StreamingAssets");
    // Quitting only raises a request that the host can be asked about; the test carries on running
    // afterwards.
    Application::Quit();
    EXPECT_TRUE(host.quitRequested());
}

TEST_F(PlatformTest, AResolutionChangeTakesEffectAtTheNextFrame) {
    // The request waits for a frame, so the width still reads 1920 until one has run.
    Screen::SetResolution(1280, 720, FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(Screen::width(), 1920);
    Frames(1);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1280, 720, 60}));
}

}  // namespace

}  // namespace eng

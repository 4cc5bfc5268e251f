/*
 * Boots the game on a private copy of the sample data, stops at a chosen log line and then
 * compares the title's fade, music, menu and leave paths with what the log and the singletons
 * report. Anything a test changes, be it a registry entry, a prefab, the run context or the
 * start-up task, has to be in place before the boot. After it, BootToTitle returns as the fade is
 * decided, while TitleIsUp marks the later moment when the loading set is told. The last test ends
 * in a start-up failure and waits for that instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/app/BootProgress.h"
#include "game/app/BootTestSupport.h"
#include "game/menu/title/TitleMenu.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerB.h"
#include "game/system/scenes/SceneSetControllerC.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/SceneSetHostD.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/title/TitleSceneController.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::SceneSetControllerE;
using game::TitleSceneController;

// Binary mode keeps the line ends as they are, so an edited file differs only where the test
// changed it. A file that can't be opened gives an empty string, which the callers' search for
// their entry then reports.
std::string TitleSceneReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the whole text is on disk before the
// boot that follows reads it.
void TitleSceneWriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A whole copy of the sample that a test may change; removed with the fixture.
struct SampleCopy {
    SampleCopy() {
        std::filesystem::copy(testing_support::SampleDataRoot(), root,
                              std::filesystem::copy_options::recursive);
    }
    // Must stay declared above root: members initialise in that order, and root takes its path
    // from this folder. The copy in the constructor body runs after both.
    testing_support::TempFolder temp{"kestrel-title"};
    std::filesystem::path root = temp.Path();
};

// A start-up task that is done at once and notes that it was told to let go.
class NotedTask final : public game::StartupTask {
public:
    void Start() override {}
    bool IsDone() const override { return true; }
    void Release() override { ++released; }
    // A count and not a flag, because the tests expect exactly 1: a second Release on the way out
    // would fail them too.
    int released = 0;
};

// The order of the bases matters: SampleCopy is built first, so the data folder is filled before
// EngineTest is handed a configuration pointing at it, and it is destroyed last, so the folder
// outlives the engine.
class TitleSceneTest : protected SampleCopy, public EngineTest {
protected:
    TitleSceneTest() : EngineTest(ConfigFor(root)) {}
    // The shared context outlives a single test, so the flags set by UseContext are dropped here;
    // otherwise the next test would boot with them.
    ~TitleSceneTest() override { game::SharedContext::Instance().SetCurrent(nullptr); }

    static eng::EngineConfig ConfigFor(const std::filesystem::path& data) {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.dataRoot = data;
        return config;
    }
    // Call it before BootToTitle, since the flags steer what happens during the boot. A test that
    // doesn't call it runs with whatever start-up uses by default.
    void UseContext(bool skipFade, bool skipMusic, bool blackFade) {
        auto context = std::make_shared<game::RunContext>();
        context->skipTitleFade = skipFade;
        context->skipTitleMusic = skipMusic;
        context->blackFade = blackFade;
        game::SharedContext::Instance().SetCurrent(context);
    }
    std::shared_ptr<SceneSetControllerE> LoadingSet() {
        return game::SceneRegistry::Instance().GetCurrentControllerAs<SceneSetControllerE>();
    }
    // Boots until the title scene controller has initialised.
    TitleSceneController* BootToTitle() {
        boot_test::Boot(host);
        // Either line ends the wait, because a run that skips the fade writes only the second.
        // Running out the limit is recorded as a failure but does not stop the helper, so callers
        // still assert that the result is not null.
        EXPECT_TRUE(
            host.RunUntil([&] { return LogHas("Title: fading in") || LogHas("Title: no fade-in"); }, 900));
        return eng::FindObjectOfType<TitleSceneController>();
    }
    // Reads the log and not the scene, so once true it stays true, even after the title has been
    // left.
    bool TitleIsUp() { return LogHas("Title: the loading set is told 'Title' is up"); }
    bool LogHas(const std::string& text) { return LogLine(text) != nullptr; }
    // Gives the first match in log order, or null without one. The search is case-sensitive and
    // matches anywhere in the entry.
    const std::string* LogLine(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return &entry.text;
        return nullptr;
    }
    // Takes the digits after "handle": a line holding "handle 12" gives "12". A null line and a
    // line without a handle both give an empty string, so two missing lines would compare equal.
    static std::string HandleIn(const std::string* line) {
        std::smatch match;
        return line != nullptr && std::regex_search(*line, match, std::regex("handle ([0-9]+)"))
                   ? match[1].str()
                   : "";
    }
};

TEST_F(TitleSceneTest, TheTitleFadesInFromWhiteWithItsMusicOnTheOnePlaybackAndTellsTheSetAtTheEnd) {
    TitleSceneController* title = BootToTitle();
    ASSERT_NE(title, nullptr);
    game::UiFader& fader = *game::UiFader::Instance();
    EXPECT_EQ(fader.graphic->color(), (eng::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(fader.IsFading()) << "opaque white fading to transparent";
    ASSERT_NE(LoadingSet(), nullptr);
    // Together with the title-reached value of 0 below, this pins the order: both change only
    // between the start of the fade and the title being up.
    EXPECT_FALSE(LoadingSet()->sceneFlag) << "told only at the end of the coroutine";
    EXPECT_EQ(game::ConfigManager::Instance().GetTitleReached(), 0);
    game::SoundManager& sound = *game::SoundManager::Instance();
    const auto playback = sound.musicChannels.At(0);

    ASSERT_TRUE(host.RunUntil([&] { return TitleIsUp(); }, 120));
    EXPECT_TRUE(LoadingSet()->sceneFlag);
    EXPECT_EQ(game::ConfigManager::Instance().GetTitleReached(), 1);
    EXPECT_TRUE(LogHas("Title: title asset 'title' / 'title_logo' loaded"));
    const std::string startUp = HandleIn(LogLine("Start-up: title music 69 playing"));
    // Checked before the comparison below, which would also hold if neither line had been logged.
    EXPECT_FALSE(startUp.empty());
    EXPECT_EQ(HandleIn(LogLine("Title: music 69 playing")), startUp)
        << "the title keeps the playback start-up began";
    EXPECT_EQ(sound.musicChannels.At(0), playback);
    EXPECT_EQ(sound.GetMusicChannelSoundId(0), game::SoundManager::kTitleMusicId);

    // Two seconds after it began, the fade is through.
    Frames(120);
    // The 120 frames are counted from the title being up, which is later than the fade's start, so
    // the fade has had more than its full time.
    EXPECT_TRUE(fader.IsTransparent());
    // The game's own lines go out at the engine's error level too; no other error was written.
    for (const eng::LogEntry& e : console().entries())
        EXPECT_FALSE(e.type == eng::LogType::Error && !e.text.starts_with("[General]")) << e.text;
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

TEST_F(TitleSceneTest, AskedToSkipTheFadeTheTitleNeitherFadesNorStartsTheMusic) {
    UseContext(true, true, false);
    ASSERT_NE(BootToTitle(), nullptr);
    EXPECT_TRUE(LogHas("Title: no fade-in"));
    EXPECT_FALSE(game::UiFader::Instance()->IsFading());
    ASSERT_TRUE(host.RunUntil([&] { return TitleIsUp(); }, 120));
    // The start-up line reads "title music" in lower case and would not match here; the channel
    // check below covers playback from either source.
    EXPECT_FALSE(LogHas("Title: music"));
    EXPECT_FALSE(game::SoundManager::Instance()->IsMusicChannelActive(0));
    EXPECT_EQ(game::ConfigManager::Instance().GetTitleReached(), 1);
}

TEST_F(TitleSceneTest, ABlackFadeRunFadesInFromBlack) {
    UseContext(false, false, true);
    ASSERT_NE(BootToTitle(), nullptr);
    EXPECT_TRUE(LogHas("Title: fading in from black over 2 s"));
    EXPECT_EQ(game::UiFader::Instance()->graphic->color(), (eng::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(game::UiFader::Instance()->IsFading());
}

TEST_F(TitleSceneTest, ATitleAssetTheRegistryLacksEndsItsWaitWithAnErrorAndTheTitleStillComesUp) {
    // Edits this test's own copy, before the boot reads it. Only the key changes and the value
    // still names the same asset, so it is the lookup by group that fails.
    const auto registry = root / "registry.json";
    std::string text = TitleSceneReadText(registry);
    const std::string entry = R"({"key": "title_logo", "value": "ui/title/title_logo"})";
    // The entry must match the sample byte for byte, spaces included. Without this check a
    // reworded registry would make the replace below throw for a position out of range.
    ASSERT_NE(text.find(entry), std::string::npos);
    text.replace(text.find(entry), entry.size(), R"({"key": "other_logo", "value": "ui/title/title_logo"})");
    TitleSceneWriteText(registry, text);
    ASSERT_NE(BootToTitle(), nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return TitleIsUp(); }, 120));
    EXPECT_TRUE(LogHas("Title: the title asset 'title' / 'title_logo' did not load"));
    EXPECT_EQ(game::ConfigManager::Instance().GetTitleReached(), 1);
}

TEST_F(TitleSceneTest, TheTitleMenuComesFromItsPrefabAndGoesWithTheTitle) {
    // The title menu group of the asset-name table; the common interface loads bring its prefab.
    eng::PrefabCatalog::Register("ui/prefabs/TitleMenu/TitleMenu",
                                 [](eng::GameObject* prefab) { prefab->AddComponent<game::TitleMenu>(); });
    auto task = std::make_unique<NotedTask>();
    // The raw pointer is taken before the move, which empties the unique_ptr; it is the test's
    // only way to read the count afterwards.
    NotedTask* noted = task.get();
    game::SharedContext::Instance().SetStartupTask(std::move(task));

    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([&] { return LogHas("Title: fading in"); }, 900));
    auto* title = eng::FindObjectOfType<TitleSceneController>();
    ASSERT_NE(title, nullptr);
    auto* menu = dynamic_cast<game::TitleMenu*>(title->GetTitleMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->host(), title);
    EXPECT_EQ(menu->transform()->parent(), title->menuAnchor->transform());
    ASSERT_TRUE(host.RunUntil([&] { return TitleIsUp(); }, 120));
    // Means something only after the wait above, since the line could not be expected before the
    // title was up.
    EXPECT_FALSE(LogHas("up without a title menu"));

    // The menu's way to set B: the title goes, and its menu and the start-up task's hold with it.
    const eng::Ref<game::TitleMenu> kept = menu;
    title->LeaveB();
    ASSERT_TRUE(host.RunUntil(
        [] {
            return game::SceneRegistry::Instance().GetCurrentControllerAs<game::SceneSetControllerB>() !=
                   nullptr;
        },
        60));
    Frames(1);
    // The reference turns false once its object is destroyed, which the raw menu pointer could not
    // show.
    EXPECT_FALSE(kept);
    EXPECT_EQ(noted->released, 1);
    EXPECT_TRUE(game::UiFader::Instance()->IsAtTarget()) << "set B starts under a black cover";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

TEST_F(TitleSceneTest, ATitleWithoutAMenuStillLetsGoOfEverythingElseWhenItLeaves) {
    // The title menu group's prefab carries no menu.
    eng::PrefabCatalog::Register("ui/prefabs/TitleMenu/TitleMenu", [](eng::GameObject*) {});
    auto task = std::make_unique<NotedTask>();
    NotedTask* noted = task.get();
    game::SharedContext::Instance().SetStartupTask(std::move(task));
    TitleSceneController* title = BootToTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return TitleIsUp(); }, 120));
    // The prefab exists but has no TitleMenu component, so the title comes up with a null menu.
    // The root flag below has to work all the same.
    EXPECT_EQ(title->GetTitleMenu(), nullptr);
    EXPECT_FALSE(title->GetRootFlag());
    title->SetRootFlag(true);
    EXPECT_TRUE(title->GetRootFlag());

    title->LeaveC();
    ASSERT_TRUE(host.RunUntil(
        [] {
            return game::SceneRegistry::Instance().GetCurrentControllerAs<game::SceneSetControllerC>() !=
                   nullptr;
        },
        60));
    Frames(1);
    EXPECT_EQ(noted->released, 1);
    EXPECT_FALSE(game::SceneSetHostD::IsLoadingSequenceDone()) << "the loading set went";
    // The music is checked later than the release, as its fade runs on after set C has become
    // current.
    Frames(60);
    EXPECT_FALSE(game::SoundManager::Instance()->IsMusicChannelActive(0)) << "the music faded out on the way";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace

namespace {

// The interface's start-up set through the real chain: a group it awaits that the registry lacks stops
// start-up with the registry's error naming the group and the name, and the title never comes.
TEST_F(TitleSceneTest, AnAwaitedInterfaceGroupTheRegistryLacksStopsStartUpNamingIt) {
    const auto registry = root / "registry.json";
    std::string text = TitleSceneReadText(registry);
    // Only the opening of the entry is matched, up to the end of the key, so the renamed group
    // keeps its value.
    const std::string group = R"({"key": "ui_popup_backdrop")";
    ASSERT_NE(text.find(group), std::string::npos);
    text.replace(text.find(group), group.size(), R"({"key": "ui_popup_elsewhere")");
    TitleSceneWriteText(registry, text);
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([] { return game::BootProgress::Instance().HasFailed(); }, 900));
    // The whole message is compared, so the failing step, the group and the asset name must all be
    // right.
    EXPECT_EQ(game::BootProgress::Instance().Failure(),
              "Start-up failed at the common interface assets: No asset registered under group "
              "'ui_popup_backdrop', name 'PopupBackdrop'");
    EXPECT_FALSE(LogHas("Start-up: game data ready"));
}

}  // namespace

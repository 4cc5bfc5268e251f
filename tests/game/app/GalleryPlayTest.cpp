/*
 * Plays the booted sample through the picture gallery with scripted keys and mouse, then compares
 * the screens, the picture cache, the screen fader and the log with what each step should leave. A
 * test first brings up the title, switches to the gallery set through the scene registry and waits
 * until the list is uncovered. In the set controller's state, 1 stands for the list and 2 for the
 * viewer, and tests wait on it before reading a screen. Registry, fader, cache and console are
 * shared singletons or fixture state, so log counts add up over a whole test. One fixture runs on
 * a copy of the data that lacks a picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Sprite.h"
#include "game/app/BootTestSupport.h"
#include "game/app/GallerySetScenes.h"
#include "game/menu/grids/GalleryDetailModeController.h"
#include "game/menu/grids/GalleryGridModeController.h"
#include "game/menu/grids/GalleryGridPanel.h"
#include "game/menu/grids/GalleryGridRow.h"
#include "game/menu/grids/GalleryPager.h"
#include "game/menu/grids/GalleryScreen.h"
#include "game/menu/grids/GalleryViewerScreen.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneAssetPreparer.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::GalleryDetailModeController;
using game::GalleryGridModeController;
using game::GalleryViewerScreen;
using game::RecentAssetCache;
using game::grids::GalleryScreen;

class GalleryPlayTest : public EngineTest {
protected:
    // The constructor taking a config suppresses the implicit default one, which the plain TEST_F
    // fixture needs.
    GalleryPlayTest() = default;
    explicit GalleryPlayTest(eng::EngineConfig config) : EngineTest(std::move(config)) {}

    // Boots the sample, waits for the title and makes the title's switch to the gallery set; true once the
    // list shows (its fade-in done).
    bool EnterGallery() {
        boot_test::Boot(host);
        if (!host.RunUntil([&] { return LogCount(kGalleryTitleUp) == 1; }, 1200))
            return false;
        return EnterGalleryFromTitle();
    }
    // Needs the title to be up already. It is apart from EnterGallery so that a test can change
    // something, such as the language, between the title and the switch. The load is completed
    // only once the registry is idle, and a wait that runs out returns false.
    bool EnterGalleryFromTitle() {
        game::SceneRegistry& registry = game::SceneRegistry::Instance();
        registry.LoadScene<game::SceneSetControllerA>();
        if (!host.RunUntil([&] { return registry.IsIdle(); }, 300))
            return false;
        registry.CompleteLoad();
        if (!WaitForState(1))
            return false;
        return host.RunUntil([] { return game::UiFader::Instance()->IsTransparent(); }, 120);
    }
    // Null while no grid controller exists or its screen is of another type, since dynamic_cast
    // passes a null through. Callers assert the result before using it.
    static GalleryScreen* List() {
        auto* grid = eng::FindObjectOfType<GalleryGridModeController>();
        return grid != nullptr ? dynamic_cast<GalleryScreen*>(grid->Screen()) : nullptr;
    }
    static GalleryViewerScreen* Viewer() {
        auto* detail = eng::FindObjectOfType<GalleryDetailModeController>();
        return detail != nullptr ? dynamic_cast<GalleryViewerScreen*>(detail->Screen()) : nullptr;
    }
    // The name label of each cell the list shows, by cell index.
    static std::vector<std::string> CellNames(const GalleryScreen& list) {
        std::vector<std::string> names;
        // Counts the list's items, not its built cells: an item without a cell adds "<no cell>",
        // so the names after it keep their index and a comparison shows which cell is absent.
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(list.grid->items().size()); ++i) {
            eng::GameObject* row = list.grid->listView->GetRowById(i);
            auto* cell = row != nullptr ? row->GetComponent<game::GalleryGridRow>() : nullptr;
            names.push_back(cell != nullptr ? cell->nameLabel->text() : "<no cell>");
        }
        return names;
    }
    // Counts errors whose text does not begin with a bracket: rfind with position 0 looks at the
    // first character only, so "[General] ..." is passed over and "no picture" counts. Exceptions
    // have their own log type and are not included.
    int ErrorCount() {
        int count = 0;
        for (const eng::LogEntry& entry : console().entries())
            if (entry.type == eng::LogType::Error && entry.text.rfind('[', 0) != 0)
                ++count;
        return count;
    }
    // Counts entries, not occurrences: an entry holding the text twice counts once. The count runs
    // over the whole console, so a second visit to the title is awaited as 2, not as 1 again.
    int LogCount(const std::string& text) {
        int count = 0;
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                ++count;
        return count;
    }
    static constexpr const char* kGalleryTitleUp = "Title: the loading set is told 'Title' is up";
    // While another set, or none, is current this gives -1, which matches neither state 1 nor
    // state 2, so a wait simply goes on through a scene change.
    static int GalleryState() {
        const auto set = game::SceneRegistry::Instance().GetCurrentControllerAs<game::SceneSetControllerA>();
        return set != nullptr ? set->CurrentState() : -1;
    }
    bool WaitForState(int state) {
        return host.RunUntil([&] { return GalleryState() == state; }, 300);
    }
    // The key is scripted for the coming frame and the frames are then run here: asked at frame
    // 100, it falls on 101 and the run goes on to 103. Checks after a tap therefore see its first
    // effects, but not the end of a fade.
    void Tap(eng::KeyCode key) {
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        host.RunFrames(3);
    }
};

TEST_F(GalleryPlayTest, TheBootedSampleWalksTheGalleryListAndViewerAndLeavesForTheLoadingSet) {
    ASSERT_TRUE(EnterGallery());
    game::SceneRegistry& registry = game::SceneRegistry::Instance();

    // The list comes up once both screens are made; the gallery's three pictures, its music.
    auto* grid = eng::FindObjectOfType<GalleryGridModeController>();
    GalleryScreen* list = List();
    GalleryViewerScreen* viewer = Viewer();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(viewer, nullptr);
    // The highest index, counted from 0, so three pictures give 2.
    EXPECT_EQ(RecentAssetCache::Instance().maxIndex, 2);
    EXPECT_EQ(game::SoundManager::Instance()->GetMusicChannelSoundId(0), GalleryGridModeController::kMusicId);
    // The grid scene's asset preparer loaded the scene's three groups, then prepared its backdrop once under
    // the canvas's prepared parent.
    auto* preparer = eng::FindObjectOfType<game::SceneAssetPreparer>();
    ASSERT_NE(preparer, nullptr);
    EXPECT_EQ(preparer->transform()->root(), grid->transform());
    for (const char* group : {game::SceneAssetPreparer::kGroup1, game::SceneAssetPreparer::kGroup2,
                              game::SceneAssetPreparer::kGroup3}) {
        ASSERT_TRUE(game::AssetLoader::Instance()->HasGroup(group)) << group;
        EXPECT_TRUE(game::AssetLoader::Instance()->IsGroupLoaded(group)) << group;
    }
    // The size is tested first, so front() is never called on an empty list of loaders.
    ASSERT_TRUE(host.RunUntil(
        [preparer] {
            return preparer->GetInstanceLoaders().size() == 1u &&
                   preparer->GetInstanceLoaders().front()->IsComplete();
        },
        120));
    const eng::GameObject* backdrop = preparer->GetInstanceLoaders().front()->GetInstance();
    ASSERT_NE(backdrop, nullptr) << "the backdrop prefab came in";
    EXPECT_EQ(backdrop->name(), "GalleryBackdrop") << "the copy's first child";
    // Two steps up: the first parent is the prefab's copy, the second the holder that the copy was
    // put under.
    const eng::Transform* holder = backdrop->transform()->parent()->parent();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->parent(), nullptr);
    EXPECT_EQ(holder->parent()->gameObject()->name(), game::GallerySetScenes::kPreparedParentName);

    // Two columns of numbered, titled cells, the first current; the title and subtitle in English.
    EXPECT_EQ(list->titleLabel->text(), "Gallery");
    EXPECT_EQ(list->subtitleLabel->text(), "Pictures of the road");
    EXPECT_EQ(list->grid->listView->columnCount, 2);
    // Cell 2 is the last of the three, and its row may need some frames to be built; names read
    // before that could hold "<no cell>".
    ASSERT_TRUE(host.RunUntil([&] { return list->grid->listView->GetRowById(2) != nullptr; }, 10));
    EXPECT_EQ(CellNames(*list), (std::vector<std::string>{"Emberford", "Mistwood Road", "Lantern Shrine"}));
    // The label counts from 1 in two digits: cell 1 shows "02".
    EXPECT_EQ(list->grid->listView->GetRowById(1)->GetComponent<game::GalleryGridRow>()->numberLabel->text(),
              "02");
    EXPECT_EQ(list->grid->CursorIndex(), 0);

    // A mouse click on the shrine's cell moves the cursor there; right stays on the last cell (no wrap), left
    // goes back to the road; a click on the road's cell, now current, decides. The viewer comes only once the
    // fade has covered the screen.
    const auto click = [&](std::int32_t cell) {
        // The cell must have a built row, whose name label gives the pointer's target. The pointer
        // moves one frame before the press, so the button goes down with the pointer already on
        // the cell: from frame 100, move at 101, press at 102, run to 104.
        const eng::Vector3 at = list->grid->listView->GetRowById(cell)
                                    ->GetComponent<game::GalleryGridRow>()
                                    ->nameLabel->transform()
                                    ->position();
        const std::int64_t frame = eng::Time::frameCount() + 1;
        eng::InputScript::Current().MouseMove({at.x, at.y}, frame);
        eng::InputScript::Current().Tap(eng::KeyCode::Mouse0, frame + 1);
        host.RunFrames(4);
    };
    click(2);
    EXPECT_EQ(list->grid->CursorIndex(), 2);
    EXPECT_EQ(list->grid->currentItem().name, "Lantern Shrine");
    EXPECT_EQ(GalleryState(), 1) << "a click on another cell only selects it";
    Tap(eng::KeyCode::RightArrow);
    EXPECT_EQ(list->grid->CursorIndex(), 2);
    Tap(eng::KeyCode::LeftArrow);
    EXPECT_EQ(list->grid->CursorIndex(), 1);
    EXPECT_EQ(list->grid->currentItem().name, "Mistwood Road");
    click(1);
    EXPECT_EQ(GalleryState(), 1) << "the viewer comes only once the 0.6 s fade has covered the screen";
    // The fader still being on its way shows that the click did decide, and that state 1 above was
    // read in the middle of the fade.
    EXPECT_FALSE(game::UiFader::Instance()->IsAtTarget());
    ASSERT_TRUE(WaitForState(2));
    ASSERT_TRUE(host.RunUntil([] { return game::UiFader::Instance()->IsTransparent(); }, 120));
    EXPECT_EQ(viewer->pager->page(), 1);
    EXPECT_EQ(RecentAssetCache::Instance().currentIndex, 1) << "the viewer keeps the page, not the record id";
    EXPECT_EQ(viewer->titleLabel->text(), "Mistwood Road");
    // Pages count from 0 and record ids from 1, so page 1 shows the sprite of record 2 and page 2
    // that of record 3.
    EXPECT_EQ(viewer->pager->picture->sprite(), RecentAssetCache::Instance().LoadedSprite(2));
    // The comparison above would also hold for two null sprites; this rules that out.
    EXPECT_NE(viewer->pager->picture->sprite(), nullptr);
    EXPECT_EQ(viewer->pager->arrowState(), game::GalleryPager::kMiddlePage);

    // Next turns to the shrine through a fade; on the final page next does nothing more.
    Tap(eng::KeyCode::RightArrow);
    EXPECT_FALSE(game::UiFader::Instance()->IsTransparent()) << "the turn covers the screen";
    ASSERT_TRUE(host.RunUntil([] { return game::UiFader::Instance()->IsRevealedAfterFade(); }, 200));
    EXPECT_EQ(viewer->pager->page(), 2);
    EXPECT_EQ(viewer->titleLabel->text(), "Lantern Shrine");
    EXPECT_EQ(viewer->pager->picture->sprite(), RecentAssetCache::Instance().LoadedSprite(3));
    EXPECT_EQ(viewer->pager->arrowState(), game::GalleryPager::kFinalPage);
    Tap(eng::KeyCode::RightArrow);
    // Read as many frames after the tap as in the turn before, where the fader was already
    // covering the screen.
    EXPECT_TRUE(game::UiFader::Instance()->IsTransparent()) << "no turn past the final page";
    EXPECT_EQ(viewer->pager->page(), 2);

    // Back: the list with the cursor on the page last shown (cell 2); back again leaves for the loading set.
    Tap(eng::KeyCode::Backspace);
    ASSERT_TRUE(WaitForState(1));
    ASSERT_TRUE(host.RunUntil([] { return game::UiFader::Instance()->IsTransparent(); }, 120));
    EXPECT_EQ(list->grid->CursorIndex(), 2);
    EXPECT_EQ(list->grid->currentItem().name, "Lantern Shrine");
    // This leaves the set the screens belong to, so the list, viewer and grid pointers are not
    // used from here on.
    Tap(eng::KeyCode::Backspace);
    ASSERT_TRUE(host.RunUntil(
        [&] { return registry.GetCurrentControllerAs<game::SceneSetControllerE>() != nullptr; }, 300));
    ASSERT_NE(registry.GetParameters(), nullptr);
    // The fallback of -1 makes an absent id fail the check.
    EXPECT_EQ(registry.GetParameters()->GetInt(game::ParameterSet::kIdKey, -1), 8);
    ASSERT_TRUE(host.RunUntil([&] { return LogCount(kGalleryTitleUp) == 2; }, 1200)) << "the title again";
    // The index stood at 1 when the viewer opened, so 0 here shows a reset and not a value never
    // set.
    EXPECT_EQ(RecentAssetCache::Instance().currentIndex, 0) << "leaving released the gallery's pictures";
    EXPECT_TRUE(RecentAssetCache::Instance().LoadedSprites().empty());

    // The same filter as ErrorCount, written out so that a failure prints each offending text.
    for (const eng::LogEntry& entry : console().entries())
        EXPECT_FALSE(entry.type == eng::LogType::Error && entry.text.rfind('[', 0) != 0) << entry.text;
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

TEST_F(GalleryPlayTest, InGermanTheListAndTheViewerShowTheGermanTexts) {
    // Boots by hand because the language has to change after the title is up and before the
    // gallery builds its labels.
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([&] { return LogCount(kGalleryTitleUp) == 1; }, 1200));
    game::ConfigManager::Instance().SetLanguageId(static_cast<std::int32_t>(game::LanguageId::German));
    // The tables of the new language, as the options screen's language change loads them.
    game::MessageTable* messages = game::MessageTable::Instance().get();
    messages->Reset();
    messages->StartCoroutine(messages->LoadRoutine());
    // The tables load in a coroutine over several frames; this key reading "Galerie" shows that
    // the German texts have arrived.
    ASSERT_TRUE(host.RunUntil([&] { return messages->Get("title.scene.c") == "Galerie"; }, 120));
    ASSERT_TRUE(EnterGalleryFromTitle());
    GalleryScreen* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->titleLabel->text(), "Galerie");
    EXPECT_EQ(list->subtitleLabel->text(), "Bilder vom Weg");
    ASSERT_TRUE(host.RunUntil([&] { return list->grid->listView->GetRowById(2) != nullptr; }, 10));
    EXPECT_EQ(CellNames(*list), (std::vector<std::string>{"Glutfurt", "Nebelwaldweg", "Laternenschrein"}));
    // The cursor has not moved, so this decides on the first cell and the viewer opens on
    // Emberford's picture.
    Tap(eng::KeyCode::Return);
    ASSERT_TRUE(WaitForState(2));
    ASSERT_TRUE(host.RunUntil([] { return game::UiFader::Instance()->IsTransparent(); }, 120));
    EXPECT_EQ(Viewer()->titleLabel->text(), "Glutfurt");
    EXPECT_EQ(ErrorCount(), 0);
}

// The sample with the shrine's picture file gone.
class BrokenPictureFolder {
protected:
    // Works on a full copy, so the sample data other tests read stays whole. The member folder is
    // initialised before this body runs. The removed path has to match the sample's file name:
    // filesystem::remove reports an absent file by returning false, not by throwing.
    BrokenPictureFolder() {
        std::filesystem::copy(testing_support::SampleDataRoot(), folder.Path() / "data",
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(folder.Path() / "data" / "ui" / "chart" / "lantern_shrine.sprite.json");
    }
    eng::EngineConfig Config() const {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.dataRoot = folder.Path() / "data";
        return config;
    }
    testing_support::TempFolder folder{"gallery-play"};
};

// The order of the bases matters: they are constructed left to right, so the folder is filled
// before Config() is called for the engine fixture. Destruction runs the other way, so the folder
// object outlives the engine that reads from it.
class GalleryMissingPicturePlayTest : protected BrokenPictureFolder, public GalleryPlayTest {
protected:
    GalleryMissingPicturePlayTest() : GalleryPlayTest(Config()) {}
};

TEST_F(GalleryMissingPicturePlayTest, APictureWhoseAssetIsGoneShowsAnEmptyPageWithOneErrorAndTheFadesFinish) {
    ASSERT_TRUE(EnterGallery());
    // Two steps right take the cursor from cell 0 to cell 2, the shrine, whose picture file is
    // gone.
    Tap(eng::KeyCode::RightArrow);
    Tap(eng::KeyCode::RightArrow);
    Tap(eng::KeyCode::Return);
    ASSERT_TRUE(WaitForState(2));
    GalleryViewerScreen* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(host.RunUntil([] { return game::UiFader::Instance()->IsTransparent(); }, 300))
        << "the viewer fades in without its picture";
    EXPECT_EQ(viewer->pager->page(), 2);
    EXPECT_EQ(viewer->pager->picture->sprite(), nullptr);
    // The title comes from the record, not the picture, so it shows even though the sprite is
    // null.
    EXPECT_EQ(viewer->titleLabel->text(), "Lantern Shrine");
    // Exactly one entry: the failed load is reported once, not again on later frames.
    EXPECT_EQ(LogCount("the picture of record 3"), 1);
    // The page before it still turns in and shows.
    Tap(eng::KeyCode::LeftArrow);
    ASSERT_TRUE(host.RunUntil([] { return game::UiFader::Instance()->IsRevealedAfterFade(); }, 200));
    EXPECT_EQ(viewer->pager->page(), 1);
    EXPECT_NE(viewer->pager->picture->sprite(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace

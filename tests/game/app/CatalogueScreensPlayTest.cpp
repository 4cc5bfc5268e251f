// The catalogue's screen hosts over the sample's screen prefabs: each host makes its real screen, the
// picture host pages through the sample's foes (and the screen pages its host), and a cleared host's screen
// is gone.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/SampleCataloguePrefabs.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/setup/CatalogueScreenForms.h"
#include "game/field/setup/MenuAssetTable.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/field/setup/ScreenHosts.h"
#include "game/state/save/CollectionEntry.h"

namespace {

using game::MenuAssetTable;
using game::setup::CatalogueListForm;
using game::setup::CatalogueNoticeForm;
using game::setup::CataloguePictureForm;
using game::setup::CatalogueResultForm;
using game::setup::OverrideFlags;

constexpr std::int32_t kMetFoe = 1;

class CatalogueScreensPlayTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::SampleCataloguePrefabs::Register();
        table.LoadAll();
        ASSERT_TRUE(host.RunUntil([this] { return table.AreScreenPrefabsLoaded(); }, 100));
        parent = eng::GameObject::CreateUI("Screens");
    }
    void TearDown() override { table.UnloadAll(); }

    // One entry per foe of the sheet, each its own group; the player has met the Mire Rat only.
    void MakeEntries() {
        for (const game::EnemyListEntryRecord& row : *data->GetAll<game::EnemyListEntryRecord>()) {
            auto entry = std::make_unique<OverrideFlags>(&row);
            auto progress = std::make_shared<game::CollectionEntry>();
            progress->obtained = row.GetId() == kMetFoe;
            entry->progress = progress;
            entry->groupId = row.GetId();
            list.push_back(entry.get());
            entries.push_back(std::move(entry));
        }
    }

    int ScreensUnderParent() const { return parent->transform()->childCount(); }

    MenuAssetTable& table = MenuAssetTable::Instance();
    eng::GameObject* parent = nullptr;
    std::vector<std::unique_ptr<OverrideFlags>> entries;
    std::vector<OverrideFlags*> list;
};

TEST_F(CatalogueScreensPlayTest, ThePictureHostPagesTheSamplesFoesOnItsScreenAndTheScreenPagesItsHost) {
    MakeEntries();
    ASSERT_GE(list.size(), 3u);
    game::setup::ScreenHost4 pictures(parent);
    std::vector<OverrideFlags*> changed;
    pictures.Setup(
        table, [&changed](OverrideFlags& entry) { changed.push_back(&entry); }, {}, nullptr);
    auto* screen = dynamic_cast<CataloguePictureForm*>(pictures.screen());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->nameLabel.get(), nullptr);
    EXPECT_EQ(ScreensUnderParent(), 1);

    // The met Mire Rat shows its name, the arrows show (more than one foe), and its picture is composed
    // with its sprite.
    pictures.Begin();
    pictures.SetList(list[0], &list);
    EXPECT_EQ(screen->entry, list[0]);
    EXPECT_EQ(screen->nameLabel->text(), CataloguePictureForm::NameOf(*list[0]));
    EXPECT_EQ(screen->nameLabel->text(), list[0]->nameKey);
    EXPECT_TRUE(screen->arrows->activeSelf());
    ASSERT_TRUE(host.RunUntil(
        [&] {
            pictures.Tick();
            return screen->picture->sprite() != nullptr;
        },
        200));
    EXPECT_GT(screen->ticks, 0);

    // Paging on: a foe the player has not met shows no name; after the last comes the first again.
    pictures.Next();
    EXPECT_EQ(pictures.currentIndex(), 1);
    EXPECT_EQ(screen->entry, list[1]);
    EXPECT_EQ(screen->nameLabel->text(), CataloguePictureForm::kUnknownName);
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back(), list[1]);
    // The screen's own paging goes through its host.
    screen->PageTo(*list.back());
    EXPECT_EQ(pictures.currentIndex(), static_cast<std::int32_t>(list.size() - 1));
    EXPECT_EQ(changed.back(), list.back());
    EXPECT_EQ(screen->entry, list.back());
    pictures.Next();
    EXPECT_EQ(screen->entry, list[0]);
    pictures.Commit();
    EXPECT_EQ(screen->committed, list[0]);

    // A screen that outlives its host (gone without Clear) pages nothing.
    auto gone = std::make_unique<game::setup::ScreenHost4>(parent);
    gone->Setup(
        table, [&changed](OverrideFlags& entry) { changed.push_back(&entry); }, {}, nullptr);
    auto* orphan = dynamic_cast<CataloguePictureForm*>(gone->screen());
    ASSERT_NE(orphan, nullptr);
    gone->SetList(list[0], &list);
    const std::size_t heard = changed.size();
    gone.reset();
    orphan->PageTo(*list[1]);
    EXPECT_EQ(changed.size(), heard);
    EXPECT_EQ(orphan->entry, list[0]);
    orphan->Release();
    Frames(1);

    // Cleared, the host holds no screen and the screen is gone.
    const eng::Ref<eng::GameObject> shown = screen->gameObject();
    pictures.Clear();
    EXPECT_EQ(pictures.screen(), nullptr);
    Frames(1);
    EXPECT_FALSE(shown);
    EXPECT_EQ(ScreensUnderParent(), 0);
}

TEST_F(CatalogueScreensPlayTest, TheListResultAndNoticeHostsShowWhatTheyAreHandedAndCloseTheirScreens) {
    game::setup::ScreenHost1 lists(parent);
    lists.Setup(table);
    lists.Setup(table);
    auto* listScreen = dynamic_cast<CatalogueListForm*>(lists.screen());
    ASSERT_NE(listScreen, nullptr);
    EXPECT_EQ(ScreensUnderParent(), 1);
    eng::GameObject* row = eng::GameObject::Create("MireRatRow");
    lists.SetTarget(row);
    lists.Select(nullptr, 2);
    lists.Refresh();
    EXPECT_EQ(listScreen->label->text(), "3 MireRatRow");

    game::setup::ScreenHost6 results(parent);
    results.Setup(table);
    auto* resultScreen = dynamic_cast<CatalogueResultForm*>(results.screen());
    ASSERT_NE(resultScreen, nullptr);
    results.SetData(std::string("Mire Rat"));
    results.Refresh();
    EXPECT_EQ(resultScreen->label->text(), "Mire Rat");
    results.SetData(std::int32_t{7});
    results.Refresh();
    EXPECT_EQ(resultScreen->label->text(), "7");

    game::setup::ScreenHost7 notices(parent);
    notices.Setup(table);
    auto* noticeScreen = dynamic_cast<CatalogueNoticeForm*>(notices.screen());
    ASSERT_NE(noticeScreen, nullptr);
    notices.SetValue(5);
    notices.SetShown(true);
    EXPECT_TRUE(noticeScreen->gameObject()->activeSelf());
    EXPECT_TRUE(noticeScreen->parts->activeSelf());
    EXPECT_EQ(noticeScreen->label->text(), "5");
    notices.ResetScreen();
    EXPECT_EQ(noticeScreen->value, 0);
    notices.SetShown(false);
    EXPECT_FALSE(noticeScreen->gameObject()->activeSelf());
    EXPECT_FALSE(noticeScreen->parts->activeSelf());
    EXPECT_EQ(ScreensUnderParent(), 3);

    lists.Clear();
    results.Clear();
    notices.Clear();
    Frames(1);
    EXPECT_EQ(ScreensUnderParent(), 0);
    // A cleared host forwards nothing.
    lists.Refresh();
    notices.SetShown(true);
}

}  // namespace

// The map screen over the booted sample. Mistwood Road's map board opens the road's map through the map
// presenter: before the elder's blessing the road, its signpost and their entries are listed and the gate's
// place is hidden (`read_road_map.txt`); after it, on the playthrough's way, the gate's place is listed too
// (`read_road_map_blessed.txt`). Backspace closes the map and the board's event ends. A picture that does not
// load ends the presenter's wait with one line naming it, and the map opens without it.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Console.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/app/BootTestSupport.h"
#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "game/app/SampleMapScreenTable.h"
#include "game/menu/grids/MapScreen.h"
#include "game/menu/grids/MapScreenPresenter.h"
#include "game/menu/grids/MapScreenView.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "support/EngineTest.h"

namespace {

using game::MapScreenPresenter;

class MapScreenPlayTest : public play_script::PlayFixture {
protected:
    // The lines in this order, each after the one before.
    void ExpectInOrder(const std::string& printed, std::initializer_list<const char*> lines) {
        std::size_t at = 0;
        for (const char* line : lines) {
            const std::size_t found = printed.find(line, at);
            ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
            at = found;
        }
    }
};

TEST_F(MapScreenPlayTest, BeforeTheBlessingTheBoardsMapListsTheSignpostAndHidesTheGate) {
    ASSERT_EQ(PlayScript("read_road_map.txt"), game::HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str() + err.str();
    ExpectInOrder(printed,
                  {"entered map 2 (mistwood_road)", "Event 'mistwood_map_board' started",
                   "MapScreenPresenter: showing the map 'mistwood_road'",
                   "MapScreenPresenter: the map screen opened: rows 'Mistwood Road', 'Road signpost', "
                   "'Signpost to Emberford', 'The Mistwood gate'; 4 markers",
                   "MapScreenPresenter: the map screen closed", "Event 'mistwood_map_board' ended"});
    EXPECT_EQ(printed.find("'Locked gate'"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("did not load"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

TEST_F(MapScreenPlayTest, AfterTheBlessingTheGatesPlaceIsListedToo) {
    ASSERT_EQ(PlayScript("read_road_map_blessed.txt"), game::HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str() + err.str();
    ExpectInOrder(printed,
                  {"Event 'elder_talk' ended", "entered map 2 (mistwood_road)",
                   "MapScreenPresenter: the map screen opened: rows 'Mistwood Road', 'Road signpost', "
                   "'Locked gate', 'Signpost to Emberford', 'The Mistwood gate'; 5 markers",
                   "MapScreenPresenter: the map screen closed", "Event 'mistwood_map_board' ended"});
}

class MapScreenPresenterPlayTest : public EngineTest {
protected:
    std::string Lines() {
        std::string text;
        for (const eng::LogEntry& entry : console().entries())
            text += entry.text + "\n";
        return text;
    }
    // The road's map, its picture request replaced.
    void ShowWithPicture(std::shared_ptr<game::AssetLoadRequest> picture) {
        std::optional<game::MapScreenData> data = game::SampleMapScreenTable::Find("mistwood_road");
        ASSERT_TRUE(data.has_value());
        data->mapPicture = std::move(picture);
        calls = 0;
        MapScreenPresenter::Instance()->Show(*data, [this] { ++calls; });
    }
    int calls = 0;
};

TEST_F(MapScreenPresenterPlayTest, APictureThatNeverLoadsIsNamedAndTheMapOpensWithoutIt) {
    boot_test::Boot(host);
    ASSERT_TRUE(
        host.RunUntil([] { return MapScreenPresenter::HasInstance() && boot_test::DataReady(); }, 900));
    const auto missing = std::make_shared<game::AssetLoadRequest>();
    missing->Start<eng::Sprite>("area_map_pictures", "no_such_picture", false);
    auto idle = std::make_shared<game::AssetLoadRequest>();
    idle->group = "area_map_pictures";
    idle->name = "never_asked";
    for (const auto& picture : {missing, idle}) {
        ShowWithPicture(picture);
        ASSERT_TRUE(host.RunUntil(
            [] {
                game::MapScreen* screen = MapScreenPresenter::Instance()->screen();
                return screen != nullptr && screen->active;
            },
            300))
            << Lines();
        EXPECT_NE(
            Lines().find("the map picture '" + picture->name + "' of group 'area_map_pictures' did not load"),
            std::string::npos)
            << Lines();
        game::MapScreen* screen = MapScreenPresenter::Instance()->screen();
        EXPECT_EQ(screen->view->pictureImage->sprite(), nullptr);
        EXPECT_EQ(calls, 0);
        screen->Close();
        ASSERT_TRUE(host.RunUntil([this] { return calls == 1; }, 10));
        Frames(3);
        EXPECT_EQ(calls, 1) << "the callback runs once";
        EXPECT_FALSE(MapScreenPresenter::Instance()->IsShowing());
    }
}

}  // namespace

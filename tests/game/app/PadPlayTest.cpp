// The game pad in the running game: the pad's buttons alone take the start-up notice and the title, bring the
// title's cursor to New Game and decide, and the new game enters the field. The pad's first press makes it
// the device in use, which hides the mouse cursor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/input/Cursor.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/system/input/InputDeviceWatcher.h"
#include "game/system/input/PadConfig.h"
#include "support/EngineTest.h"

namespace {

class PadPlayTest : public EngineTest {};

TEST_F(PadPlayTest, ThePadAloneStartsANewGameAndBecomesTheDeviceInUse) {
    const std::filesystem::path path = testing_support::SourceRoot() / "apps/kestrel/input/pad_new_game.txt";
    const play_script::PlayScript script = play_script::Read(path);
    ASSERT_EQ(script.text.find("tap "), std::string::npos) << "no key of the keyboard in this play";
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(game::PadConfig::HasInstance()) << "the boot's managers hold the pad's configuration";
    ASSERT_TRUE(game::InputDeviceWatcher::HasInstance()) << "and the device watcher";
    EXPECT_EQ(game::InputDeviceWatcher::Instance()->device(), 0)
        << "keyboard and mouse until the pad is used";

    game::FieldMapController* map = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetPlayer() != nullptr;
        },
        script.options.frames))
        << "the pad's New Game never reached the field";
    EXPECT_EQ(game::InputDeviceWatcher::Instance()->device(), 1) << "the pad is the device in use";
    EXPECT_FALSE(eng::Cursor::visible()) << "the cursor hides while the pad is in use";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    play_script::Clear(script);
}

}  // namespace

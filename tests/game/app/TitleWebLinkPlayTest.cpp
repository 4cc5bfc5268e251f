// The title's web link in the running game: the keys of the input script open the title's Other group and
// decide its web link, which opens the message language's https link (English: title.link.second) once and
// leaves the menu on the group.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "game/app/BootTestSupport.h"
#include "game/menu/title/TitleMenu.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"

namespace {

class TitleWebLinkPlayTest : public EngineTest {};

TEST_F(TitleWebLinkPlayTest, TheWebLinkOpensTheLanguagesHttpsLinkOnce) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/title_web_link.txt";
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(boot_test::ReadText(path), 700, warnings));
    const std::size_t before = eng::Application::openedUrls().size();
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([&] { return eng::Application::openedUrls().size() > before; }, 700))
        << "the web link never opened";
    Frames(60);
    const std::vector<std::string>& opened = eng::Application::openedUrls();
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.back(), game::MessageTable::Instance()->Get("title.link.second", false));
    EXPECT_EQ(opened.back().rfind("https://", 0), 0u);
    EXPECT_EQ(eng::FindObjectOfType<game::TitleMenu>()->state(), game::TitleMenu::kOtherGroup);
}

}  // namespace

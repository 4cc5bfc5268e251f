#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_font_page.txt: the title's New Game, then the developer menu's chord and page turns to its Fonts
// page, whose keys take the first language; the pointer and the keypad type "123", and a check measures it.
class FontCheckPagePlayTest : public play_script::PlayFixture {
protected:
    int Run(bool developerTools) { return PlayScript("developer_font_page.txt", developerTools); }
};

// The cells of the table row the host prints, between its bars.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream split(row);
    for (std::string cell; std::getline(split, cell, '|');)
        cells.push_back(cell);
    return cells;
}

TEST_F(FontCheckPagePlayTest, TheKeysChangeTheLanguageAndCopyTheWidthsOfTheTypedCharacters) {
    ASSERT_EQ(Run(true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Fonts\" (11 of 14)"), std::string::npos)
        << printed;
    // The language chosen is the game's now; the fonts were loaded for it before the check. The table has
    // the two label lines, the header of the five sizes and a row a typed character.
    const std::string line =
        "kestrel: font page: \"Language: Japanese/Font: kestrel-a/Copied to the clipboard\", "
        "language 1, clipboard 6 lines, last row \"3|";
    const std::size_t at = printed.find(line);
    ASSERT_NE(at, std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;

    // The last character's widths, each read after its frame's layout, follow the sizes 40, 32, 30, 27 and
    // 24: the widest at 40, the narrowest (above nothing) at 24.
    const std::size_t start = at + line.size() - 2;
    const std::vector<std::string> cells = Cells(printed.substr(start, printed.find('"', start) - start));
    ASSERT_EQ(cells.size(), 6u) << printed.substr(start, 80);
    std::vector<float> widths;
    for (std::size_t i = 1; i < cells.size(); ++i)
        widths.push_back(std::stof(cells[i]));
    EXPECT_TRUE(std::is_sorted(widths.rbegin(), widths.rend())) << printed.substr(start, 80);
    EXPECT_GT(widths.front(), widths.back()) << printed.substr(start, 80);
    EXPECT_GT(widths.back(), 0.0f) << printed.substr(start, 80);
}

TEST_F(FontCheckPagePlayTest, WithTheDeveloperSwitchOffTheSameKeysReachNoPage) {
    ASSERT_EQ(Run(false), HostRun::kSucceeded) << out.str() << err.str();
    EXPECT_EQ(out.str().find("kestrel: font page"), std::string::npos) << out.str();
}

}  // namespace

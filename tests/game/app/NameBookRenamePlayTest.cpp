// Emberford's name book as the running game plays it (rename_at_name_book.txt): its event opens the member
// rename screen over the field, Ada's name is typed in the text input's popup and confirmed, the book's
// message then names her by the new name, and the slot the host saves after the frames holds it and loads
// back equal.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "game/app/SavedSlotText.h"
#include "support/TempFolder.h"

namespace {

TEST(NameBookRenamePlayTest, TheTypedNameReachesTheBooksMessageAndTheSaveAndLoadsBackEqual) {
    testing_support::TempFolder temp{"kestrel-name-book"};
    const std::filesystem::path saves = temp.Path() / "saves";
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("rename_at_name_book.txt", saves, out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;

    const std::size_t started = printed.find("[General] Event 'emberford_name_book' started");
    ASSERT_NE(started, std::string::npos) << "deciding before the book never started its event\n" << printed;
    EXPECT_NE(
        printed.find("Message field.name_book.after: The name book of Emberford reads: Adalin.", started),
        std::string::npos)
        << "the book's message names Ada by her new name once the rename screen is closed\n"
        << printed;
    EXPECT_NE(printed.find("[General] Event 'emberford_name_book' ended", started), std::string::npos)
        << "closing the rename screen lets the event go on to its end\n"
        << printed;
    EXPECT_NE(printed.find("loaded slot 1 back: 4 characters, user data, script variables and field location "
                           "equal"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;

    const std::string saved = play_script::SavedSlotText(saves, 1);
    ASSERT_FALSE(saved.empty()) << "the host wrote no slot 1";
    EXPECT_TRUE(std::regex_search(saved, std::regex(R"(Name[\\"]*:[\\"]*Adalin[\\"])")))
        << saved.substr(0, 400);
    EXPECT_FALSE(std::regex_search(saved, std::regex(R"(Name[\\"]*:[\\"]*Ada[\\"])")))
        << "no stored character keeps the old name";
}

}  // namespace

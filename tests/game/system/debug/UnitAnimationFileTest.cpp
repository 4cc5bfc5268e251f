/*
 * Checks the animation list reader from two sides: LoadInto fills an empty list from the data
 * folder and leaves a filled one alone, and Read parses a given text and throws on bad content.
 * Both work on a list the caller owns, which must come out unchanged when nothing is loaded or the
 * text is refused.
 */
#include "game/system/debug/UnitAnimationFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "support/EngineTest.h"

namespace {

using Definitions = game::UnitAnimationFile::Definitions;
using game::UnitAnimationFile;

class UnitAnimationFileTest : public EngineTest {};

TEST_F(UnitAnimationFileTest, TheSampleRunTakesTheDataFoldersBodyAnimationsAndALaunchersStay) {
    Definitions lists;
    ASSERT_TRUE(UnitAnimationFile::LoadInto(lists));
    // The five keys outside the motion names first (the first is the one a new body shows), then the 65
    // motion names, every frame the look group's one body sprite.
    ASSERT_EQ(lists.size(), 70u);
    EXPECT_EQ(lists.front().name, "Stand");
    // Indexes 0 to 4 are the five extra keys, so the motion names begin at 5, and 5 + 65 gives the
    // 70 above.
    EXPECT_EQ(lists[5].name, "Idle");
    EXPECT_EQ(lists.back().name, "Extra");
    for (const auto& animation : lists) {
        EXPECT_EQ(animation.frames, (std::vector<std::string>{"body"})) << animation.name;
        EXPECT_EQ(animation.alternateFrames, (std::vector<std::string>{"body"})) << animation.name;
    }

    Definitions launcher;
    launcher.push_back({"Own", {"a"}, {}});
    // False here means the list already had an entry and was left alone; it is not an error, so
    // nothing is thrown.
    EXPECT_FALSE(UnitAnimationFile::LoadInto(launcher));
    ASSERT_EQ(launcher.size(), 1u);
    EXPECT_EQ(launcher[0].name, "Own");
}

TEST_F(UnitAnimationFileTest, AMalformedFileIsAnErrorNamingItAndTheEntryAndChangesNoList) {
    struct Case {
        const char* text;
        // A piece of the expected message. Positions in messages count from 1, so the element at
        // index 1 is reported as entry 2.
        const char* named;
    };
    const std::vector<Case> cases = {
        {"[1, 2]", "is not a JSON object"},
        {R"({"Animations": [{"Name": "Idle", "Frames": [3]}]})", "is not a JSON object"},
        {R"({"Animations": [{"Name": "Idle"}, {"Name": ""}]})", "'Animations' entry 2 has an empty name"},
        {R"({"Animations": [{"Name": "Idle"}, {"Name": "Walk"}, {"Name": "Idle"}]})",
         "'Animations' entry 3 names 'Idle' a second time"},
        {R"({"Animations": [{"Name": "Idle", "Frames": ["body", ""]}]})",
         "entry 1 ('Idle') has an empty name as frame 2"},
        {R"({"Animations": [{"Name": "Idle", "AlternateFrames": [""]}]})",
         "entry 1 ('Idle') has an empty name as alternate frame 1"},
    };
    for (const Case& c : cases) {
        Definitions lists;
        // The entry put in beforehand shows that Read touches the list only once the whole text is
        // accepted: the repeated 'Idle' is found at entry 3, after two good entries.
        lists.push_back({"Kept", {"body"}, {}});
        try {
            UnitAnimationFile::Read(c.text, "animations.json", lists);
            ADD_FAILURE() << c.text << " was read";
        } catch (const eng::FormatException& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("animations.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.named), std::string::npos) << what;
        }
        ASSERT_EQ(lists.size(), 1u) << c.text;
        EXPECT_EQ(lists[0].name, "Kept") << c.text;
    }
}

}  // namespace

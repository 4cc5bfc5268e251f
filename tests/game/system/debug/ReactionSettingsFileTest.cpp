/*
 * Reads the battle's reaction limit and two command lists from JSON. Read parses a given text,
 * replaces all three settings and throws on bad input. LoadInto works on the data folder and does
 * not throw for a missing or broken file: it logs one message, returns false and leaves the
 * settings alone. It also returns false when the caller has already set a limit. Most of the tests
 * run on the sample data, and two run on a temporary folder in which they control the file.
 */
#include "game/system/debug/ReactionSettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::BattleContextData;
using game::ReactionSettingsFile;

class ReactionSettingsFileTest : public EngineTest {};

TEST_F(ReactionSettingsFileTest, TheSampleRunTakesTheDataFoldersSettingsAndALaunchersSettingsStay) {
    BattleContextData lists;
    ASSERT_TRUE(ReactionSettingsFile::LoadInto(lists));
    EXPECT_EQ(lists.reactionLimit, 1) << "the sample lets a foe answer one blow between two actions";
    EXPECT_EQ(lists.hitReactionExcludedCommands, std::vector<std::int32_t>{1890})
        << "the trickster spirits' heal on their own side is no blow to answer";
    EXPECT_TRUE(lists.knockoutCommands.empty());

    BattleContextData launcher;
    // A limit other than 0 marks the settings as already chosen, so the sample's limit of 1 must
    // not replace it.
    launcher.reactionLimit = 3;
    EXPECT_FALSE(ReactionSettingsFile::LoadInto(launcher));
    EXPECT_EQ(launcher.reactionLimit, 3);
}

TEST_F(ReactionSettingsFileTest, AGoodTextFillsAllThreeSettings) {
    BattleContextData lists;
    // The list 7, 3 is out of numeric order on purpose of the check below, which expects the
    // file's order to be kept.
    ReactionSettingsFile::Read(R"({"Limit": 2, "HitExcludedCommands": [7, 3], "KnockoutCommands": [12]})",
                               "reactions.json", lists);
    EXPECT_EQ(lists.reactionLimit, 2);
    EXPECT_EQ(lists.hitReactionExcludedCommands, (std::vector<std::int32_t>{7, 3}));
    EXPECT_EQ(lists.knockoutCommands, (std::vector<std::int32_t>{12}));

    // Reuses the object filled above, so the zero and the empty list show that Read resets fields
    // the text leaves out.
    ReactionSettingsFile::Read("{}", "reactions.json", lists);
    EXPECT_EQ(lists.reactionLimit, 0) << "fields left out read as their defaults";
    EXPECT_TRUE(lists.hitReactionExcludedCommands.empty());
}

// A data folder of the test's own, made before the engine that reads it.
struct OwnDataFolder {
    testing_support::TempFolder folder{"kestrel-reactions"};
};

// Only the data root differs from the usual test configuration.
eng::EngineConfig ConfigOn(const std::filesystem::path& root) {
    eng::EngineConfig config = testing_support::DefaultTestConfig();
    config.dataRoot = root;
    return config;
}

// The order of the bases matters. C++ builds them from left to right, so the folder exists before
// EngineTest is constructed with its path, and it is destroyed after the engine. As a member of
// this class the folder would be built too late.
class ReactionSettingsFileFolderTest : private OwnDataFolder, public EngineTest {
protected:
    ReactionSettingsFileFolderTest() : EngineTest(ConfigOn(folder.Path())) {}
    const std::filesystem::path& Root() const { return folder.Path(); }
};

TEST_F(ReactionSettingsFileFolderTest, AMissingFileIsOneWarningNamingItAndKeepsTheDefaults) {
    BattleContextData lists;
    // Nothing has been written to the folder yet, so this is the case of the missing file.
    EXPECT_FALSE(ReactionSettingsFile::LoadInto(lists));
    EXPECT_EQ(lists.reactionLimit, 0);
    EXPECT_TRUE(lists.knockoutCommands.empty());
    EXPECT_EQ(console().Count(eng::LogType::Warning,
                              "'battle/reactions' is missing from the data folder; no unit reacts in battle"),
              1u);
}

TEST_F(ReactionSettingsFileFolderTest, ABrokenFileIsOneErrorNamingItAndKeepsTheDefaults) {
    // An ofstream does not create folders, so "battle" has to exist first.
    std::filesystem::create_directories(Root() / "battle");
    // The stream is a temporary and closes at the end of the statement, which puts the text on
    // disk before LoadInto reads it.
    std::ofstream(Root() / "battle" / "reactions.json") << "{\"Limit\": -2}";
    BattleContextData lists;
    EXPECT_FALSE(ReactionSettingsFile::LoadInto(lists));
    EXPECT_EQ(lists.reactionLimit, 0);
    // The same fault that makes Read throw is logged here, under the file's name without its
    // extension.
    EXPECT_EQ(console().Count(eng::LogType::Error, "'battle/reactions': 'Limit' is -2"), 1u);
}

TEST_F(ReactionSettingsFileTest, AMalformedFileIsAnErrorNamingItAndTheEntryAndChangesNothing) {
    struct Case {
        const char* text;
        const char* named;
    };
    // Entries count from 1, so in [4, 0] the bad command is entry 2. A limit of the wrong type is
    // reported like a text that is no object, while a negative one is named with its value.
    const std::vector<Case> cases = {
        {"[1]", "is not a JSON object"},
        {"{\"Limit\": \"one\"}", "is not a JSON object"},
        {"{\"Limit\": -1}", "'Limit' is -1"},
        {"{\"HitExcludedCommands\": [4, 0]}", "'HitExcludedCommands' entry 2 names the command 0"},
        {"{\"KnockoutCommands\": [9, 9]}", "'KnockoutCommands' entry 2 lists the command 9 a second time"},
    };
    for (const Case& c : cases) {
        BattleContextData lists;
        // Neither 5 nor the list with 8 occurs in the texts, so a value that slipped in from a
        // rejected text could not pass for the old one.
        lists.reactionLimit = 5;
        lists.knockoutCommands = {8};
        try {
            ReactionSettingsFile::Read(c.text, "reactions.json", lists);
            // Does not end the test, so the remaining cases are still tried.
            ADD_FAILURE() << c.text << " was read";
        } catch (const eng::FormatException& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("reactions.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.named), std::string::npos) << what;
        }
        EXPECT_EQ(lists.reactionLimit, 5) << c.text;
        EXPECT_EQ(lists.knockoutCommands, (std::vector<std::int32_t>{8})) << c.text;
    }
}

}  // namespace

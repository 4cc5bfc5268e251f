/*
 * Parses the sample sound data and then hand-written texts, checking both accepted values and
 * refusals. Files are read whole into strings and handed to the bank or configuration parser,
 * which returns plain data or throws a format exception. The sample test ties file names to bank
 * kinds and looping, the second test covers attributes and defaults, and the last feeds broken
 * inputs and looks for a telling fragment in the message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Errors.h"
#include "engine/native/sound/VornData.h"
#include "support/EngineTest.h"

namespace {

using eng::vorn::VornBankKind;
using eng::vorn::VornData;
using eng::vorn::VornItemKind;

std::string Read(const std::filesystem::path& path) {
    // Binary mode keeps line endings as stored. A file that cannot be opened yields an empty
    // string, which the bank parser refuses because the header is absent.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(VornDataTest, EverySampleBankAndTheConfigurationParse) {
    const auto folder = testing_support::SampleDataRoot() / "sound";
    int banks = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".bank")
            continue;
        SCOPED_TRACE(file.path().filename().string());
        const auto bank = VornData::ParseBank(Read(file.path()));
        // Fatal, because items[0] is read below and would be out of range in an empty bank.
        ASSERT_EQ(bank.items.size(), 1u);
        // The second extension says which kind of bank the registry plays it as.
        const bool music = file.path().stem().extension() == ".music";
        EXPECT_EQ(bank.kind, music ? VornBankKind::Music : VornBankKind::Sound);
        EXPECT_EQ(bank.items[0].kind, music ? VornItemKind::Music : VornItemKind::Sound);
        // Music loops, but for the lantern's cut-scene track and the title's attract track, which play once
        // under their scenes.
        const std::string name = file.path().filename().string();
        const bool once =
            name == "music_lantern_lantern.music.bank" || name == "music_attract_attract.music.bank";
        EXPECT_EQ(bank.items[0].loop, music && !once);
        EXPECT_GT(bank.items[0].seconds, 0.0);
        ++banks;
    }
    // Without this count, a folder holding no banks would pass, as the loop body would never run.
    EXPECT_EQ(banks, 17);

    const auto config = VornData::ParseConfiguration(Read(folder / "engine_config.txt"));
    // Must stop the test on a mismatch, since categories[2] is read next.
    ASSERT_EQ(config.categories.size(), 6u);
    EXPECT_EQ(config.categories[2].id, 2);
    EXPECT_EQ(config.categories[2].name, "system");
    EXPECT_EQ(config.presets.size(), 4u);
    EXPECT_EQ(config.busEffects, (std::vector<std::int32_t>{2, 1}));
}

TEST(VornDataTest, ItemsKeepTheirAttributesAndDefaults) {
    // The text packs in what the parser has to skip or tolerate: a byte order mark, a comment and
    // a blank line before the header, both kinds of line ending, leading indentation and trailing
    // spaces.
    const auto bank = VornData::ParseBank(
        "\xEF\xBB\xBF# two items\r\n\r\nvorn-bank 1 music\r\n"
        "music theme 12.5 loop category=1 tempo=90 sections=a,b modes=x layers=3\r\n"
        "  instrument bell 1.5   \r\n"
        "music plain 3\n");
    ASSERT_EQ(bank.items.size(), 3u);
    const auto& theme = bank.items[0];
    EXPECT_EQ(theme.name, "theme");
    EXPECT_DOUBLE_EQ(theme.seconds, 12.5);
    EXPECT_TRUE(theme.loop);
    EXPECT_EQ(theme.category, 1);
    EXPECT_EQ(theme.tempo, 90);
    EXPECT_EQ(theme.sections, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(theme.modes, (std::vector<std::string>{"x"}));
    EXPECT_EQ(theme.layers, 3);
    // A music bank may hold instruments beside its music pieces, whereas a sound item in one is
    // refused in the next test.
    EXPECT_EQ(bank.items[1].kind, VornItemKind::Instrument);
    // Without a category attribute the value is -1, which stays distinct from the valid id 0.
    EXPECT_EQ(bank.items[1].category, -1);
    // A piece without sections has one called "main"; tempo 120 and one layer.
    EXPECT_EQ(bank.items[2].sections, (std::vector<std::string>{"main"}));
    EXPECT_EQ(bank.items[2].tempo, 120);
    EXPECT_EQ(bank.items[2].layers, 1);
}

TEST(VornDataTest, BrokenDataIsRefusedNamingTheLine) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // One character above the limit of 256.
    const std::string longName(257, 'n');
    // Counting from 0 through 1024 produces 1025 items, one more than allowed.
    const std::string tooMany = [] {
        std::string s = "vorn-bank 1 sound\n";
        for (int i = 0; i <= 1024; ++i)
            s += "sound s" + std::to_string(i) + " 1\n";
        return s;
    }();
    // The filler sits in a comment line, so the size is the sole reason to refuse this text.
    const std::string huge = "vorn-bank 1 sound\n# " + std::string(VornData::kMaxBytes, 'x') + "\n";
    // Kept in a named string because Case stores bare pointers; c_str() on a temporary would
    // dangle once the loop starts.
    const std::string withLongName = "vorn-bank 1 sound\nsound " + longName + " 1\n";
    for (const Case& c : {
             Case{"", "must start with"},
             Case{"sound a 1\n", "must start with"},
             Case{"vorn-bank 2 sound\n", "version 1"},
             Case{"vorn-bank 1 noise\n", "bank kind"},
             Case{"vorn-bank 1 sound\nmusic a 1\n", "line 2"},
             Case{"vorn-bank 1 music\nsound a 1\n", "cannot hold"},
             Case{"vorn-bank 1 sound\nsound a\n", "play length"},
             Case{"vorn-bank 1 sound\nsound a -1\n", "play length"},
             Case{"vorn-bank 1 sound\nsound a 1e9\n", "play length"},
             Case{"vorn-bank 1 sound\nsound a 0 loop\n", "above 0"},
             Case{"vorn-bank 1 sound\nsound a 1 tempo=90\n", "no attribute"},
             Case{"vorn-bank 1 sound\nsound a 1 category=x\n", "category"},
             Case{"vorn-bank 1 sound\nsound a 1 category=1 category=2\n", "twice"},
             Case{"vorn-bank 1 music\nmusic a 1 sections=a,a\n", "twice"},
             Case{"vorn-bank 1 music\nmusic a 1 sections=a,,b\n", "1 to 15"},
             Case{"vorn-bank 1 sound\nsound a 1 fast\n", "neither"},
             Case{"vorn-bank 1 sound\nsound a\x01 1\n", "control"},
             Case{withLongName.c_str(), "1 to 256"},
             Case{tooMany.c_str(), "at most 1024"},
             Case{huge.c_str(), "larger than"},
         }) {
        // Shortened because the oversized input would otherwise be printed in full on failure.
        SCOPED_TRACE(std::string(c.text).substr(0, 60));
        // A try block is used so that the message can be inspected; an exception of another type
        // leaves the loop and fails the test.
        try {
            VornData::ParseBank(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const eng::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
    // These cover an extra header word, a repeated category id, a repeated category name, a preset
    // id that is not a number, two refused bus lines and an unknown keyword. Only the exception
    // type is checked, not the message.
    for (const char* text : {
             "vorn-config 1 extra\n",
             "vorn-config 1\ncategory 0 a\ncategory 0 b\n",
             "vorn-config 1\ncategory 0 a\ncategory 1 a\n",
             "vorn-config 1\npreset x a\n",
             "vorn-config 1\nbus 1 2\n",
             "vorn-config 1\nbus 0 9\n",
             "vorn-config 1\nchannel 0 a\n",
         }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(VornData::ParseConfiguration(text), eng::FormatException);
    }
}

}  // namespace

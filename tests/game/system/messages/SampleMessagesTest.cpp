/*
 * Runs the sample's start-up and checks that the message tables load in the language the system
 * language selects and that their texts resolve. A test sets the system language, where it needs
 * another than English, before Boot, because the tables are loaded during that run. The keys to
 * look up are read straight from the sample's CSV files, independently of the game's own loader,
 * so a row that names a key without a text makes a test fail.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "game/app/BootTestSupport.h"
#include "game/core/MessageKeys.h"
#include "game/core/log/Log.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/KeyTables.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"

namespace {

using game::MessageTable;

// Every message key the sample's master tables name: (table, column) pairs whose values are message keys.
std::set<std::string> KeysNamedByTheSampleTables() {
    // This list is kept by hand: a table or column that starts to hold message keys is covered
    // only once it is added here.
    const std::vector<std::pair<std::string, std::vector<std::string>>> columns{
        {"character", {"nameKey"}}, {"enemy", {"nameKey"}},   {"equipment", {"textKey"}},
        {"ability", {"text0"}},     {"command", {"nameKey"}}, {"condition", {"text0", "panelText"}},
        {"location", {"text0"}},    {"map", {"nameKey"}},     {"content", {"nameKey", "detailKey"}},
        {"table23", {"nameKey"}},
    };
    // A set, so a key named by several rows or tables counts once towards the minimum checked
    // later.
    std::set<std::string> keys;
    for (const auto& [table, names] : columns) {
        // A file that cannot be opened gives an empty header and no rows, so it adds no keys and
        // raises no error here; the minimum count in ExpectEveryNamedKeyToHaveAText guards against
        // that.
        std::ifstream in(testing_support::SampleDataRoot() / "master" / (table + ".csv"));
        std::string line;
        std::getline(in, line);
        std::vector<std::string> header;
        std::stringstream headerFields(line);
        // Splits at each comma without regard to quotes, so a key column must not come after a
        // quoted field that contains a comma.
        for (std::string field; std::getline(headerFields, field, ',');)
            header.push_back(field);
        while (std::getline(in, line)) {
            std::vector<std::string> fields;
            std::stringstream row(line);
            for (std::string field; std::getline(row, field, ',');)
                fields.push_back(field);
            // Finds columns by header name, so their order in the file is free. The index is
            // bounded by both lists because getline yields no field after a trailing comma: the
            // row "7,key," gives two fields under a header of three.
            for (const std::string& name : names)
                for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i)
                    if (header[i] == name && !fields[i].empty())
                        keys.insert(fields[i]);
        }
    }
    return keys;
}

class SampleMessagesTest : public EngineTest {
protected:
    // The start-up chain until its data is ready (master data, then the message tables) or the message
    // tables failed; answers whether they loaded.
    bool Boot() {
        boot_test::Boot(host);
        // Start-up keeps only the game's own lines on the console; a text defined twice is a warning.
        eng::Debug::consoleLogger().filterLogType = eng::LogType::Warning;
        // Ends the wait on success and on a failed load alike, so a failure does not use up the
        // limit of 900. HasInstance comes first because the table may not exist yet in the early
        // part of the run.
        EXPECT_TRUE(host.RunUntil(
            [] {
                return boot_test::DataReady() ||
                       (MessageTable::HasInstance() && MessageTable::Instance()->HasFailed());
            },
            900));
        // A load that failed gives false here while the wait above still counts as passed, which
        // is what the Japanese test relies on.
        return MessageTable::HasInstance() && MessageTable::Instance()->IsLoaded();
    }

    void ExpectEveryNamedKeyToHaveAText() {
        const std::set<std::string> keys = KeysNamedByTheSampleTables();
        // Without a minimum, an empty key set would let the loop pass with nothing checked. A
        // failing ASSERT leaves this helper only; the calling test goes on.
        ASSERT_GT(keys.size(), 60u);
        for (const std::string& key : keys)
            EXPECT_FALSE(MessageTable::Instance()->Get(key).empty()) << key;
    }
};

TEST_F(SampleMessagesTest, StartUpLoadsTheEnglishTextsOfEveryNameTheSampleUses) {
    // Must come before Boot: the zero count of [Text] warnings below means something only if that
    // level was on while the tables loaded.
    game::Log::Instance().SetEnabled(game::LogLevel::Text, true);  // a key defined twice would warn
    ASSERT_TRUE(Boot()) << MessageTable::Instance()->LoadError();
    const eng::Ref<MessageTable>& table = MessageTable::Instance();
    EXPECT_EQ(table->GetLanguage(), 2);
    // The game's log writes its lines as Error entries, so even this success line is counted under
    // that type.
    EXPECT_EQ(console().Count(eng::LogType::Error, "message tables loaded in English (language 2, "), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "[Text]"), 0u);
    ExpectEveryNamedKeyToHaveAText();

    EXPECT_EQ(table->Get("title.new_game"), "New Game");
    EXPECT_EQ(table->Get("chara.ada"), "Ada");
    // The line break inside the text must arrive as carriage return plus line feed.
    EXPECT_NE(table->Get("story.opening").find("dark.\r\nWithout"), std::string::npos);
    EXPECT_EQ(table->FindSpeakerMessageKey("story.maren.request"), std::optional<std::string>("chara.maren"));
    // The key labels of the input services are the tables' texts.
    EXPECT_EQ(game::KeyTables::GetKeyLabel(game::InputAction::Decide), "Enter");
    // The variable has to be set before Get, which puts its current value into the text.
    table->SetVariable(MessageTable::kVariableNumber, "35");
    EXPECT_EQ(table->Get("battle.gained_money"), "Gained 35 gold.");
}

TEST_F(SampleMessagesTest, OnAGermanSystemTheTextsAreGerman) {
    eng::Application::set_systemLanguage(eng::SystemLanguage::German);
    ASSERT_TRUE(Boot()) << MessageTable::Instance()->LoadError();
    const eng::Ref<MessageTable>& table = MessageTable::Instance();
    EXPECT_EQ(table->GetLanguage(), 5);
    EXPECT_EQ(console().Count(eng::LogType::Error, "message tables loaded in German (language 5, "), 1u);
    ExpectEveryNamedKeyToHaveAText();

    EXPECT_EQ(table->Get("title.new_game"), "Neues Spiel");
    // Strings are compared byte by byte, so this source file and the table must use the same
    // encoding for the umlauts.
    EXPECT_EQ(table->Get("item.herb_tonic"), "Kräutertonikum");
    // Goes one step further than FindSpeakerMessageKey in the English test: it gives the speaker's
    // text, not the key.
    EXPECT_EQ(table->GetSpeakerName("story.maren.request"), "Älteste Maren");
    EXPECT_EQ(game::KeyTables::GetKeyLabel(game::InputAction::Decide), "Eingabe");
    // The help panels of the extended options page read these places.
    EXPECT_EQ(table->Get(game::MessageKeys::At(383)), "Hoch und Runter wählen eine Einstellung.");
    for (const std::int32_t place : {384, 385, 386, 435, 612, 623, 628})
        EXPECT_FALSE(table->Get(game::MessageKeys::At(place)).empty()) << place;
}

TEST_F(SampleMessagesTest, ALanguageTheSampleDoesNotHaveEndsTheLoadWithAClearError) {
    eng::Application::set_systemLanguage(eng::SystemLanguage::Japanese);
    // Boot must end through HasFailed and not by running out of time, since its own wait
    // expectation still has to pass.
    EXPECT_FALSE(Boot());
    const eng::Ref<MessageTable>& table = MessageTable::Instance();
    // The language number is settled even though its tables did not load.
    EXPECT_EQ(table->GetLanguage(), 1);
    EXPECT_NE(table->LoadError().find("'system_japanese' (not in the registry)"), std::string::npos)
        << table->LoadError();
    EXPECT_FALSE(boot_test::DataReady()) << "start-up goes no further without its texts";
}

}  // namespace

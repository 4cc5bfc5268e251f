#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Application.h"
#include "game/core/log/Log.h"
#include "game/system/assets/MasterDataStartup.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/MessageTableStartup.h"
#include "support/EngineTest.h"

namespace {

using game::MessageTable;

// Every message key the sample's master tables name: (table, column) pairs whose values are message keys.
std::set<std::string> KeysNamedByTheSampleTables() {
    const std::vector<std::pair<std::string, std::vector<std::string>>> columns{
        {"character", {"nameKey"}}, {"enemy", {"nameKey"}},   {"equipment", {"textKey"}},
        {"ability", {"text0"}},     {"command", {"nameKey"}}, {"condition", {"text0", "panelText"}},
        {"location", {"text0"}},    {"map", {"nameKey"}},     {"content", {"nameKey", "detailKey"}},
    };
    std::set<std::string> keys;
    for (const auto& [table, names] : columns) {
        std::ifstream in(testing_support::SampleDataRoot() / "master" / (table + ".csv"));
        std::string line;
        std::getline(in, line);
        std::vector<std::string> header;
        std::stringstream headerFields(line);
        for (std::string field; std::getline(headerFields, field, ',');)
            header.push_back(field);
        while (std::getline(in, line)) {
            std::vector<std::string> fields;
            std::stringstream row(line);
            for (std::string field; std::getline(row, field, ',');)
                fields.push_back(field);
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
    // Master data, then the message tables, as the host boots them.
    game::MessageTableLoadReport Boot() {
        std::optional<game::MessageTableLoadReport> report;
        game::MasterDataStartup::Start([&](const game::MasterDataLoadReport& data) {
            ASSERT_TRUE(data.loaded) << data.error;
            game::MessageTableStartup::Start([&](const game::MessageTableLoadReport& r) { report = r; });
        });
        EXPECT_TRUE(host.RunUntil([&] { return report.has_value(); }, 120));
        return report.value_or(game::MessageTableLoadReport{});
    }

    void ExpectEveryNamedKeyToHaveAText() {
        const std::set<std::string> keys = KeysNamedByTheSampleTables();
        ASSERT_GT(keys.size(), 60u);
        for (const std::string& key : keys)
            EXPECT_FALSE(MessageTable::Instance()->Get(key).empty()) << key;
    }
};

TEST_F(SampleMessagesTest, TheHostLoadsTheEnglishTextsOfEveryNameTheSampleUses) {
    game::Log::Instance().SetEnabled(game::LogLevel::Text, true);  // a key defined twice would warn
    const game::MessageTableLoadReport report = Boot();
    ASSERT_TRUE(report.loaded) << report.error;
    EXPECT_EQ(report.language, 2);
    EXPECT_EQ(console().Count(eng::LogType::Log, "Message tables loaded in English (language 2): "), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning), 0u);
    ExpectEveryNamedKeyToHaveAText();

    const eng::Ref<MessageTable>& table = MessageTable::Instance();
    EXPECT_EQ(table->Get("title.new_game"), "New Game");
    EXPECT_EQ(table->Get("chara.ada"), "Ada");
    EXPECT_NE(table->Get("story.opening").find("dark.\r\nWithout"), std::string::npos);
    EXPECT_EQ(table->FindSpeakerMessageKey("story.maren.request"), std::optional<std::string>("chara.maren"));
    table->SetVariable(MessageTable::kVariableNumber, "35");
    EXPECT_EQ(table->Get("battle.gained_money"), "Gained 35 gold.");
}

TEST_F(SampleMessagesTest, OnAGermanSystemTheTextsAreGerman) {
    eng::Application::set_systemLanguage(eng::SystemLanguage::German);
    const game::MessageTableLoadReport report = Boot();
    ASSERT_TRUE(report.loaded) << report.error;
    EXPECT_EQ(report.language, 5);
    EXPECT_EQ(console().Count(eng::LogType::Log, "Message tables loaded in German (language 5): "), 1u);
    ExpectEveryNamedKeyToHaveAText();

    const eng::Ref<MessageTable>& table = MessageTable::Instance();
    EXPECT_EQ(table->Get("title.new_game"), "Neues Spiel");
    EXPECT_EQ(table->Get("item.herb_tonic"), "Kräutertonikum");
    EXPECT_EQ(table->GetSpeakerName("story.maren.request"), "Älteste Maren");
}

TEST_F(SampleMessagesTest, ALanguageTheSampleDoesNotHaveEndsTheLoadWithAClearError) {
    eng::Application::set_systemLanguage(eng::SystemLanguage::Japanese);
    const game::MessageTableLoadReport report = Boot();
    EXPECT_FALSE(report.loaded);
    EXPECT_EQ(report.language, 1);
    EXPECT_NE(report.error.find("'system_japanese' (not in the registry)"), std::string::npos)
        << report.error;
    EXPECT_EQ(console().Count(eng::LogType::Error, "Message tables did not load in Japanese (language 1): "),
              1u);
}

}  // namespace

/*
 * Pins down two promises of a user record: one serialised straight after construction holds empty
 * strings and a zero rather than null, and Clone gives separate fields but the same settings
 * object.
 */
#include "game/state/userdata/UserRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(UserRecordTest, ANewRecordWrittenAtOnceWritesEveryTextEmpty) {
    const std::string json = eng::Json::ToJson(game::UserRecord());
    // The text searched for has no space after the colon, so this also fixes the compact form of
    // the JSON.
    for (const char* field : {"formationText", "charactersText", "locationKeyA", "locationKeyB",
                              "switchesText", "knownAbilityIdsText", "intListAText"})
        EXPECT_NE(json.find(std::string("\"") + field + "\":\"\""), std::string::npos)
            << field << " in " << json;
    EXPECT_NE(json.find("\"playTime\":0"), std::string::npos) << json;
    EXPECT_EQ(json.find("null"), std::string::npos) << "no field is left none: " << json;
}

TEST(UserRecordTest, ACloneCopiesTheFieldsAndSharesTheSettings) {
    game::UserRecord record;
    record.money = 120;
    record.playTime = 7260.5;
    record.locationKeyA = "area.emberford";
    record.settings = std::make_shared<game::UserSettings>();
    game::UserRecord clone = record.Clone();
    EXPECT_EQ(clone.money, 120);
    EXPECT_EQ(clone.playTime, 7260.5);
    EXPECT_EQ(clone.locationKeyA, "area.emberford");
    // Compares the pointers, not the contents: an equal copy of the settings would fail here.
    EXPECT_EQ(clone.settings, record.settings);
    clone.money = 5;
    EXPECT_EQ(record.money, 120) << "the clone is a record of its own";
}

}  // namespace

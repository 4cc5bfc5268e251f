/*
 * Checks how the battle's alias calls reach whatever shows text. The "With" variants take a host
 * and a message table directly, so a recording host can show exactly what arrives, while the plain
 * variants find their host through the textHost seam, which answers null until a menu window host
 * exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleTextHost.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace {

// A host that writes down what it is asked to show.
struct RecordingHost : game::BattleTextHost {
    void ShowMessage(const std::string& key) override { lines.push_back("message " + key); }
    void SetInfoText(const std::string& text) override { lines.push_back("info " + text); }
    std::vector<std::string> lines;
};

// The sample battle with the message tables built from the sample's master data (its aliases and text
// entries; no message files).
class BattleTextHostTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        // The text keeps its placeholders in braces, so the test can tell a raw table entry from a
        // filled-in one.
        messages->AddIfAbsent("item.parameter.line", "{parameter_name} +{parameter_value}");
        messages->LoadFiles();
    }
    game::MessageTable* messages = nullptr;
};

TEST_F(BattleTextHostTest, AliasesReachTheHostAsAKeyOrAsTheirText) {
    RecordingHost recorder;
    game::BattleUtility::OpenMenuByAliasWith(recorder, *messages, "item.parameter.line");
    game::BattleUtility::ShowTextByAliasWith(recorder, *messages, "item.parameter.line");
    game::BattleUtility::OpenMenuByAliasWith(recorder, *messages, "alias.unknown");
    game::BattleUtility::ShowTextByAliasWith(recorder, *messages, "alias.unknown");
    // The menu call passes the alias on as a key, the text call passes the table's text with its
    // placeholders unfilled. An unknown alias still reaches the host in both cases, but as an
    // empty string.
    EXPECT_EQ(recorder.lines,
              (std::vector<std::string>{"message item.parameter.line",
                                        "info {parameter_name} +{parameter_value}", "message ", "info "}));
}

TEST_F(BattleTextHostTest, TheBattleReachesTheCommandWindowHostWhileOneRuns) {
    const auto& seam = game::BattleSeams::Current().textHost;
    ASSERT_TRUE(seam);
    // The seam function itself is installed; it is its answer that is null, so a caller has to
    // test both.
    EXPECT_EQ(seam(), nullptr);
    EXPECT_NO_THROW(game::BattleUtility::OpenMenuByAlias("item.parameter.line")) << "no host: nothing";
    EXPECT_NO_THROW(game::BattleUtility::ShowTextByAlias("item.parameter.line"));

    auto* menuHost = eng::GameObject::Create("Menu host")->AddComponent<game::MenuWindowHost>();
    // The cast turns the component into its host base, so that the comparison is between pointers
    // of the same type.
    EXPECT_EQ(seam(), static_cast<game::BattleTextHost*>(menuHost));
    EXPECT_NO_THROW(game::BattleUtility::OpenMenuByAlias("item.parameter.line"))
        << "a host not set up yet shows nothing";
}

}  // namespace

/*
 * Checks that the title scene turns the rows of a master table into message variables, which
 * message text names in braces. The set-up writes a two-row table and the English message files,
 * then loads the data. The test makes the call once before a message table exists and once after
 * the table's load coroutine has finished.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/title/TitleSceneController.h"

namespace {

using game::TitleSceneController;

class TitleMessageVariablesTest : public CopiedDataTest {
protected:
    void SetUp() override {
        WriteTable("table81",
                   "id,characterId,int02,int03,variableName,nameKey\n"
                   "1,1,0,0,ada,chara.ada\n2,0,0,0,ghost,no.such.key\n");
        const auto english = copy.root() / "message" / "english";
        master_test::WriteFile(english / "system.txt", "");
        master_test::WriteFile(english / "story.txt", "chara.ada\tAda\r\n");
        master_test::WriteFile(english / "battle.txt", "");
        master_test::WriteFile(english / "speaker.txt", "");
        ASSERT_TRUE(LoadAll());
    }
};

TEST_F(TitleMessageVariablesTest, EachRecordSetsItsVariableAndAKeyWithoutAMessageGivesTheEmptyText) {
    EXPECT_EQ(TitleSceneController::LoadMessageVariables(), 0u) << "no message tables yet";
    auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
    messages->Reset();
    const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
    ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 20));
    // Gives the variable a text first, so the empty result below shows that an unknown key
    // overwrites it instead of skipping the row.
    messages->SetVariable("ghost", "before");

    // The row with the unknown key counts too, hence 2.
    EXPECT_EQ(TitleSceneController::LoadMessageVariables(), 2u);
    EXPECT_EQ(messages->Substitute("{ada}|{ghost}|"), "Ada||");
}

}  // namespace

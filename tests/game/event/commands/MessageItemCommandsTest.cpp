/*
 * Runs the item, field object event and message variable commands as scripts and checks what they
 * change: the held count of an item, the objects and flags the fake field was given, and the text
 * the message table substitutes. Waiting is tested by holding a condition, letting frames pass and
 * then releasing it. A command without its operands or its field must stop the event with its name
 * in the error.
 */
#include "game/event/commands/MessageItemCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/event/commands/MainTableTestSupport.h"
#include "game/system/messages/MessageTable.h"

namespace {

using main_table_test::TableOp;

class MessageItemCommandsTest : public main_table_test::MainTableTest {};

TEST_F(MessageItemCommandsTest, ItemsAreGivenAndTakenByRecordIdUnderEveryName) {
    const std::int32_t before = Held(1);
    Run({TableOp("GiveItem", {}, {1, 3}), TableOp("TakeItem", {}, {1, 1}),
         TableOp("TakeItemAlias", {}, {1, 1})});
    EXPECT_EQ(Error(), "");
    // 3 given and 1 taken twice leaves 1 more, so the alias must take as TakeItem does.
    EXPECT_EQ(Held(1), before + 1);
}

TEST_F(MessageItemCommandsTest, AMissingOperandStopsTheEventNamingTheCommandAndChangesNothing) {
    for (const char* command : {"GiveItem", "TakeItem", "RunFieldObjectEvent", "SetMessageVariable"}) {
        SCOPED_TRACE(command);
        const std::int32_t before = Held(1);
        // One int is too few for each of these, and SetMessageVariable also gets no text.
        Run({TableOp(command, {}, {1})});
        EXPECT_NE(Error().find(command), std::string::npos) << Error();
        EXPECT_EQ(Held(1), before);
        EXPECT_TRUE(field.begun.empty());
    }
}

TEST_F(MessageItemCommandsTest, AFieldObjectsEventBeginsWithTheObjectAndTheEventWaitsWhileItRuns) {
    eng::GameObject* door = eng::GameObject::Create("Door");
    field.objects[7] = door;
    field.objectEventActive = true;
    // Object 0 is the default object, the player; ints 2 = 1 turns the second flag off.
    StartOps({TableOp("RunFieldObjectEvent", {}, {0, 0, 1}), TableOp("RunFieldObjectEvent", {}, {7, 0, 0})});
    Frames(3);
    ASSERT_TRUE(manager->IsRunning());
    // The second instruction must not have begun while the first object's event is active.
    EXPECT_EQ(field.begun, (std::vector<eng::GameObject*>{field.player}));
    field.objectEventActive = false;
    Frames(3);
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_EQ(field.begun, (std::vector<eng::GameObject*>{field.player, door}));
    // Third int 1 gives a second flag of false, third int 0 gives true.
    EXPECT_EQ(field.beginFlags, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}}));
    // An id the field does not know hands it no object.
    Run({TableOp("RunFieldObjectEvent", {}, {99, 0, 0})});
    EXPECT_EQ(field.begun.back(), nullptr);
}

TEST_F(MessageItemCommandsTest, AFieldObjectsEventWithoutAFieldToRunItStopsTheEvent) {
    // Field object events go through the same handler as map transfers, so removing it leaves
    // nobody to run them.
    manager->ClearMapTransferHandler(&field);
    Run({TableOp("RunFieldObjectEvent", {}, {0, 0, 0})});
    EXPECT_NE(Error().find("RunFieldObjectEvent"), std::string::npos);
}

TEST_F(MessageItemCommandsTest, TheMessageVariableTakesTheTextWithoutItsIconTagOnceMessagesAreReady) {
    game::MessageTable& messages = *game::MessageTable::Instance();
    messages.AddIfAbsent("test.found", ":tonic:Herb Tonic");
    manager->MessageReady = 0;
    StartOps({TableOp("SetMessageVariable", {"found", "test.found"})});
    Frames(3);
    // A name without a value keeps its braces, which makes the unset variable visible here.
    EXPECT_EQ(messages.Substitute("[{found}]"), "[{found}]") << "waits while messages are not ready";
    manager->MessageReady = 1;
    Frames(2);
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_EQ(messages.Substitute("[{found}]"), "[Herb Tonic]");
}

}  // namespace

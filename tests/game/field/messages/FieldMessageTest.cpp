/*
 * Sends field messages to a target's own receivers, to the registered group members, or to both,
 * and checks who got them and what they held. The fixture registers two members that listen and
 * one that does not, and gives the target one receiver and one empty slot. Send returns the number
 * of receivers reached, and the tests compare that number with the messages the receivers have
 * kept.
 */
#include "game/field/messages/FieldMessage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/field/messages/FieldMessageRecord.h"
#include "game/field/messages/IFieldMessageReceiver.h"
#include "game/field/messages/IFieldMessageTarget.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMessage;
using game::FieldMessageRecord;

// Keeps every message it takes.
class Receiver : public game::IFieldMessageReceiver {
public:
    void ReceiveFieldMessage(const FieldMessageRecord& message) override { taken.push_back(message); }
    std::vector<FieldMessageRecord> taken;
};

// Hands out the array as it stands, null slots included, so Send has to skip an empty slot and
// leave it out of its count.
class Target final : public game::IFieldMessageTarget {
public:
    std::array<game::IFieldMessageReceiver*, 2> GetMessageReceivers() override { return receivers; }
    std::array<game::IFieldMessageReceiver*, 2> receivers{};
};

// A group member that takes messages, and one that does not.
class ListeningMember final : public game::GroupMember, public Receiver {
public:
    std::int32_t GetCategoryMask() const override { return 1; }
};
// It answers the same mask as the listening member, so the two differ only in that this one is no
// receiver. It is registered too, yet must not be counted.
class DeafMember final : public game::GroupMember {
public:
    std::int32_t GetCategoryMask() const override { return 1; }
};

// Two listening members around a deaf one, all registered (the mask passes none: a broadcast goes to every
// registered member, not only the active ones), and a target whose second receiver is none.
class FieldMessageTest : public EngineTest {
protected:
    FieldMessageTest() {
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* object = eng::GameObject::Create("Member");
            // The cast on one branch gives both branches the common type GroupMember*; pointers to
            // two unrelated classes would not compile here.
            game::GroupMember* member =
                i == 1 ? static_cast<game::GroupMember*>(object->AddComponent<DeafMember>())
                       : object->AddComponent<ListeningMember>();
            game::ObjectGroupRegistry::Instance().Register(member);
            if (i != 1)
                listening.push_back(dynamic_cast<ListeningMember*>(member));
        }
        target.receivers = {&first, nullptr};
    }
    // Relies on the constructor having found exactly two listeners, the members made at i = 0 and
    // i = 2.
    std::size_t Broadcasts() const { return listening[0]->taken.size() + listening[1]->taken.size(); }

    Receiver first;
    Target target;
    std::vector<ListeningMember*> listening;
};

TEST_F(FieldMessageTest, TheFlagsChooseTheTargetsReceiversTheRegisteredListenersBothOrNone) {
    struct Case {
        bool toReceivers;
        bool broadcast;
        std::int32_t reached;
        std::size_t byTarget;
        std::size_t byMembers;
    };
    // The count reached is the sum of the other two: with both flags set, 1 receiver of the target
    // and 2 members make 3.
    const Case cases[] = {
        {true, false, 1, 1, 0}, {false, true, 2, 0, 2}, {true, true, 3, 1, 2}, {false, false, 0, 0, 0}};
    // The receivers live through all the cases, so what they kept is cleared first; otherwise the
    // third case would find 2 messages at the target's receiver instead of 1.
    for (const Case& c : cases) {
        first.taken.clear();
        for (ListeningMember* member : listening)
            member->taken.clear();
        EXPECT_EQ(FieldMessage::Send(&target, "Ping", "data", 7, c.toReceivers, c.broadcast), c.reached)
            << c.toReceivers << c.broadcast;
        EXPECT_EQ(first.taken.size(), c.byTarget) << c.toReceivers << c.broadcast;
        EXPECT_EQ(Broadcasts(), c.byMembers) << c.toReceivers << c.broadcast;
    }
}

TEST_F(FieldMessageTest, EveryReceiverTakesTheOneMessageBuiltFromTheArguments) {
    FieldMessage::Send(&target, "Ping", "data", -3, true, true, {"a", "b"});
    for (const std::vector<FieldMessageRecord>* taken :
         {&first.taken, &listening[0]->taken, &listening[1]->taken}) {
        // An assertion that ends the test, because front() on an empty vector is undefined.
        ASSERT_EQ(taken->size(), 1u);
        EXPECT_EQ(taken->front().name, "Ping");
        EXPECT_EQ(taken->front().data, "data");
        EXPECT_EQ(taken->front().number, -3);
        EXPECT_EQ(taken->front().list, (std::vector<std::string>{"a", "b"}));
    }
}

// A null target is allowed even when its receivers are asked for: that part adds 0, and the
// broadcast still reaches its 2 members.
TEST_F(FieldMessageTest, WithoutATargetOnlyTheBroadcastIsDelivered) {
    EXPECT_EQ(FieldMessage::Send(nullptr, "Ping", "data", 1, true, false), 0);
    EXPECT_EQ(FieldMessage::Send(nullptr, "Ping", "data", 1, true, true), 2);
}

}  // namespace

/*
 * Checks a queue that shows one keyed request at a time on a display object, which it switches on
 * and off. Requests enter through a forwarder, and Next moves on to the oldest waiting key or
 * hides the display when none is left.
 */
#include "game/core/DisplayQueue.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/DisplayQueueForwarder.h"
#include "support/EngineTest.h"

namespace {

using game::DisplayQueue;

class DisplayQueueTest : public EngineTest {};

TEST_F(DisplayQueueTest, OneRequestShowsAtATimeAndTheOthersWaitInTheOrderTheyCame) {
    DisplayQueue queue;
    eng::GameObject* display = eng::GameObject::Create("Banner");
    // Starts hidden, so that finding it active shows that the first request switched it on.
    display->SetActive(false);
    queue.display = display;
    game::DisplayQueueForwarder forwarder(&queue);

    forwarder.Request(7, std::string("first"));
    EXPECT_TRUE(display->activeSelf());
    EXPECT_EQ(queue.GetCurrentKey(), 7);
    forwarder.Request(7, std::string("again"));
    forwarder.Request(3, std::string("third"));
    forwarder.Request(5, std::string("fifth"));
    forwarder.Request(3, std::string("third again"));
    EXPECT_EQ(std::any_cast<std::string>(queue.GetPayload()), "first") << "the shown key is not replaced";
    // Of the four later requests, 7 is already shown and the second 3 is already waiting, which
    // leaves 3 and 5.
    EXPECT_EQ(queue.WaitingCount(), 2u) << "a waiting key waits once";

    queue.Next();
    EXPECT_EQ(queue.GetCurrentKey(), 3) << "the oldest waiting key, not the smallest";
    EXPECT_EQ(std::any_cast<std::string>(queue.GetPayload()), "third");
    queue.Next();
    EXPECT_EQ(queue.GetCurrentKey(), 5);
    queue.Next();
    EXPECT_FALSE(queue.HasCurrent());
    EXPECT_FALSE(display->activeSelf()) << "nothing left to show";

    game::DisplayQueueForwarder().Request(1, {});  // without a queue: nothing happens
}

}  // namespace

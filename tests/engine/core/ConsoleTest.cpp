/*
 * Checks that a console listener is called at once and in order for entries that pass the filter,
 * even when it logs something itself. Removing the listener ends the calls, while the console goes
 * on keeping entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Debug.h"
#include "support/EngineTest.h"

namespace {

using ConsoleTest = EngineTest;

TEST_F(ConsoleTest, TheListenerHearsEachKeptEntryWhenItIsAdded) {
    std::vector<std::string> heard;
    console().set_listener([&](const eng::LogEntry& entry) {
        heard.push_back(std::string(eng::LogTypeName(entry.type)) + " " + entry.text);
        // Logging from the listener must neither lose the entry told nor be told before it is kept.
        if (entry.text == "first")
            eng::Debug::LogWarning("from the listener");
        // The nested warning is already kept when "first" gets here, so it is the last entry.
        EXPECT_EQ(console().entries().back().text, entry.text == "first" ? "from the listener" : entry.text);
    });
    eng::Debug::Log("first");
    EXPECT_EQ(heard.size(), 2u) << "told at once, not at the end of the frame";
    eng::Debug::consoleLogger().filterLogType = eng::LogType::Warning;
    eng::Debug::Log("dropped by the filter");
    eng::Debug::LogError("second");

    EXPECT_EQ(heard, (std::vector<std::string>{"Log first", "Warning from the listener", "Error second"}));
    console().set_listener(nullptr);
    eng::Debug::LogError("after");
    EXPECT_EQ(heard.size(), 3u);
    // The four are "first", the listener's warning, "second" and "after".
    EXPECT_EQ(console().entries().size(), 4u);
}

}  // namespace

/*
 * Checks the ways a wait on a stored-text read can end, using completion sources that the test
 * itself settles or leaves pending: a timeout throws, a finished read hands back its text, and a
 * failed one turns into an empty text instead of an exception.
 */
#include "game/state/save/StoredTextWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "support/EngineTest.h"

namespace {

class StoredTextWaitTest : public EngineTest {};

TEST_F(StoredTextWaitTest, AReadThatNeverFinishesEndsWithAnErrorNamingTheFile) {
    eng::TaskCompletionSource<std::string> neverFinished;
    eng::Task<std::string> task = neverFinished.task();
    try {
        // Nothing ever settles the source, so the limit is the wait's way out; one millisecond
        // keeps the test quick.
        game::WaitForStoredText(task, "options", std::chrono::milliseconds(1));
        FAIL() << "the wait returned for a read that never finished";
    } catch (const eng::TimeoutException& error) {
        EXPECT_NE(std::string(error.what()).find("'options'"), std::string::npos) << error.what();
    }
}

TEST_F(StoredTextWaitTest, AFinishedReadGivesItsTextAndAFailedOneNothing) {
    eng::TaskCompletionSource<std::string> read;
    read.SetResult(std::string("{\"a\":1}"));
    eng::Task<std::string> done = read.task();
    EXPECT_EQ(game::WaitForStoredText(done, "options"), "{\"a\":1}");

    eng::TaskCompletionSource<std::string> failed;
    failed.SetException(std::make_exception_ptr(std::runtime_error("unreadable")));
    eng::Task<std::string> faulted = failed.task();
    EXPECT_EQ(game::WaitForStoredText(faulted, "options"), "");
}

}  // namespace

/*
 * These tests drive web requests against scripted answers, so no network is involved. A test
 * registers what an address should answer, sends a request and runs frames until the operation
 * completes; an address without a script fails as a network error. The fake also records what was
 * sent, which lets a test inspect the method, headers and body.
 */
#include "engine/platform/WebRequest.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/WebFake.h"
#include "support/EngineTest.h"

namespace {

using eng::WebFake;
using eng::WebRequest;

class WebRequestTest : public EngineTest {};

TEST_F(WebRequestTest, WithoutScriptedAnswersEveryRequestFailsAsNetworkErrorAfterOneFrame) {
    EXPECT_EQ(eng::Application::internetReachability(), eng::NetworkReachability::NotReachable);
    auto request = WebRequest::Get("https://example.test/a");
    auto operation = request->SendWebRequest();
    EXPECT_FALSE(operation->isDone());
    Frames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(request->isNetworkError());
    // A code of 0 marks that no answer came at all, unlike an HTTP error such as 404, which
    // carries its own code.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, ScriptedAnswersArriveAfterTheirLatencyWithCodeAndText) {
    // The last argument is the latency in frames: the answer is still out after one frame and
    // there after 1 + 2 = 3.
    WebFake::On("https://example.test/ok", 200, "{\"id\":3}", 3);
    WebFake::On("https://example.test/missing", 404, "");
    auto ok = WebRequest::Get("https://example.test/ok");
    auto missing = WebRequest::Get("https://example.test/missing");
    ok->SendWebRequest();
    missing->SendWebRequest();
    Frames(1);
    EXPECT_TRUE(missing->isHttpError());
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_FALSE(ok->isDone());
    Frames(2);
    ASSERT_TRUE(ok->isDone());
    EXPECT_EQ(ok->result(), WebRequest::Result::Success);
    EXPECT_EQ(ok->downloadText(), "{\"id\":3}");
}

TEST_F(WebRequestTest, MethodHeadersAndFormAreRecordedAsSent) {
    eng::WebForm form;
    form.AddField("name", "a b&c");
    auto request = WebRequest::Post("https://example.test/post", form);
    request->SetRequestHeader("X-One", "1");
    request->SetRequestHeader("X-Two", "2");
    // Setting a header again replaces its value rather than adding a second entry.
    request->SetRequestHeader("X-One", "one");
    request->SendWebRequest();
    EXPECT_THROW(request->SetRequestHeader("X-Late", "3"), eng::InvalidOperationException);

    ASSERT_EQ(WebFake::sent().size(), 1u);
    const eng::SentWebRequest& sent = WebFake::sent()[0];
    EXPECT_EQ(sent.method, "POST");
    // Form encoding writes the space as a plus and the ampersand as %26, so the value cannot be
    // read as the start of another field.
    EXPECT_EQ(sent.body, "name=a+b%26c");
    std::vector<std::pair<std::string, std::string>> expected{
        {"Content-Type", "application/x-www-form-urlencoded"}, {"X-One", "one"}, {"X-Two", "2"}};
    EXPECT_EQ(sent.headers, expected);
}

TEST_F(WebRequestTest, AHungRequestStaysOpenUntilAborted) {
    WebFake::Hang("https://example.test/hung");
    auto request = WebRequest::Get("https://example.test/hung");
    auto operation = request->SendWebRequest();
    Frames(100);
    EXPECT_FALSE(operation->isDone());
    // Aborting completes the operation at once, without another frame, and the request cannot be
    // sent again afterwards.
    request->Abort();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_THROW(request->SendWebRequest(), eng::InvalidOperationException);
}

}  // namespace

/*
 * Checks that the web client handles one request at a time and that each ends in a call of its
 * handler, whether it was answered, failed, timed out or never sent. A test starts the Execute
 * coroutines of recording specs on the client; a spec waits until the client is free, its request
 * goes to the fake web, and the finished request comes back through OnResponse. The specs of a
 * test share one log, which gives the order in which they ended. Frames have to run for answers to
 * arrive.
 */
#include "game/system/web/WebClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebFake.h"
#include "game/system/web/WebRequestSpec.h"
#include "support/EngineTest.h"

namespace {

using eng::WebFake;
using game::WebClient;

// Records what its handler was given, and when.
class RecordingSpec : public game::WebRequestSpec {
public:
    // The log is held by reference, so that several specs write into one list; it must outlive
    // them.
    RecordingSpec(std::string address, std::vector<std::string>& log) : log_(log) {
        url = std::move(address);
    }

    // A null request means the network was not reachable. Code, failure flag and text then keep
    // their starting values, so a test for that case has to look at the offline flag.
    void OnResponse(eng::WebRequest* request) override {
        ++calls;
        offline = request == nullptr;
        if (request != nullptr) {
            code = request->responseCode();
            failed = request->isNetworkError() || request->isHttpError();
            text = request->downloadText();
        }
        frame = eng::Time::frameCount();
        log_.push_back("done " + url);
        // Thrown last, after the call is counted and logged, so a test can still see that the
        // handler ran.
        if (throwInHandler)
            throw std::runtime_error("handler failed");
    }

    int calls = 0;
    bool offline = false;
    bool failed = false;
    std::int64_t code = 0;
    std::string text;
    int frame = -1;
    bool throwInHandler = false;

private:
    std::vector<std::string>& log_;
};

class WebClientTest : public EngineTest {
protected:
    WebClientTest() {
        // The tests start online; a test of the offline case switches this off itself.
        eng::Application::set_internetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
        client = eng::GameObject::Create("Web")->AddComponent<WebClient>();
    }

    std::shared_ptr<RecordingSpec> MakeEntry(const std::string& url) {
        return std::make_shared<RecordingSpec>(url, log);
    }
    void Execute(const std::shared_ptr<RecordingSpec>& entry) { client->StartCoroutine(entry->Execute()); }

    WebClient* client = nullptr;
    std::vector<std::string> log;
};

TEST_F(WebClientTest, OfflineTheHandlerGetsNoRequestAtOnceAndNothingIsSent) {
    eng::Application::set_internetReachability(eng::NetworkReachability::NotReachable);
    auto entry = MakeEntry("https://example.test/notice");
    Execute(entry);
    // No frame has been run: the handler was called while the coroutine was being started.
    EXPECT_EQ(entry->calls, 1);
    EXPECT_TRUE(entry->offline);
    EXPECT_TRUE(WebFake::sent().empty());
}

TEST_F(WebClientTest, RequestsGoOutOneAtATimeInOrder) {
    // The first answer takes longer than the second. If both requests went out together, "b" could
    // end first, so the logged order a, b shows that the second waited its turn.
    WebFake::On("https://example.test/a", 200, "A", 2);
    WebFake::On("https://example.test/b", 200, "B", 1);
    auto first = MakeEntry("https://example.test/a");
    auto second = MakeEntry("https://example.test/b");
    Execute(first);
    Execute(second);
    EXPECT_TRUE(client->IsBusy());
    EXPECT_EQ(WebFake::sent().size(), 1u) << "the second waits while the first is on the wire";

    host.RunUntil([&] { return second->calls == 1; }, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"done https://example.test/a", "done https://example.test/b"}));
    ASSERT_EQ(WebFake::sent().size(), 2u);
    EXPECT_EQ(first->text, "A");
    EXPECT_EQ(second->text, "B");
    EXPECT_FALSE(client->IsBusy());
}

TEST_F(WebClientTest, FormMakesAPostAndHeadersGoInTheirOrder) {
    auto get = MakeEntry("https://example.test/get");
    // B is set before A on purpose: a container that sorts its keys would send them the other way
    // round.
    get->headers.Set("B-Header", "2");
    get->headers.Set("A-Header", "1");
    auto post = MakeEntry("https://example.test/post");
    // Giving the spec a form is all that turns the request into a POST.
    post->form = eng::WebForm{};
    post->form->AddField("k", "v");
    Execute(get);
    Execute(post);
    host.RunUntil([&] { return post->calls == 1; }, 20);

    ASSERT_EQ(WebFake::sent().size(), 2u);
    EXPECT_EQ(WebFake::sent()[0].method, "GET");
    EXPECT_EQ(WebFake::sent()[0].headers,
              (std::vector<std::pair<std::string, std::string>>{{"B-Header", "2"}, {"A-Header", "1"}}));
    EXPECT_EQ(WebFake::sent()[1].method, "POST");
    EXPECT_EQ(WebFake::sent()[1].body, "k=v");
}

TEST_F(WebClientTest, FieldsAreReadWhenTheClientBecomesFree) {
    WebFake::On("https://example.test/slow", 200, "", 3);
    auto first = MakeEntry("https://example.test/slow");
    auto second = MakeEntry("https://example.test/early");
    Execute(first);
    Execute(second);
    // Changed after the coroutine was started but while the first request still holds the client,
    // so the address must be read when the request is sent, not when it is queued. The fake has no
    // answer for this address; the handler is called all the same, with a failed request.
    second->url = "https://example.test/late";
    host.RunUntil([&] { return second->calls == 1; }, 20);
    ASSERT_EQ(WebFake::sent().size(), 2u);
    EXPECT_EQ(WebFake::sent()[1].url, "https://example.test/late");
}

TEST_F(WebClientTest, FailuresReachTheHandlerAsFinishedRequests) {
    WebFake::On("https://example.test/missing", 404, "not here");
    auto missing = MakeEntry("https://example.test/missing");
    // No answer is registered for this address, which the fake treats as a network error: the
    // handler gets a request with code 0, while the 404 keeps its status.
    auto unreachable = MakeEntry("https://example.test/unreachable");
    Execute(missing);
    Execute(unreachable);
    host.RunUntil([&] { return unreachable->calls == 1; }, 20);
    EXPECT_TRUE(missing->failed);
    EXPECT_EQ(missing->code, 404);
    EXPECT_TRUE(unreachable->failed);
    EXPECT_EQ(unreachable->code, 0);
}

TEST_F(WebClientTest, AHungRequestIsGivenUpAfterTheTimeOutAndTheNextOneGoesOut) {
    client->requestTimeout = 2.0f;
    WebFake::Hang("https://example.test/hung");
    WebFake::On("https://example.test/next", 200, "next");
    auto hung = MakeEntry("https://example.test/hung");
    auto next = MakeEntry("https://example.test/next");
    Execute(hung);
    Execute(next);
    // Unscaled time counts: a paused game still gives up on the request.
    eng::Time::set_timeScale(0.0f);
    // No frame lies between starting the request and this reading, so the differences below
    // measure the whole wait.
    const double start = eng::Time::unscaledTimeAsDouble();

    host.RunUntil([&] { return hung->calls == 1; }, 600);
    ASSERT_EQ(hung->calls, 1);
    EXPECT_TRUE(hung->failed);
    // The request must not be given up before its 2 s, and has to be soon after: the upper bound
    // leaves 0.1 s for the frames in which the client notices.
    EXPECT_GE(eng::Time::unscaledTimeAsDouble() - start, 2.0);
    EXPECT_LT(eng::Time::unscaledTimeAsDouble() - start, 2.1);
    // The next request was queued behind the hung one, so it can go out only because giving up
    // also freed the client.
    host.RunUntil([&] { return next->calls == 1; }, 20);
    EXPECT_EQ(next->text, "next");
}

TEST_F(WebClientTest, WithoutATimeOutAHungRequestWaits) {
    // Zero switches the limit off rather than making a request time out at once.
    client->requestTimeout = 0.0f;
    WebFake::Hang("https://example.test/hung");
    auto hung = MakeEntry("https://example.test/hung");
    Execute(hung);
    // 2400 frames go by, and the request still holds the client.
    Frames(60 * 40);
    EXPECT_EQ(hung->calls, 0);
    EXPECT_TRUE(client->IsBusy());
}

TEST_F(WebClientTest, AHandlerThatThrowsStillFreesTheClient) {
    auto failing = MakeEntry("https://example.test/a");
    failing->throwInHandler = true;
    auto after = MakeEntry("https://example.test/b");
    Execute(failing);
    Execute(after);
    // The second request is queued behind the one whose handler throws. It would never be sent if
    // the exception skipped the step that frees the client.
    host.RunUntil([&] { return after->calls == 1; }, 20);
    EXPECT_EQ(failing->calls, 1);
    EXPECT_EQ(after->calls, 1);
    EXPECT_FALSE(client->IsBusy());
}

}  // namespace

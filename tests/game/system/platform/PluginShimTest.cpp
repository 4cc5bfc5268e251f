#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "game/system/platform/PluginShim.h"
#include "game/system/platform/WebViewShim.h"
#include "support/EngineTest.h"

namespace {

using game::PluginShim;

class PluginShimTest : public EngineTest {
protected:
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const eng::LogEntry& entry : console().entries())
            lines.push_back(entry.text);
        return lines;
    }
};

TEST_F(PluginShimTest, EachAnswerIsGrantedAndWrittenAsTheQuestionThenTheAnswer) {
    console().Clear();
    EXPECT_TRUE(PluginShim::Report());
    EXPECT_TRUE(PluginShim::Report());
    EXPECT_TRUE(PluginShim::CanRequest());
    EXPECT_EQ(Lines(), (std::vector<std::string>{PluginShim::kReportLine, "PluginShim: answer True",
                                                 PluginShim::kReportLine, "PluginShim: answer True",
                                                 PluginShim::kRequestLine, "PluginShim: answer True"}));

    console().Clear();
    PluginShim::SetForTests(false, true);
    EXPECT_FALSE(PluginShim::Report()) << "a withheld permission still says so in two lines";
    EXPECT_EQ(Lines(), (std::vector<std::string>{PluginShim::kReportLine, "PluginShim: answer False"}));

    EXPECT_FALSE(PluginShim::IsRequested());
    PluginShim::SetRequested(true);
    EXPECT_TRUE(PluginShim::IsRequested());
    EXPECT_EQ(PluginShim::CreateResult().status, 0);
}

TEST_F(PluginShimTest, TheWebViewKeepsItsCallbacksAndMarginsAndLoadsNothing) {
    game::WebViewShim unset;
    unset.CallA("a");  // never set: ignored
    unset.CallE("e");

    std::vector<std::string> got;
    game::WebViewShim view;
    console().Clear();
    view.Init([&got](const std::string& text) { got.push_back("A " + text); }, nullptr, nullptr, nullptr,
              [&got](const std::string& text) { got.push_back("E " + text); });
    EXPECT_EQ(console().Count(eng::LogType::Error, game::WebViewShim::kUnavailableLine), 1u);
    view.CallA("page%20one+two");
    view.CallB("b");
    view.CallE("%20");
    EXPECT_EQ(got, (std::vector<std::string>{"A page one two", "E %20"})) << "only A is unescaped";

    view.SetMargins(1, 2, 3, 4);
    EXPECT_EQ(view.GetLeft() + view.GetTop() * 10 + view.GetRight() * 100 + view.GetBottom() * 1000, 4321);
    EXPECT_TRUE(view.LoadUrl("https://example.invalid/"));
    EXPECT_FALSE(view.LoadUrl(""));

    EXPECT_TRUE(game::WebViewShim::IsEitherEmpty(std::nullopt, std::string("x")));
    EXPECT_TRUE(game::WebViewShim::IsEitherEmpty(std::string("x"), std::string()));
    EXPECT_FALSE(game::WebViewShim::IsEitherEmpty(std::string("x"), std::string("y")));
}

}  // namespace

// The web page popup and its panel: an empty address, one initialisation for many pages, the margins of the
// view's rectangle and the close button's action.
#include "game/menu/save/WebPagePopup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/save/WebViewPanel.h"
#include "game/system/platform/WebViewShim.h"
#include "game/ui/widgets/LabeledButton.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::WebPagePopup;
using game::WebViewPanel;
using testing_support::Child;

class WebPagePopupTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("WebPage");
        popup = root->AddComponent<WebPagePopup>();
        popup->caption = Child(root, "Caption")->AddComponent<eng::Text>();
        eng::GameObject* close = Child(root, "Close");
        popup->closeButton = close->AddComponent<game::LabeledButton>();
        // The label button and the plain button sit on one object; the tests click through the
        // plain one.
        popup->closeButton->button = close->AddComponent<eng::Button>();
        popup->closeButton->label = Child(close, "Label")->AddComponent<eng::Text>();
        panel = Child(root, "WebView")->AddComponent<WebViewPanel>();
        popup->webViewPanel = panel;
        // The popup starts hidden, so what a test finds shown comes from Open.
        root->SetActive(false);
    }
    // Counts initialisations by the error line the shim logs, which makes a second one visible
    // even though initialised() would still be true.
    std::size_t Initialisations() {
        return console().Count(eng::LogType::Error, game::WebViewShim::kUnavailableLine);
    }

    WebPagePopup* popup = nullptr;
    WebViewPanel* panel = nullptr;
};

TEST_F(WebPagePopupTest, AnEmptyAddressShowsThePopupButLoadsNothingAndLeavesTheViewUninitialised) {
    // The address is empty and there is no close action either, and opening has to cope with both.
    popup->Open("", nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->initialised());
    EXPECT_EQ(panel->loads(), 0);
    EXPECT_FALSE(panel->view().IsVisible());
    EXPECT_EQ(Initialisations(), 0u);
}

TEST_F(WebPagePopupTest, TwoPagesInitialiseTheViewOnceAndLoadTwice) {
    popup->Open(std::string(WebPagePopup::kBaseAddress) + "news/1", nullptr);
    // Closing hides the view but does not undo its initialisation, so the second Open goes
    // straight to loading.
    popup->Close();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(panel->view().IsVisible());
    popup->Open(std::string(WebPagePopup::kBaseAddress) + "news/2", nullptr);
    EXPECT_TRUE(panel->initialised());
    // The load counter runs on across Close, so it holds the total of both pages.
    EXPECT_EQ(panel->loads(), 2);
    EXPECT_TRUE(panel->view().IsVisible());
    EXPECT_EQ(Initialisations(), 1u);
    // A report of the view logs it and shows the view again.
    panel->SetVisible(false);
    panel->OnReport("loaded");
    EXPECT_TRUE(panel->view().IsVisible());
    EXPECT_TRUE(console().Contains("Web view: loaded"));
}

TEST_F(WebPagePopupTest, TheMarginsAreTheDistancesOfTheAreasScreenRectangleToTheScreensEdges) {
    // The right and top margins are measured from the far edges, so the resolution has to be fixed
    // for the numbers below.
    eng::Screen::SetResolution(1920, 1080, eng::FullScreenMode::Windowed);
    eng::GameObject* areaObject = eng::GameObject::CreateUI("Area");
    auto* area = dynamic_cast<eng::RectTransform*>(areaObject->transform());
    ASSERT_NE(area, nullptr);
    // With anchors and pivot at the lower left corner, the position is that corner and the size
    // delta is the whole size. The area then spans x from 100 to 500 and y from 200 to 600.
    area->set_anchorMin({0.0f, 0.0f});
    area->set_anchorMax({0.0f, 0.0f});
    area->set_pivot({0.0f, 0.0f});
    area->set_sizeDelta({400.0f, 400.0f});
    area->set_localPosition({100.0f, 200.0f, 0.0f});
    panel->area = area;
    panel->Layout();
    // Left is 100 and bottom 200, straight from the corner. Top is 1080 - 600 = 480 and right is
    // 1920 - 500 = 1420, because the rectangle's y grows upwards.
    EXPECT_EQ(panel->view().GetLeft(), 100);
    EXPECT_EQ(panel->view().GetTop(), 480);
    EXPECT_EQ(panel->view().GetRight(), 1420);
    EXPECT_EQ(panel->view().GetBottom(), 200);
}

TEST_F(WebPagePopupTest, TheCloseButtonRunsTheCloseActionOncePerClickAndCloseRunsNothing) {
    int closed = 0;
    popup->Open(std::string(WebPagePopup::kBaseAddress) + "news/1", [&] { ++closed; });
    // The click both runs the action and closes the popup, without the action having to call
    // Close.
    popup->closeButton->button->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->view().IsVisible());
    // The popup is already closed here. The click still reaches the action, so closing does not
    // drop it, and one click never counts twice.
    popup->closeButton->button->onClick.Invoke();
    EXPECT_EQ(closed, 2) << "once per click";
    popup->Open(std::string(WebPagePopup::kBaseAddress) + "news/1", [&] { ++closed; });
    // Close called from code is not a click: the count stays at 2 although a new action was handed
    // over with this Open.
    popup->Close();
    EXPECT_EQ(closed, 2);
}

}  // namespace

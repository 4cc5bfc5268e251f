/*
 * Checks how a chain of panels passes focus, by adding two logging panels and comparing the exact
 * sequence of calls they receive. The chain gives each panel a forward and a back request; a panel
 * that fires one moves the chain's current index, which the tests read next to the log. Both
 * panels write into one vector owned by the fixture, so the order across panels is checked too.
 */
#include "game/menu/owned/FocusChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/menu/owned/IFocusPanel.h"
#include "support/EngineTest.h"

namespace {

using game::EquipMemberArgs;

// Writes every call the chain makes into one shared log, "name:call".
class LoggingPanel : public game::IFocusPanel {
public:
    LoggingPanel(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

    void SetAction(std::function<void()> action) override { action_ = std::move(action); }
    // The requests are stored without a log entry, so wiring does not appear in the expected
    // sequences. Forward and Back call them and need them set: an empty std::function throws.
    void SetRequests(Request forward, Request back) override {
        forward_ = std::move(forward);
        back_ = std::move(back);
    }
    bool IsReady() const override { return ready; }
    void SetActive(bool active) override { Log(active ? "on" : "off"); }
    void OnFocused() override { Log("focus1"); }
    std::int32_t GetValue() const override { return value; }
    void Reset() override { Log("reset"); }
    void SetPage(std::int32_t page) override { Log("page" + std::to_string(page)); }
    void Enter(const EquipMemberArgs& argument) override { Log("enter" + std::to_string(argument.value)); }
    void OnFocusedAfter() override { Log("focus2"); }
    std::int32_t Step() override { return value; }

    // The number travels in the argument's middle field, which Enter logs: a.Forward(7) shows up
    // as "b:enter7".
    void Forward(std::int32_t with) const { forward_(EquipMemberArgs{nullptr, with, 0}); }
    void Back(std::int32_t with) const { back_(EquipMemberArgs{nullptr, with, 0}); }

    bool ready = true;
    std::int32_t value = 0;

private:
    void Log(const std::string& call) const { log_->push_back(name_ + ":" + call); }

    std::string name_;
    std::vector<std::string>* log_;
    std::function<void()> action_;
    Request forward_;
    Request back_;
};

class FocusChainTest : public EngineTest {
protected:
    // Both panels keep the address of log, which is declared before them and so outlives them. The
    // order of Add sets the indexes: a is 0, b is 1.
    FocusChainTest() : a("a", &log), b("b", &log) {
        chain = eng::GameObject::CreateUI("Page")->AddComponent<game::FocusChain>();
        chain->Add(&a);
        chain->Add(&b);
    }

    std::vector<std::string> log;
    LoggingPanel a;
    LoggingPanel b;
    game::FocusChain* chain = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(FocusChainTest, AForwardRequestEntersActivatesAndNotifiesTheNextPanelAndStopsAtTheEnds) {
    chain->SetActive(true);
    EXPECT_EQ(log, (Log{"a:off", "b:off", "a:on"}));
    log.clear();
    a.Forward(7);
    // The entered panel gets its argument before the panels are switched, and hears of its focus
    // only once it is on.
    EXPECT_EQ(log, (Log{"b:enter7", "a:off", "b:off", "b:on", "b:focus1", "b:focus2"}));
    EXPECT_EQ(chain->current(), 1);

    log.clear();
    b.Forward(8);
    EXPECT_EQ(chain->current(), 1) << "no wrap: the final panel again";
    EXPECT_EQ(log, (Log{"b:enter8", "a:off", "b:off", "b:on", "b:focus1", "b:focus2"}));
    // Going back does not wrap either: b moves to a, and a at index 0 stays there.
    b.Back(1);
    a.Back(2);
    EXPECT_EQ(chain->current(), 0);
    b.value = 5;
    a.value = 3;
    EXPECT_EQ(chain->GetCurrentValue(), 3);
    EXPECT_EQ(chain->Tick(), 3) << "the current panel's step answers";
}

TEST_F(FocusChainTest, DeactivateRewindsResetsAndIgnoresRequestsUntilActiveAgain) {
    chain->SetActive(true);
    a.Forward(1);
    // After the forward request b is current, so its flag decides although a is still ready.
    b.ready = false;
    EXPECT_FALSE(chain->IsCurrentReady());
    log.clear();
    chain->Deactivate();
    EXPECT_EQ(chain->current(), 0);
    EXPECT_FALSE(chain->isActive());
    EXPECT_EQ(log, (Log{"a:reset", "b:reset"})) << "closing leaves the panels to their reset";
    log.clear();
    a.Forward(4);
    EXPECT_TRUE(log.empty()) << "an inactive page ignores requests";
    EXPECT_EQ(chain->Tick(), 0);

    // The page number reaches both panels even while the chain is inactive.
    chain->SetPage(3);
    EXPECT_EQ(log, (Log{"a:page3", "b:page3"}));
    chain->SetCurrent(9);
    EXPECT_EQ(chain->current(), 1) << "clamped";
    chain->SetCurrent(-2);
    EXPECT_EQ(chain->current(), 0);
}

}  // namespace

/*
 * Puts two recording layers into one group and compares the exact sequence of calls that reaches
 * them. Both layers append to a single journal owned by the fixture, so the order between layers
 * shows as well as the calls themselves. Navigation starts inside a layer, through its forward or
 * back callback, and returns from the group as unfocus, notify, focus and highlight calls. Earlier
 * steps log too, so a test clears the journal before the step it checks.
 */
#include "game/menu/items/MenuItemGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::items::MenuItemGroup;
using game::items::PassiveGroupItem;

// A layer that writes every call into a shared journal as "<name>:<call>".
class JournalItem : public PassiveGroupItem {
public:
    JournalItem(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}

    void SetFocus(bool on) override { Log(on ? "focus" : "unfocus"); }
    void Highlight() override { Log("highlight"); }
    void Reset() override { Log("reset"); }
    void SetMode(std::int32_t mode) override { Log("mode" + std::to_string(mode)); }
    void Notify(const Argument&) override { Log("notify"); }
    bool Decide() override {
        Log("decide");
        return decides;
    }
    // Called without an empty check, so the layer must already belong to a group.
    void RequestForward() { forward_(nullptr); }
    void RequestBack() { back_(nullptr); }

    bool decides = false;

private:
    void Log(const std::string& call) { journal_.push_back(name_ + ":" + call); }

    std::string name_;
    std::vector<std::string>& journal_;
};

class MenuItemGroupTest : public ::testing::Test {
protected:
    MenuItemGroupTest() : a("a", journal), b("b", journal) {
        group.Add(&a);
        group.Add(&b);
    }

    // Declared first because both layers bind a reference to it; the group comes last, so it is
    // destroyed before the layers whose addresses it was given.
    std::vector<std::string> journal;
    JournalItem a;
    JournalItem b;
    MenuItemGroup group;
};

TEST_F(MenuItemGroupTest, MovesOnlyWhileFocusedAndStopsAtTheEnds) {
    a.RequestForward();
    EXPECT_EQ(group.index(), 0u);
    EXPECT_TRUE(journal.empty());
    group.SetFocus(true);
    journal.clear();
    a.RequestForward();
    EXPECT_EQ(group.index(), 1u);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:unfocus", "b:notify", "b:focus", "b:highlight"}));
    // At the end the index stays, but the item is still notified, refocused and highlighted.
    journal.clear();
    b.RequestForward();
    EXPECT_EQ(group.index(), 1u);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:unfocus", "b:notify", "b:focus", "b:highlight"}));
    b.RequestBack();
    b.RequestBack();
    EXPECT_EQ(group.index(), 0u);
}

TEST_F(MenuItemGroupTest, DecideRunsTheFallbackOnlyWhenTheItemDeclines) {
    int fallbacks = 0;
    group.Decide([&fallbacks] { ++fallbacks; });
    EXPECT_EQ(fallbacks, 1);
    a.decides = true;
    group.Decide([&fallbacks] { ++fallbacks; });
    EXPECT_EQ(fallbacks, 1);
    a.decides = false;
    // The item declines here, so the group reaches the missing fallback and has to skip it.
    group.Decide(nullptr);
    EXPECT_EQ(fallbacks, 1);
}

TEST_F(MenuItemGroupTest, ModeReachesEveryItemAndResetReturnsToTheFirst) {
    group.Select(1);
    group.SetMode(4);
    EXPECT_EQ(group.mode(), 4);
    journal.clear();
    group.ResetAll();
    EXPECT_EQ(group.index(), 0u);
    EXPECT_FALSE(group.focused());
    // Going from index 1 back to 0 adds no notify, focus or highlight entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:reset", "b:reset"}));
}

}  // namespace

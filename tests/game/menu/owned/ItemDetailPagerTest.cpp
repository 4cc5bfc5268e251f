#include "game/menu/owned/ItemDetailPager.h"
#include "game/menu/owned/MenuHelpWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/PageIndicator.h"
#include "game/menu/owned/SlotListFixture.h"

namespace {

using eng::KeyCode;
using game::owned::DetailItem;
using game::owned::ItemDetailPager;
using Ids = std::vector<std::int32_t>;

class RecordingPager : public ItemDetailPager {
public:
    Ids played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class ItemDetailPagerTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Detail");
        pager = root->AddComponent<RecordingPager>();
        pager->emptyPageMessage = popup_test::Child(root, "EmptyPage");
        pager->pageContainer = popup_test::Child(root, "Pages");
        pager->parameterPage = popup_test::Child(root, "Parameters");
        eng::GameObject* indicatorObject = popup_test::Child(root, "Indicator");
        indicator = indicatorObject->AddComponent<game::lists::PageIndicator>();
        indicator->currentText = popup_test::Child(indicatorObject, "Current")->AddComponent<eng::Text>();
        indicator->totalText = popup_test::Child(indicatorObject, "Total")->AddComponent<eng::Text>();
        pager->indicator = indicator;
        eng::GameObject* helpObject = popup_test::Child(root, "Help");
        help = helpObject->AddComponent<game::owned::MenuHelpWindow>();
        help->helpText = popup_test::Child(helpObject, "Text")->AddComponent<eng::Text>();
        help->frame = popup_test::Child(helpObject, "Frame");
        pager->Setup(help);
        pager->closeCallback = [this] { ++closed; };
        pager->detailCallback = [this](bool detail) { details.push_back(detail); };
    }
    void Press(KeyCode key) {
        Frames(1);
        script->Tap(key, Next());
        Frames(1);
        pager->Tick();
    }
    std::string Indicator() const {
        return indicator->currentText->text() + "/" + indicator->totalText->text();
    }
    static DetailItem Charm() {
        DetailItem item;
        item.id = 17;
        item.kind = 3;
        item.name = "Lantern Charm";
        item.description = "A charm.";
        return item;
    }

    RecordingPager* pager = nullptr;
    game::lists::PageIndicator* indicator = nullptr;
    game::owned::MenuHelpWindow* help = nullptr;
    int closed = 0;
    std::vector<bool> details;
};

TEST_F(ItemDetailPagerTest, AnItemListingNobodyShowsTheParameterPageAndOneEmptyPageAndTurnsBothWays) {
    pager->Show(Charm(), false);
    EXPECT_EQ(pager->pageCount(), 2);
    EXPECT_TRUE(pager->indicatorShown());
    EXPECT_TRUE(pager->parameterPageShown());
    EXPECT_FALSE(pager->emptyMessageShown()) << "page 0 is the parameter page";
    EXPECT_EQ(Indicator(), "1/2");

    Press(KeyCode::Alpha3);  // forward
    EXPECT_EQ(pager->pageIndex(), 1);
    EXPECT_FALSE(pager->parameterPageShown());
    EXPECT_TRUE(pager->emptyMessageShown()) << "the empty member page";
    EXPECT_EQ(Indicator(), "2/2");
    Press(KeyCode::Alpha3);
    EXPECT_EQ(pager->pageIndex(), 0) << "forward from the final page wraps to 0";
    Press(KeyCode::Alpha2);  // backward
    EXPECT_EQ(pager->pageIndex(), 1) << "backward from 0 wraps to the final page";
    EXPECT_EQ(pager->played, (Ids{2, 2, 2}));
}

TEST_F(ItemDetailPagerTest, PageCountsByRuleAndMemberList) {
    struct Case {
        bool rule;
        bool withoutMembers;
        std::size_t members;
        std::int32_t pages;
        bool indicator;
    };
    for (const Case& c :
         {Case{true, true, 0, 1, false}, Case{false, false, 0, 0, false}, Case{false, false, 25, 3, true},
          Case{false, false, 24, 2, true}, Case{true, false, 12, 2, true}}) {
        pager->extraPageRule = c.rule;
        DetailItem item = Charm();
        item.withoutMemberPages = c.withoutMembers;
        if (c.members > 0 || !c.rule)
            item.members = std::vector<std::string>(c.members, "Ada");
        pager->Show(item, false);
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << ", members " << c.members);
        EXPECT_EQ(pager->pageCount(), c.pages);
        EXPECT_EQ(pager->indicatorShown(), c.indicator);
        pager->played.clear();
        Press(KeyCode::Alpha3);
        if (c.pages < 2) {
            EXPECT_TRUE(pager->played.empty()) << "the turn keys do nothing";
            EXPECT_EQ(pager->pageIndex(), 0);
        }
    }
    const auto pages = ItemDetailPager::Paginate(std::vector<std::string>(25, "x"), 12);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2].size(), 1u);
    EXPECT_EQ(ItemDetailPager::Paginate({}, 12).size(), 0u);
}

TEST_F(ItemDetailPagerTest, TheToggleNeedsADetailTextAndCancelHandsBack) {
    DetailItem item = Charm();
    item.detailText = "  \n";
    pager->Show(item, false);
    EXPECT_EQ(help->text(), "A charm.");
    details.clear();
    Press(KeyCode::Q);
    EXPECT_TRUE(pager->played.empty()) << "a blank detail text neither toggles nor sounds";
    EXPECT_TRUE(details.empty());

    item.detailText = "Lights the way.";
    pager->Show(item, false);
    Press(KeyCode::Q);
    EXPECT_TRUE(pager->detailed());
    EXPECT_EQ(help->text(), "Lights the way.");
    EXPECT_EQ(details.back(), true);
    EXPECT_EQ(pager->played, Ids{2});

    Press(KeyCode::Backspace);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(pager->played, (Ids{2, 902}));
}

TEST_F(ItemDetailPagerTest, TheHelpWindowKeepsAPinnedTextUntilAForcedOneAndShowsItsFrameOnlyForText) {
    help->Initialize();
    EXPECT_FALSE(help->frame->activeSelf());
    EXPECT_EQ(help->text(), "");
    help->SetPinnedText("Learned.", false);
    EXPECT_TRUE(help->pinned());
    EXPECT_TRUE(help->frame->activeSelf());
    help->SetText("Other", false, false);
    EXPECT_EQ(help->text(), "Learned.") << "a pinned text ignores an unforced one";
    help->SetText("", false, true);
    EXPECT_FALSE(help->pinned());
    EXPECT_EQ(help->helpText->text(), "");
    EXPECT_FALSE(help->frame->activeSelf()) << "no frame for an empty text";
}

}  // namespace

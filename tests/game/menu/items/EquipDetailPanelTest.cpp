/*
 * Builds a detail panel from bare UI objects and checks its paging, its empty-page caption and the
 * toggle between two description texts. The fixture registers builders for pages and cards, wires
 * the header, button and arrow, and calls Init last. A test then chooses what the card source
 * answers, hands the panel an entry through SetEntry, and reads page index, active objects and
 * caption back. The rule variant is shared with the hub, so a test that wants the parameter page
 * must set that flag before SetEntry.
 */
#include "game/menu/items/EquipDetailPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/items/EquipmentRuleFixtures.h"
#include "game/menu/items/ItemHeaderPanel.h"
#include "game/menu/items/MenuFrameFixture.h"
#include "game/menu/items/MenuPartMaker.h"
#include "support/EngineTest.h"

namespace {

using game::items::EquipDetailPanel;
using game::items::MemberCard;
using game::items::MemberCardData;
using game::items::MemberCardPage;
using game::items::MemberCardPages;
using testing_support::Child;

// Replaces the sound call with a record of the ids, so a test can compare the exact sequence and
// also prove that an action stayed silent.
class CountingDetailPanel : public EquipDetailPanel {
public:
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};

class EquipDetailPanelTest : public EngineTest {
protected:
    void SetUp() override {
        auto& maker = game::items::MenuPartMaker::Instance();
        // Parts are made by key: the builder gets a fresh root and must attach the component and
        // fill in its references itself. Both registrations have to stand before SetEntry makes
        // pages.
        maker.Register(MemberCardPage::kCardKey, [](eng::GameObject* root) {
            auto* card = root->AddComponent<MemberCard>();
            card->nameText = Child(root, "Name")->AddComponent<eng::Text>();
            card->face = Child(root, "Face")->AddComponent<eng::Image>();
        });
        maker.Register(EquipDetailPanel::kPageKey, [](eng::GameObject* root) {
            auto* page = root->AddComponent<MemberCardPage>();
            page->owner = Child(root, "Cards");
        });
        eng::GameObject* root = eng::GameObject::CreateUI("Detail");
        panel = root->AddComponent<CountingDetailPanel>();
        auto* header = Child(root, "Header")->AddComponent<game::items::ItemHeaderPanel>();
        header->caption = Child(header->gameObject(), "Caption")->AddComponent<eng::Text>();
        header->emptyPageCaption = Child(header->gameObject(), "Empty")->AddComponent<eng::Text>();
        header->pageParent = Child(header->gameObject(), "Pages");
        header->arrows = Child(header->gameObject(), "Arrows");
        panel->header = header;
        panel->toggleButton = Child(root, "Toggle")->AddComponent<eng::Button>();
        panel->toggleArrow = Child(root, "Arrow");
        // Init runs after the header, button and arrow are assigned, so it never sees a half-wired
        // panel.
        panel->Init();
    }

    // Pages of the given sizes.
    void Source(std::vector<std::size_t> sizes) {
        // The sizes are captured by value because the lambda runs later, inside SetEntry, when the
        // parameter of Source no longer exists.
        panel->cardSource = [sizes](const game::ItemRowRecord&) {
            MemberCardPages pages;
            // One page of identical cards per size: {4, 3} gives two pages with four and three
            // cards. An empty list still answers a filled optional holding no pages, which the
            // panel treats differently from an empty optional.
            for (std::size_t size : sizes)
                pages.emplace_back(size, MemberCardData{"Ada", "", "", true});
            return std::optional<MemberCardPages>(pages);
        };
    }

    game::ItemRowRecord Entry(const std::string& extra) const {
        game::ItemRowRecord entry;
        entry.masterId = 900;  // no record: the pane stays as it is
        entry.kind = 2;
        entry.description = "Sharp";
        entry.extraText = extra;
        return entry;
    }

    // Two switches can hide the caption, the object's active state and the component's enabled
    // state, so both must be on for it to count as shown.
    bool EmptyCaptionShown() const {
        return panel->header->emptyPageCaption->gameObject()->activeSelf() &&
               panel->header->emptyPageCaption->enabled();
    }
    bool ArrowsShown() const { return panel->header->arrows->activeSelf(); }

    CountingDetailPanel* panel = nullptr;
    // Initialised while the fixture is constructed, which is before SetUp, so the variant is
    // installed by the time the panel's Init runs.
    std::shared_ptr<equipment_rules_test::EquipmentVariant> variant = equipment_rules_test::InstallVariant();
};

TEST_F(EquipDetailPanelTest, PagingWrapsBothWaysAndOnlyTheButtonsPlayTheirSound) {
    Source({4, 3});
    panel->SetEntry(Entry(""), false);
    ASSERT_EQ(panel->pageCount(), 2);
    EXPECT_TRUE(ArrowsShown());
    EXPECT_TRUE(panel->pages()[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->pages()[1]->gameObject()->activeSelf());

    // With two pages, stepping back from 0 wraps to 1 and stepping forward from 1 wraps to 0. Each
    // of these two steps plays sound 2.
    panel->PrevPage();
    EXPECT_EQ(panel->pageIndex(), 1);
    EXPECT_TRUE(panel->pages()[1]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->pages()[0]->gameObject()->activeSelf());
    panel->NextPage();
    EXPECT_EQ(panel->pageIndex(), 0);
    EXPECT_EQ(panel->sounds, (std::vector<std::int32_t>{2, 2}));

    // Two silent steps over two pages end on page 0 again, and the sound list still holds just the
    // two earlier entries.
    panel->NextPageSilent();
    panel->NextPageSilent();
    EXPECT_EQ(panel->pageIndex(), 0);
    EXPECT_EQ(panel->sounds.size(), 2u);
}

TEST_F(EquipDetailPanelTest, PageCountsWithAndWithoutTheParameterPage) {
    struct Case {
        bool parameterPage;
        std::optional<std::vector<std::size_t>> pages;  // none: no permission record
        std::int32_t count;
        bool arrows;
    };
    // The parameter page adds one to the card pages, so {4, 4} gives 1 + 2 = 3. An empty source or
    // a missing permission record still leaves one card page beside it, hence 2, while a missing
    // record without the parameter page gives 0. Arrows appear in the cases with more than one
    // page.
    for (const Case& c :
         {Case{false, std::vector<std::size_t>{3}, 1, false}, Case{true, std::vector<std::size_t>{}, 2, true},
          Case{true, std::vector<std::size_t>{4, 4}, 3, true}, Case{false, std::nullopt, 0, false},
          Case{true, std::nullopt, 2, true}}) {
        variant->parameterPage = c.parameterPage;
        if (c.pages)
            Source(*c.pages);
        else
            panel->cardSource = [](const game::ItemRowRecord&) { return std::optional<MemberCardPages>(); };
        // The same panel takes all the cases in turn, so a page left over from the previous entry
        // would show up as a wrong count.
        panel->SetEntry(Entry(""), false);
        EXPECT_EQ(panel->pageCount(), c.count) << c.parameterPage << " " << c.count;
        EXPECT_EQ(ArrowsShown(), c.arrows) << c.count;
    }
}

TEST_F(EquipDetailPanelTest, AnEmptyCardPageShowsTheEmptyCaptionAndTheParameterPageHidesIt) {
    variant->parameterPage = true;
    Source({});
    panel->SetEntry(Entry(""), false);
    // Page 0 is the parameter page and page 1 the card page without cards, so the caption must
    // come on at the first step and go off again when the second one wraps.
    EXPECT_FALSE(EmptyCaptionShown());
    panel->NextPageSilent();
    EXPECT_EQ(panel->pageIndex(), 1);
    EXPECT_TRUE(EmptyCaptionShown());
    panel->NextPageSilent();
    EXPECT_FALSE(EmptyCaptionShown());
}

TEST_F(EquipDetailPanelTest, TheToggleSwitchesBetweenTheTwoTextsOnlyWhenThereIsAnExtraText) {
    Source({1});
    const auto angle = [this] { return panel->toggleArrow->transform()->localRotation(); };
    const eng::Quaternion flat = eng::Quaternion::Euler(0.0f, 0.0f, 0.0f);
    const eng::Quaternion turned = eng::Quaternion::Euler(0.0f, 0.0f, 180.0f);

    // Two blanks count as no extra text: although the second text is asked for with true, the
    // description stays and the button is off.
    panel->SetEntry(Entry("  "), true);
    EXPECT_FALSE(panel->toggleButton->interactable());
    EXPECT_EQ(panel->header->caption->text(), "Sharp");
    EXPECT_EQ(angle(), flat);

    panel->SetEntry(Entry("Forged of old"), true);
    EXPECT_TRUE(panel->toggleButton->interactable());
    EXPECT_EQ(panel->header->caption->text(), "Forged of old");
    EXPECT_EQ(angle(), turned);
    // The click goes through the button's event and the later ToggleText call goes direct. Both
    // flip the text and play sound 2, while SetEntry adds no sound.
    panel->toggleButton->onClick.Invoke();
    EXPECT_FALSE(panel->showSecondText());
    EXPECT_EQ(panel->header->caption->text(), "Sharp");
    EXPECT_EQ(angle(), flat);
    panel->ToggleText();
    EXPECT_EQ(panel->header->caption->text(), "Forged of old");
    EXPECT_EQ(panel->sounds, (std::vector<std::int32_t>{2, 2}));
}

}  // namespace

// The picture view's text panel over a sample foe: held scrolling by steps up to the top, the page jumps with
// their sound, the arrows, the layout pause after Show, and a panel without detail rows.
#include "game/menu/grids/PictureDetailPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/field/setup/RecordDetailRows.h"
#include "game/menu/grids/CatalogueFixture.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "support/UiObjects.h"

namespace {

using eng::KeyCode;
using game::grids::PictureDetailPanel;
using testing_support::Child;

// Stands in for the real panel so that a test can check sounds as a list of ids. The override only
// records, so the order and number of requests can be compared exactly.
class RecordingDetailPanel : public PictureDetailPanel {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class PictureDetailPanelTest : public catalogue_test::CatalogueFixture {
protected:
    // The rows asset is entered in parts before the base SetUp runs, and the panel is built and
    // set up last because its Setup takes the fixture's resources. Keep this order when adding
    // parts.
    void SetUp() override {
        // The rows part as a plain object: its copy takes the label along.
        if (!eng::ComponentCopiers::IsRegistered(typeid(game::setup::RecordDetailRows)))
            eng::ComponentCopiers::RegisterParts<game::setup::RecordDetailRows>(
                nullptr, &game::setup::RecordDetailRows::label);
        rowsAsset = eng::GameObject::CreateUI("DetailRowsAsset");
        auto* rows = rowsAsset->AddComponent<game::setup::RecordDetailRows>();
        // The label sits on the same object as the rows component, so one copied object brings
        // both.
        rows->label = rowsAsset->AddComponent<eng::Text>();
        parts[PictureDetailPanel::kDetailRowsKey] = rowsAsset;
        CatalogueFixture::SetUp();
        // Content 600 high in a view 200 high leaves 400 units to scroll, so positions between top
        // and bottom are real ones.
        panel = Build(eng::GameObject::CreateUI("Detail"), {300.0f, 600.0f});
        panel->Setup(resources.get());
    }
    // A panel whose 300 x 200 viewport scrolls a content of the given size.
    static RecordingDetailPanel* Build(eng::GameObject* root, eng::Vector2 contentSize) {
        auto* made = root->AddComponent<RecordingDetailPanel>();
        made->numberLabel = Child(root, "Number")->AddComponent<eng::Text>();
        made->nameLabel = Child(root, "Name")->AddComponent<eng::Text>();
        made->scrollRect = list_test::MakeScrollRect(Child(root, "Scroll"), contentSize);
        made->scrollRect->content->gameObject()->AddComponent<eng::ContentSizeFitter>();
        made->leftArrow = Child(root, "Left");
        made->rightArrow = Child(root, "Right");
        made->upArrow = Child(root, "Up");
        made->downArrow = Child(root, "Down");
        made->guideBar = Child(root, "Guide")->AddComponent<game::KeyGuideBar>();
        return made;
    }
    // The frame runs before Tick, so the panel reads the input scripted for that very frame. A key
    // tapped at Next() is therefore seen by the first Step after it.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            panel->Tick();
        }
    }
    float Position() const { return panel->scrollRect->verticalNormalizedPosition(); }

    eng::GameObject* rowsAsset = nullptr;
    RecordingDetailPanel* panel = nullptr;
};

TEST_F(PictureDetailPanelTest, HoldingUpStepsToTheTopInTenRepeatsThenStaysSilently) {
    panel->scrollRect->set_verticalNormalizedPosition(0.5f);
    const std::int64_t from = Next();
    script->Hold(KeyCode::UpArrow, from, from + 80);
    std::vector<float> positions;
    float last = Position();
    // Only changes of position are kept, so frames in which the repeat waits leave no entry. The
    // loop runs far longer than the ten moves need, which also shows that nothing moves past the
    // top while the key stays held.
    for (int i = 0; i <= 80; ++i) {
        Step();
        if (Position() != last)
            positions.push_back(Position());
        last = Position();
    }
    ASSERT_EQ(positions.size(), 10u);
    // Each repeat moves 0.05: from 0.5 the ninth change gives 0.5 + 9 × 0.05 = 0.95, and the tenth
    // lands on the top.
    EXPECT_NEAR(positions[8], 0.95f, 1e-5f);
    EXPECT_FLOAT_EQ(positions[9], PictureDetailPanel::kTop);
    EXPECT_TRUE(panel->played.empty());
}

TEST_F(PictureDetailPanelTest, ThePageKeysJumpWithTheirSoundAlsoWhenAlreadyThere) {
    // The view already stands at the bottom, so the jump changes no position and the sound alone
    // shows that the key was taken.
    panel->scrollRect->set_verticalNormalizedPosition(PictureDetailPanel::kBottom);
    script->Tap(KeyCode::X, Next());
    // The second step covers the frame after the tap. A single recorded sound means that the jump
    // does not repeat there.
    Step(2);
    EXPECT_FLOAT_EQ(Position(), PictureDetailPanel::kBottom);
    EXPECT_EQ(panel->played, std::vector<std::int32_t>{PictureDetailPanel::kJumpSound});
    script->Tap(KeyCode::Z, Next());
    Step(2);
    EXPECT_FLOAT_EQ(Position(), PictureDetailPanel::kTop);
    EXPECT_EQ(panel->played.size(), 2u);
}

TEST_F(PictureDetailPanelTest, TheArrowsFollowThePositionAndTheSideArrowsTheSwitch) {
    panel->SetSwitchArrows(true);
    struct Case {
        float position;
        bool up;
        bool down;
    };
    // The position 0.005 already counts as the bottom: the down arrow goes off slightly before 0,
    // so a tiny remainder does not leave it lit.
    for (const Case& c : {Case{1.0f, false, true}, Case{0.5f, true, true}, Case{0.005f, true, false}}) {
        panel->scrollRect->set_verticalNormalizedPosition(c.position);
        panel->RefreshArrows();
        EXPECT_EQ(panel->upArrow->activeSelf(), c.up) << c.position;
        EXPECT_EQ(panel->downArrow->activeSelf(), c.down) << c.position;
        EXPECT_TRUE(panel->leftArrow->activeSelf());
    }
    panel->SetSwitchArrows(false);
    EXPECT_FALSE(panel->guideBar->gameObject()->activeSelf());
    // Content 100 high fits into the view of 200, so there is nothing to scroll and both vertical
    // arrows stay off whatever the position. The left arrow is off too, as this panel never had
    // its switch arrows turned on.
    auto* shortText = Build(eng::GameObject::CreateUI("Short"), {300.0f, 100.0f});
    shortText->Setup(resources.get());
    shortText->RefreshArrows();
    EXPECT_FALSE(shortText->upArrow->activeSelf()) << "text shorter than the view";
    EXPECT_FALSE(shortText->downArrow->activeSelf());
    EXPECT_FALSE(shortText->leftArrow->activeSelf());
    // Turning the switch off hides the guide bar's object but leaves its entries in place.
    EXPECT_EQ(panel->guideBar->requests().size(), 2u) << "the two switch keys";
}

TEST_F(PictureDetailPanelTest, ShowWritesTheEntryAndPausesTheLayoutForATenthOfASecond) {
    game::setup::OverrideFlags* foe = list[1];
    foe->placeNames = {"Mistwood Road", "Emberford"};
    panel->Show(foe);
    EXPECT_EQ(panel->numberLabel->text(), "002");
    EXPECT_EQ(panel->nameLabel->text(), foe->nameKey);
    ASSERT_NE(panel->detailRows(), nullptr);
    EXPECT_EQ(panel->detailRows()->label->text(), "Mistwood Road\nEmberford");
    // The rows copy must hang under the scroll content, otherwise it would not move with the text.
    EXPECT_EQ(panel->detailRows()->transform()->parent(), panel->scrollRect->content.get());
    ASSERT_NE(panel->layout(), nullptr);
    EXPECT_FALSE(panel->layout()->enabled());
    // Tick is not called in this test, so the layout has to come back by the passing of frames
    // alone.
    Frames(3);
    EXPECT_FALSE(panel->layout()->enabled()) << "still within 0.1 s";
    Frames(5);
    EXPECT_TRUE(panel->layout()->enabled());
}

TEST_F(PictureDetailPanelTest, WithoutDetailRowsShowStillWritesTheLabelsAndRunsTheLayout) {
    // Resources without parts are allowed: Setup leaves the detail rows null, and Show must cope
    // with that.
    game::setup::CatalogueResources none(nullptr, {});
    auto* bare = Build(eng::GameObject::CreateUI("Bare"), {300.0f, 600.0f});
    bare->Setup(&none);
    EXPECT_EQ(bare->detailRows(), nullptr);
    bare->Show(list[0]);
    EXPECT_EQ(bare->numberLabel->text(), "001");
    EXPECT_FALSE(bare->layout()->enabled());
    Frames(8);
    EXPECT_TRUE(bare->layout()->enabled());

    auto* noGuide = Build(eng::GameObject::CreateUI("NoGuide"), {300.0f, 600.0f});
    // The guide bar, unlike the detail rows, is required, and Setup throws at once when it is
    // null.
    noGuide->guideBar = nullptr;
    EXPECT_THROW(noGuide->Setup(resources.get()), eng::NullReferenceException);
}

}  // namespace

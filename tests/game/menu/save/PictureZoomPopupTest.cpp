// The picture zoom popup over the map view widget: the zoom buttons follow the zoom the picture opens at,
// decide and cancel close and clear with their sounds, and a drag hands its world distance to the viewer.
#include "game/menu/save/PictureZoomPopup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/field/mapview/MapViewParts.h"
#include "game/field/mapview/MapViewWidget.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/PressHoldEvents.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::MapViewWidget;
using game::PictureZoomPopup;
using testing_support::Child;

// A popup whose pointer is set by the test and whose drags are recorded.
class TestZoomPopup : public PictureZoomPopup {
public:
    // Sound ids in the order they were asked for. The override records them in place of playing
    // them, which lets a test tell a silent close from one with a sound.
    std::vector<std::int32_t> played;
    // Empty until a test sets it, which stands for having no pointer position.
    std::optional<eng::Vector2> pointer;
    std::vector<eng::Vector2> drags;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    std::optional<eng::Vector2> PointerWorldPosition() const override { return pointer; }
    // Notes the distance and then passes it on to the base class, so the viewer still moves and
    // its PendingMove and Scroll can be checked.
    void DragBy(eng::Vector2 delta) override {
        drags.push_back(delta);
        PictureZoomPopup::DragBy(delta);
    }
};

// The button sits on the named object, the image and label on children of their own. All three
// have to be filled, since the popup switches the button and colours the other two.
game::ZoomButtonPart MakeZoomButton(eng::GameObject* parent, const char* name) {
    eng::GameObject* object = Child(parent, name);
    game::ZoomButtonPart part;
    part.button = object->AddComponent<eng::Button>();
    part.image = Child(object, "Image")->AddComponent<eng::Image>();
    part.label = Child(object, "Label")->AddComponent<eng::Text>();
    return part;
}

// The LabeledButton and the eng::Button it points to share one object; the tests raise clicks on
// the inner button.
game::LabeledButton* MakeLabeledButton(eng::GameObject* parent, const char* name) {
    eng::GameObject* object = Child(parent, name);
    auto* button = object->AddComponent<game::LabeledButton>();
    button->button = object->AddComponent<eng::Button>();
    button->label = Child(object, "Label")->AddComponent<eng::Text>();
    return button;
}

// Builds the popup and the map view it drives under one root. The viewer with its parts, the
// buttons and the drag area are in place before the popup's own SetUp runs. That leaves the popup
// closed, so a test has to call Open before it can zoom or drag. The picture's size is what the
// tests vary: 150 × 100 opens zoomed in over the 800 × 600 map.
class PictureZoomPopupTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("Zoom");
        popup = root->AddComponent<TestZoomPopup>();
        auto* parts = root->AddComponent<game::MapViewParts>();
        eng::GameObject* image = Child(root, "Map");
        dynamic_cast<eng::RectTransform*>(image->transform())->set_sizeDelta({800.0f, 600.0f});
        parts->mapImage = image->AddComponent<eng::RawImage>();
        parts->markerLayer = Child(root, "Markers")->transform();
        parts->playerLayer = Child(root, "Player")->transform();
        auto* viewer = root->AddComponent<MapViewWidget>();
        viewer->parts = parts;
        viewer->edgeBaseTexture = eng::Texture2D::Create(8, 8, "EdgeBase");
        // Each turn adds one image and one texture, so the two lists keep the same length, four.
        for (int edge = 0; edge < 4; ++edge) {
            parts->edgeImages.emplace_back(Child(root, "Edge")->AddComponent<eng::Image>());
            viewer->edgeTextures.emplace_back(eng::Texture2D::Create(16, 4, "Edge"));
        }
        popup->viewer = viewer;
        popup->zoomInButton = MakeZoomButton(root, "ZoomIn");
        popup->zoomOutButton = MakeZoomButton(root, "ZoomOut");
        popup->closeButton = MakeLabeledButton(root, "Close");
        popup->decideButton = MakeLabeledButton(root, "Decide");
        popup->dragArea = Child(root, "DragArea")->AddComponent<game::PressHoldEvents>();
        // The callback captures the fixture and counts, which is how a test tells a decision from
        // a cancel.
        popup->SetUp(nullptr, [this] { ++decides; });
    }
    void Open(int width, int height) {
        popup->Open(eng::Texture2D::Create(width, height, "Picture"), {0.0f, 0.0f}, {0.0f, 1.0f}, nullptr);
    }
    static bool Enabled(const game::ZoomButtonPart& part) { return part.button->enabled(); }

    TestZoomPopup* popup = nullptr;
    int decides = 0;
};

TEST_F(PictureZoomPopupTest, APictureShownZoomedInGreysZoomInAndEnablesZoomOut) {
    EXPECT_FALSE(popup->isOpen()) << "closed after set-up";
    Open(150, 100);
    // Asserted because the button checks rest on it: the button for the zoom already shown is the
    // one that is off and dimmed.
    ASSERT_TRUE(popup->viewer->IsZoomedIn());
    EXPECT_TRUE(popup->isOpen());
    EXPECT_FALSE(Enabled(popup->zoomInButton));
    EXPECT_EQ(popup->zoomInButton.label->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    EXPECT_EQ(popup->zoomInButton.image->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    EXPECT_TRUE(Enabled(popup->zoomOutButton));
    EXPECT_EQ(popup->zoomOutButton.label->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    // The click is raised straight on the event. Once the viewer has left the inner zoom the two
    // buttons trade places, so one of them stays usable at either zoom.
    popup->zoomOutButton.button->onClick.Invoke();
    EXPECT_FALSE(popup->viewer->IsZoomedIn());
    EXPECT_TRUE(Enabled(popup->zoomInButton));
    EXPECT_FALSE(Enabled(popup->zoomOutButton));
}

TEST_F(PictureZoomPopupTest, DecideAndCancelCloseAndClearWithTheirSounds) {
    Open(150, 100);
    popup->decideButton->button->onClick.Invoke();
    EXPECT_EQ(decides, 1);
    EXPECT_EQ(popup->played, std::vector<std::int32_t>{2});
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    Open(150, 100);
    // Cancel leaves the decision count at 1 and adds its own sound, 902. The list is not cleared
    // between openings, hence decide's 2 in front of it. Each round opens the popup again, which
    // also shows that a closed popup can be reused.
    popup->closeButton->button->onClick.Invoke();
    EXPECT_EQ(decides, 1);
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{2, 902}));
    EXPECT_FALSE(popup->isOpen());
    Open(150, 100);
    popup->Close();
    EXPECT_EQ(popup->played.size(), 2u) << "closing by the host is silent";
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(PictureZoomPopupTest, ADragPassesItsWorldDistanceAndWithoutAPointerNothingHappens) {
    Open(1000, 1000);
    // The distance is the pointer's position now less the one at the start: (2, 3) − (1, 1) = (1,
    // 2). The start has to be taken by BeginDrag before the pointer is moved.
    popup->pointer = eng::Vector2{1.0f, 1.0f};
    popup->BeginDrag();
    popup->pointer = eng::Vector2{2.0f, 3.0f};
    popup->Drag();
    ASSERT_EQ(popup->drags.size(), 1u);
    EXPECT_FLOAT_EQ(popup->drags[0].x, 1.0f);
    EXPECT_FLOAT_EQ(popup->drags[0].y, 2.0f);
    popup->EndDrag();
    EXPECT_FLOAT_EQ(popup->dragStart().x, 0.0f);
    // With no pointer there is no distance to take, so DragBy is not reached and the count stays
    // at 1, the entry of the first drag.
    popup->pointer = std::nullopt;
    popup->BeginDrag();
    popup->Drag();
    EXPECT_EQ(popup->drags.size(), 1u);
}

// The drag area's press, hold and release are the drag's begin, move and end: the move kept after the
// release is the scaled world distance, and a press while the popup is closed drags nothing.
TEST_F(PictureZoomPopupTest, TheDragAreaBeginsMovesAndEndsTheDrag) {
    game::PressHoldEvents* area = popup->dragArea.get();
    popup->pointer = eng::Vector2{1.0f, 1.0f};
    area->Press();
    area->Update();
    EXPECT_TRUE(popup->drags.empty()) << "the closed popup's area raises nothing";
    Open(1000, 1000);
    // The press takes the drag's start from the pointer, so it comes before the pointer moves; the
    // area's Update then raises the hold that becomes the drag. With the pointer moved first, both
    // positions would be (2, 3) and the distance 0.
    area->Press();
    popup->pointer = eng::Vector2{2.0f, 3.0f};
    area->Update();
    ASSERT_EQ(popup->drags.size(), 1u);
    EXPECT_FLOAT_EQ(popup->drags[0].x, 1.0f);
    EXPECT_FLOAT_EQ(popup->drags[0].y, 2.0f);
    // Read before the release, which carries the pending move over into Scroll and sets it back to
    // 0. The scroll starts from 0 here, so afterwards it equals this value.
    const eng::Vector2 pending = popup->viewer->PendingMove();
    area->Release();
    EXPECT_FLOAT_EQ(popup->dragStart().x, 0.0f);
    EXPECT_FLOAT_EQ(popup->viewer->PendingMove().x, 0.0f) << "the move is kept on release";
    EXPECT_FLOAT_EQ(popup->viewer->Scroll().x, pending.x);
    EXPECT_FLOAT_EQ(popup->viewer->Scroll().y, pending.y);
    // The first release has already ended the drag, so this one must neither add the move again
    // nor take it back.
    area->Release();
    EXPECT_FLOAT_EQ(popup->viewer->Scroll().x, pending.x) << "a second release ends nothing";
}

}  // namespace

/*
 * Drives the viewer controls with scripted keys and checks the zoom view, guide bar, sounds and
 * close action they steer. The fixture's constructor wires these parts and calls Setup, which
 * leaves everything closed; Open must come before keys have an effect. Press and Hold script keys
 * for the coming frames and then run those frames, so the results can be read as soon as they
 * return. The closes counter tells a plain close from one that runs the action given to Setup.
 */
#include "game/menu/grids/PictureViewerControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MessageKeys.h"
#include "game/field/mapview/MapViewParts.h"
#include "game/field/mapview/MapViewWidget.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyTables.h"

namespace {

using game::InputAction;
using game::MessageKeys;

// The controls keeping the sounds they play.
class RecordingControls : public game::PictureViewerControls {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The default key of the action at a slot.
eng::KeyCode Key(int slot) {
    // Going through the slot's action to its default key lets the tests name actions only, so a
    // change in the key table does not touch them.
    return static_cast<eng::KeyCode>(
        game::KeyTables::GetDefaultKey(static_cast<int>(InputAction::FromSlot(slot).id())));
}

// Viewer controls over a zoom view of an 800 x 600 picture rectangle and a guide bar, set up closed.
class PictureViewerControlsTest : public InputFixture {
protected:
    PictureViewerControlsTest() {
        eng::GameObject* view = eng::GameObject::CreateUI("ZoomView");
        auto* parts = view->AddComponent<game::MapViewParts>();
        eng::GameObject* image = eng::GameObject::CreateUI("Picture");
        dynamic_cast<eng::RectTransform*>(image->transform())->set_sizeDelta({800.0f, 600.0f});
        parts->mapImage = image->AddComponent<eng::RawImage>();
        zoom = view->AddComponent<game::MapViewWidget>();
        zoom->parts = parts;
        controls = eng::GameObject::CreateUI("Controls")->AddComponent<RecordingControls>();
        controls->zoomView = zoom;
        controls->guideBar = eng::GameObject::CreateUI("Guide")->AddComponent<game::KeyGuideBar>();
        // The counter is raised only by the action handed over here, so a test can tell whether a
        // close ran it.
        controls->Setup(nullptr, [this] { ++closes; });
    }
    // A large picture opens zoomed out, a small one zoomed in.
    void Open(int width, int height) {
        controls->Open(eng::Texture2D::Create(width, height, "Picture"), {0.0f, 0.0f}, {0.0f, 1.0f}, nullptr);
    }
    void Press(std::initializer_list<int> slots) {
        const std::int64_t frame = Next();
        // The keys of one call share a frame, which is how the cancel with decide case gets both
        // pressed at once.
        for (const int slot : slots)
            script->Tap(Key(slot), frame);
        Frames(2);  // pressed, then released so that the next press is a fresh one
    }
    void Hold(std::initializer_list<int> slots, int frames) {
        const std::int64_t from = Next();
        for (const int slot : slots)
            script->Hold(Key(slot), from, from + frames);
        // The keys are down for exactly the given number of frames and up in the one after. That
        // count matters, as panning adds up per frame.
        Frames(frames);
        Frames(1);  // released
    }
    // The text of the guide's entry for action 1 (the bar orders its entries by its own rule).
    std::string ZoomEntryText() const {
        for (const game::MessageRequest& request : controls->guideBar->requests())
            if (request.keys == std::vector<const InputAction*>{&InputAction::FromSlot(1)})
                return request.text;
        return {};
    }

    game::MapViewWidget* zoom = nullptr;
    RecordingControls* controls = nullptr;
    int closes = 0;
};

TEST_F(PictureViewerControlsTest, ClosedAfterSetupNothingActsAndOpenShowsTheViewWithItsGuide) {
    EXPECT_FALSE(controls->IsActive());
    EXPECT_FALSE(controls->gameObject()->activeSelf());
    EXPECT_FALSE(zoom->gameObject()->activeSelf());
    // Keys held and pressed while closed, the step run by hand as well: nothing moves, sounds or closes.
    script->Hold(Key(8), Next(), Next() + 2);
    script->Tap(Key(3), Next());
    script->Tap(Key(1), Next());
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        controls->Update();
    }
    EXPECT_TRUE(controls->played.empty());
    EXPECT_EQ(closes, 0);
    // The guide is filled by Open and not by Setup.
    EXPECT_TRUE(controls->guideBar->requests().empty());

    Open(4000, 3000);
    EXPECT_TRUE(controls->IsActive());
    EXPECT_TRUE(controls->gameObject()->activeSelf());
    EXPECT_TRUE(zoom->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(zoom->Scroll().x, 0.0f);
    // The four entries, in whatever order the bar shows them.
    const std::vector<game::MessageRequest>& guide = controls->guideBar->requests();
    ASSERT_EQ(guide.size(), 4u);
    // Each row gives a message key, the entry's option and the slots it shows. Slots 2 and 4 share
    // the Back entry, the four directions share one entry with option 1, and 228 is the zoom text
    // because a 4000 x 3000 picture opens zoomed out.
    const struct {
        std::int32_t key;
        std::int32_t flag;
        std::vector<int> slots;
    } rows[] = {{MessageKeys::Back, 0, {2, 4}}, {482, 1, {5, 6, 7, 8}}, {228, 0, {1}}, {479, 0, {3}}};
    for (const auto& row : rows) {
        std::vector<const InputAction*> keys;
        for (const int slot : row.slots)
            keys.push_back(&InputAction::FromSlot(slot));
        // Entries are looked up by their text, as their place in the bar is not fixed. Within an
        // entry the order of the keys does count.
        const auto found = std::find_if(guide.begin(), guide.end(), [&](const game::MessageRequest& request) {
            return request.text == MessageKeys::At(row.key);
        });
        ASSERT_NE(found, guide.end()) << "key " << row.key;
        EXPECT_EQ(found->option, row.flag) << "key " << row.key;
        EXPECT_EQ(found->keys, keys) << "key " << row.key;
    }
}

TEST_F(PictureViewerControlsTest, TheZoomEntryOfTheGuideFollowsTheZoom) {
    Open(100, 80);
    ASSERT_TRUE(zoom->IsZoomedIn());
    // The text depends on the current state: 229 while zoomed in, 228 while zoomed out. Each press
    // of action 1 has to refresh the entry along with the zoom.
    EXPECT_EQ(ZoomEntryText(), MessageKeys::At(229));
    Press({1});
    EXPECT_FALSE(zoom->IsZoomedIn());
    EXPECT_EQ(ZoomEntryText(), MessageKeys::At(228));
    Press({1});
    EXPECT_TRUE(zoom->IsZoomedIn());
    EXPECT_EQ(ZoomEntryText(), MessageKeys::At(229));
    EXPECT_TRUE(controls->played.empty()) << "the zoom plays no sound";
    EXPECT_TRUE(controls->IsActive());
}

TEST_F(PictureViewerControlsTest, HeldDirectionsPanFiveAFrameAndOppositeKeysCancel) {
    // Zoomed out a pan of 5 is 15 picture units; the picture is large enough that no edge stops it.
    const struct {
        std::initializer_list<int> slots;
        float x;
        float y;
    } cases[] = {{{8}, 45.0f, 0.0f},  {{7}, -45.0f, 0.0f},  {{5}, 0.0f, 45.0f},
                 {{6}, 0.0f, -45.0f}, {{7, 8}, 0.0f, 0.0f}, {{5, 6, 8}, 45.0f, 0.0f}};
    for (const auto& c : cases) {
        // Opening again sets the scroll back to zero; otherwise the second case would start from
        // the 45 of the first.
        Open(4000, 3000);
        ASSERT_FALSE(zoom->IsZoomedIn());
        Hold(c.slots, 3);
        EXPECT_FLOAT_EQ(zoom->Scroll().x, c.x) << "slots " << *c.slots.begin() << ", " << c.slots.size();
        EXPECT_FLOAT_EQ(zoom->Scroll().y, c.y) << "slots " << *c.slots.begin() << ", " << c.slots.size();
    }
}

TEST_F(PictureViewerControlsTest, CancelAndActionFourCloseWithoutTheCloseActionAndActionThreeRunsIt) {
    const struct {
        std::initializer_list<int> slots;
        std::int32_t sound;
        int closes;
    } cases[] = {{{2}, 902, 0}, {{4}, 902, 0}, {{3}, 2, 1}, {{2, 1}, 902, 0}};
    for (const auto& c : cases) {
        // The cases share one fixture, so the counter and the sounds start anew for each.
        closes = 0;
        controls->played.clear();
        // The small picture opens zoomed in, so the zoom check at the end would notice if action 1
        // had toggled it.
        Open(100, 80);
        Press(c.slots);
        EXPECT_FALSE(controls->IsActive()) << "slot " << *c.slots.begin();
        EXPECT_FALSE(controls->gameObject()->activeSelf());
        EXPECT_FALSE(zoom->gameObject()->activeSelf());
        EXPECT_EQ(controls->played, std::vector<std::int32_t>{c.sound}) << "slot " << *c.slots.begin();
        EXPECT_EQ(closes, c.closes) << "slot " << *c.slots.begin();
        EXPECT_TRUE(zoom->IsZoomedIn()) << "cancel with decide closes without zooming";
    }
}

}  // namespace

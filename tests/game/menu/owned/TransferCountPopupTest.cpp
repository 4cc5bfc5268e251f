/*
 * Drives the count popup with scripted keys and button clicks, and checks the count, labels,
 * arrows, sounds and callbacks that result. The fixture wires a full view and three buttons to a
 * popup that records its sounds, then initialises it. Open passes callbacks that store the chosen
 * count or add to the cancel tally, and Step, Hold and Tap move the popup on one frame at a time.
 * Button clicks take effect at once, so the tests that use them run no frames in between.
 */
#include "game/menu/owned/TransferCountPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/owned/TransferCountPopupView.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/IconLabelView.h"

namespace {

using eng::KeyCode;

class RecordingCountPopup : public game::TransferCountPopup {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

eng::GameObject* PopupChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

eng::Text* PopupText(eng::GameObject* parent, const char* name) {
    return PopupChild(parent, name)->AddComponent<eng::Text>();
}

// A popup with every part and its three buttons, initialised, with the input services behind it.
class TransferCountPopupTest : public InputFixture {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("CountPopup");
        view = root->AddComponent<game::TransferCountPopupView>();
        view->root = root;
        view->captionA = PopupText(root, "CaptionA");
        view->fixedLabelA = PopupText(root, "FixedA");
        view->captionB = PopupText(root, "CaptionB");
        view->fixedLabelB = PopupText(root, "FixedB");
        view->nameLabel = PopupChild(root, "Name")->AddComponent<game::IconLabelView>();
        // The name view carries its own label, which the tests read through it, so it needs one
        // more child than the plain texts.
        view->nameLabel->label = PopupText(view->nameLabel->gameObject(), "Text");
        view->fixedLabelC = PopupText(root, "FixedC");
        view->countLabel = PopupText(root, "Count");
        view->heldLabel = PopupText(root, "Held");
        view->minusArrow = PopupChild(root, "Minus");
        view->plusArrow = PopupChild(root, "Plus");
        popup = root->AddComponent<RecordingCountPopup>();
        popup->view = view;
        popup->minusButton = PopupChild(root, "MinusButton")->AddComponent<eng::Button>();
        popup->plusButton = PopupChild(root, "PlusButton")->AddComponent<eng::Button>();
        popup->decideButton = PopupChild(root, "DecideButton")->AddComponent<eng::Button>();
        // Comes after the wiring, because it sets the colours of the view's parts and hides the
        // popup.
        popup->Initialize();
    }
    void Open(std::int32_t count, std::int32_t held) {
        // The count is both the starting value and the maximum, while the held amount is passed
        // separately and shown in its own label. The two empty strings are the same in every test.
        popup->Open(
            "Herb Tonic", "", "", count, held, [this](std::int32_t chosen) { decided = chosen; },
            [this] { ++cancelled; });
    }
    // One frame, then the popup's step, as its host does.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            popup->Tick();
        }
    }
    void Hold(KeyCode key, int frames) {
        // The hold starts on the next frame, and two frames more than its length are run so that
        // the key is up on return. From frame 100 with a length of 30, it is held from 101 to 131
        // and the steps end at 132.
        const std::int64_t start = eng::Time::frameCount() + 1;
        eng::InputScript::Current().Hold(key, start, start + frames);
        Step(frames + 2);
    }
    void Tap(KeyCode key) {
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        // The first step sees the key and the second is a frame without it, so the next tap counts
        // as a new press.
        Step(2);
    }
    bool Shown(const eng::Ref<eng::GameObject>& part) const { return part->activeSelf(); }

    game::TransferCountPopupView* view = nullptr;
    RecordingCountPopup* popup = nullptr;
    // Stays empty until the popup reports a count, so a cancel can be told apart from any reported
    // number.
    std::optional<std::int32_t> decided;
    int cancelled = 0;
};

TEST_F(TransferCountPopupTest, InitialiseResetsThePartsInTheirColoursAndHidesThePopup) {
    EXPECT_FALSE(view->root->activeSelf());
    EXPECT_FALSE(Shown(view->minusArrow));
    EXPECT_FALSE(Shown(view->plusArrow));
    const auto colour = [](const eng::Ref<eng::Text>& label) { return label->color(); };
    EXPECT_EQ(colour(view->captionA), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    EXPECT_EQ(colour(view->fixedLabelA), game::UiColorTable::GetColor(game::UiColorTable::kCaption));
    EXPECT_EQ(colour(view->captionB), game::UiColorTable::GetColor(game::UiColorTable::kCaption));
    EXPECT_EQ(colour(view->fixedLabelB), game::UiColorTable::GetColor(game::UiColorTable::kCaption));
    EXPECT_EQ(colour(view->fixedLabelC), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    EXPECT_EQ(colour(view->heldLabel), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    // Every label is on while the popup itself is hidden: only the root is switched off, so
    // opening need not turn on each label.
    for (const auto* label :
         {view->captionA.get(), view->fixedLabelA.get(), view->captionB.get(), view->fixedLabelB.get(),
          view->fixedLabelC.get(), view->countLabel.get(), view->heldLabel.get()})
        EXPECT_TRUE(label->gameObject()->activeSelf()) << label->gameObject()->name();
    EXPECT_TRUE(popup->played.empty());
}

TEST_F(TransferCountPopupTest, OpensAtTheMaximumWithTheNameHighlightedAndTheArrowsOfThatCount) {
    // The maximum of 5 and the held amount of 7 differ, so the checks can tell which of them feeds
    // which label.
    Open(5, 7);
    EXPECT_TRUE(view->root->activeSelf());
    EXPECT_EQ(popup->count, 5);
    EXPECT_EQ(popup->maximum, 5);
    EXPECT_EQ(view->countLabel->text(), "5");
    EXPECT_EQ(view->heldLabel->text(), "7");
    EXPECT_EQ(view->nameLabel->label->text(), "Herb Tonic");
    EXPECT_TRUE(view->nameLabel->highlighted());
    EXPECT_TRUE(Shown(view->minusArrow));
    // The maximum lies below the held amount: no plus step can raise the count, so no plus arrow.
    EXPECT_FALSE(Shown(view->plusArrow));

    // Opens again without closing first, and the new count must replace the old state, including
    // the minus arrow shown before.
    Open(1, 1);
    EXPECT_FALSE(Shown(view->minusArrow)) << "a maximum of 1 leaves nothing to take away";
    EXPECT_FALSE(Shown(view->plusArrow));
}

TEST_F(TransferCountPopupTest, HoldingLeftStepsDownToOneWithTheStepSoundAtEveryRepeatAtTheFastRate) {
    Open(5, 5);
    // Four steps lead from 5 to 1, and 90 frames leave time for many more, so the later repeats
    // all meet the lower bound.
    Hold(KeyCode::LeftArrow, 90);
    EXPECT_EQ(popup->count, 1);
    EXPECT_EQ(view->countLabel->text(), "1");
    EXPECT_FALSE(Shown(view->minusArrow));
    EXPECT_TRUE(Shown(view->plusArrow));
    // Every attempt sounds, also the ones that keep the count at 1.
    ASSERT_GT(popup->played.size(), 4u);
    // The number of sounds with id 2 equals the number of all sounds, so no other sound is mixed
    // in.
    EXPECT_EQ(std::count(popup->played.begin(), popup->played.end(), 2),
              static_cast<std::ptrdiff_t>(popup->played.size()));
    // The fast repeat's floor lies below one frame: late in the hold a step comes every frame, where the
    // menus' repeat (floor 0.05 s) would give one in three.
    const std::size_t before = popup->played.size();
    Hold(KeyCode::LeftArrow, 60);
    const std::size_t late = popup->played.size() - before;
    // One step in three frames would give about 20 in this hold of 60. The limit of 30 lies above
    // that and still leaves room for the slower start of the repeat.
    EXPECT_GE(late, 30u);

    // Right steps up again; up and down only restart the repeat.
    popup->played.clear();
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(popup->count, 2);
    // A tap gives one step and one sound, so it must not run on into a repeat.
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{2}));
    popup->played.clear();
    Hold(KeyCode::UpArrow, 30);
    Hold(KeyCode::DownArrow, 30);
    EXPECT_EQ(popup->count, 2);
    EXPECT_TRUE(popup->played.empty());
    EXPECT_FALSE(decided.has_value());
}

TEST_F(TransferCountPopupTest, DecideReportsTheShownCountAndCancelReportsNothing) {
    Open(4, 4);
    // Moves the count from 4 to 3, so that the reported value differs from the maximum the popup
    // opened with.
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::Return);
    ASSERT_TRUE(decided.has_value());
    EXPECT_EQ(*decided, 3);
    EXPECT_EQ(view->countLabel->text(), "3");
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{2})) << "decide itself plays nothing";

    // Clears what the first round left, or the checks after the cancel would see the count decided
    // before.
    decided.reset();
    popup->played.clear();
    Open(4, 4);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(decided.has_value());
    EXPECT_TRUE(popup->played.empty());
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(TransferCountPopupTest, TheButtonsActAsLeftRightAndDecideAndSoundAtTheBoundsToo) {
    Open(2, 2);
    // Click returns true even though the count cannot rise: the button stays usable at the bound,
    // and the popup itself holds the count.
    ASSERT_TRUE(popup->plusButton->Click());
    EXPECT_EQ(popup->count, 2) << "at the maximum";
    ASSERT_TRUE(popup->minusButton->Click());
    EXPECT_EQ(popup->count, 1);
    ASSERT_TRUE(popup->minusButton->Click());
    EXPECT_EQ(popup->count, 1) << "at 1";
    EXPECT_FALSE(Shown(view->minusArrow));
    EXPECT_TRUE(Shown(view->plusArrow));
    ASSERT_TRUE(popup->plusButton->Click());
    EXPECT_EQ(view->countLabel->text(), "2");
    EXPECT_FALSE(Shown(view->plusArrow));
    // Four clicks give four sounds, although only two of them changed the count: the first plus
    // met the maximum and the second minus met 1.
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{2, 2, 2, 2}));
    // The count is back at 2 by now, and the decide button reports it without a frame being run.
    ASSERT_TRUE(popup->decideButton->Click());
    ASSERT_TRUE(decided.has_value());
    EXPECT_EQ(*decided, 2);
}

}  // namespace

/*
 * Checks an overlay of play records: opening it reads the counts from the user data into its rows,
 * and cancel closes it unless the screen is in the middle of a fade. The fixture builds a fader
 * and an overlay with two rows, then runs Init and Close so that each test starts from the closed
 * state. The overlay is ticked by hand, so a key press has to pass through the fixture's Press to
 * reach it. Sounds are caught in a list by an override instead of being played.
 */
#include "game/menu/owned/PlayStatsOverlay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/UiFader.h"
#include "game/ui/managers/PlayRecordLabels.h"
#include "game/ui/managers/PlayRecordRow.h"
#include "support/UiObjects.h"

namespace {

using eng::KeyCode;
using testing_support::Child;

// Replaces the sound call with a log, so a test can check both which sound was asked for and that
// a refused key asked for none.
class RecordingStatsOverlay : public game::PlayStatsOverlay {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The overlay with a won-battles row and a saves row, and the screen fader.
class PlayStatsOverlayTest : public InputFixture {
protected:
    PlayStatsOverlayTest() {
        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        // The graphic is assigned before Init, so the fader already has its image when it
        // initialises.
        fader->graphic = faderObject->AddComponent<eng::Image>();
        fader->Init();
        eng::GameObject* root = eng::GameObject::CreateUI("Stats");
        overlay = root->AddComponent<RecordingStatsOverlay>();
        overlay->keyGuide = Child(root, "Guide")->AddComponent<game::KeyGuideBar>();
        // Row types 1 and 3 end up as rows 0 and 1. The first test shows what they read: row 0 the
        // victory count, row 1 the save count.
        for (std::int32_t type : {1, 3}) {
            eng::GameObject* rowObject = Child(root, "Row");
            auto* labels = rowObject->AddComponent<game::PlayRecordLabels>();
            for (auto* text : {&labels->titleText, &labels->valueText, &labels->separatorText,
                               &labels->totalText, &labels->unitText})
                *text = Child(rowObject, "Text")->AddComponent<eng::Text>();
            auto* row = rowObject->AddComponent<game::PlayRecordRow>();
            row->type = type;
            row->labels = labels;
            overlay->rows.emplace_back(row);
        }
        // Init runs only after the key guide and the rows are attached, and Close then gives the
        // closed starting state that the first test checks.
        overlay->Init();
        overlay->Close();
    }
    std::string Value(int row) const { return overlay->rows[row]->labels->valueText->text(); }
    // The screen shown again after a fade.
    void Reveal() {
        // The colour stays opaque black and only the renderer's alpha drops to 0; together they
        // make up the state in which the overlay accepts cancel again.
        fader->graphic->set_color(eng::Color{0.0f, 0.0f, 0.0f, 1.0f});
        fader->graphic->canvasRenderer()->SetAlpha(0.0f);
    }
    // The first frame and tick pass without the new key. The tap is then scheduled for the next
    // frame, and the second tick runs right after that frame, while the press is current.
    void Press(KeyCode key) {
        Frames(1);
        overlay->Tick();
        script->Tap(key, Next());
        Frames(1);
        overlay->Tick();
    }

    game::UiFader* fader = nullptr;
    RecordingStatsOverlay* overlay = nullptr;
};

TEST_F(PlayStatsOverlayTest, OpeningTwiceRefreshesEveryRowAndStaysOpen) {
    EXPECT_FALSE(overlay->IsOpen());
    EXPECT_EQ(overlay->CurrentState(), game::PlayStatsOverlay::kClosed);
    game::UserDataManager::Instance().SetVictoryCount(3);
    game::UserDataManager::Instance().SetSaveCount(1);
    overlay->Open();
    EXPECT_EQ(Value(0), "3");
    EXPECT_EQ(Value(1), "1");
    // The count changes while the overlay is open, so the second Open has to read the user data
    // again to show 4 instead of 3.
    game::UserDataManager::Instance().SetVictoryCount(4);
    overlay->Open();
    EXPECT_EQ(Value(0), "4");
    EXPECT_TRUE(overlay->IsOpen());
    EXPECT_EQ(overlay->CurrentState(), game::PlayStatsOverlay::kOpen);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(overlay->keyGuide->requests().size(), 1u) << "cancel alone";
}

TEST_F(PlayStatsOverlayTest, CancelDuringAFadeWaitsUntilTheScreenIsRevealed) {
    overlay->Open();
    // Alpha 0.5 lies between covered and revealed, so the overlay sees a fade in progress.
    fader->graphic->set_color(eng::Color{0.0f, 0.0f, 0.0f, 1.0f});
    fader->graphic->canvasRenderer()->SetAlpha(0.5f);  // fading
    Press(KeyCode::Backspace);
    EXPECT_TRUE(overlay->IsOpen());
    // The refused press is silent too; the cancel sound 902 is logged once in the whole test, for
    // the press that closes.
    EXPECT_TRUE(overlay->played.empty());
    Reveal();
    Press(KeyCode::Backspace);
    EXPECT_FALSE(overlay->IsOpen());
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(overlay->CurrentState(), game::PlayStatsOverlay::kClosed);
    EXPECT_EQ(overlay->played, (std::vector<std::int32_t>{902}));
}

// The fixture has already closed the overlay once, so both calls here act on a closed one and must
// change nothing.
TEST_F(PlayStatsOverlayTest, ClosingAClosedOverlayKeepsItHiddenInItsClosedState) {
    overlay->Close();
    overlay->Close();
    EXPECT_FALSE(overlay->IsOpen());
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(overlay->CurrentState(), game::PlayStatsOverlay::kClosed);
}

}  // namespace

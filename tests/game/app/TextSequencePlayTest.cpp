// The text sequence overlay in the running game: reading Emberford's rain barrel (read_rain_barrel.txt) asks
// the field's text panel for the barrel's three lines, which play on the UI scene's sequence panel: each line
// fades in after the one before it, all three are held, and once the sequence has finished the field closes
// it (the lines emptied, the panel idle and hidden).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/core/UiColorTable.h"
#include "game/event/manager/EventManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/ui/managers/TextSequenceOverlay.h"
#include "game/ui/panels/SequenceLinesPanel.h"
#include "game/ui/panels/TimedNoticeLines.h"
#include "game/ui/panels/TimedNoticeLinesView.h"
#include "support/EngineTest.h"

namespace {

class TextSequencePlayTest : public EngineTest {};

TEST_F(TextSequencePlayTest, TheRainBarrelsLinesFadeInInOrderAreHeldAndTheFieldClosesThem) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/read_rain_barrel.txt";
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(boot_test::ReadText(path), 1800, warnings));
    boot_test::Boot(host);

    ASSERT_TRUE(host.RunUntil(
        [] {
            return game::TextSequenceOverlay::HasInstance() &&
                   game::TextSequenceOverlay::Instance()->view() != nullptr;
        },
        600))
        << "the panel is made from the sample's prefab";
    game::TextSequenceOverlay& overlay = *game::TextSequenceOverlay::Instance();
    auto* panel = dynamic_cast<game::SequenceLinesPanel*>(overlay.view());
    ASSERT_NE(panel, nullptr);
    game::TimedNoticeLines* lines = panel->lines.get();
    ASSERT_NE(lines, nullptr);
    game::TimedNoticeLinesView* view = lines->view.get();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->labels.size(), 4u);
    ASSERT_EQ(view->canvasGroups.size(), 4u);

    ASSERT_TRUE(host.RunUntil(
        [] { return game::EventManager::Instance()->GetCurrentEventName() == "rain_barrel"; }, 1300))
        << "the keys never read the barrel";
    ASSERT_TRUE(host.RunUntil([panel] { return panel->IsBusy(); }, 400)) << "the barrel's lines never played";
    auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
    ASSERT_NE(scene, nullptr);
    game::FieldMapController* map = scene->GetMapController();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsPlayingTextSequence());
    EXPECT_TRUE(overlay.sequenceStarted());

    const std::vector<std::string> expected{"Drip. The eaves give the barrel the last of the night's rain.",
                                            "Drop. A frog from the well peers over the rim.",
                                            "Plop. The frog is in, and the barrel is fuller still."};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(view->labels[k]->text(), expected[k]) << "line " << k;
        EXPECT_EQ(view->labels[k]->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    }
    EXPECT_EQ(view->labels[3]->text(), "") << "the fourth line has no text and is left as it was";

    // Frame by frame until the sequence is done: the order in which the lines become fully shown, and that
    // no line shows before the one above it is fully shown.
    std::vector<std::size_t> shownOrder;
    bool inOrder = true;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            for (std::size_t k = 0; k < expected.size(); ++k) {
                const float alpha = view->canvasGroups[k]->alpha();
                if (k > 0 && alpha > 0.0f && view->canvasGroups[k - 1]->alpha() < 1.0f)
                    inOrder = false;
                if (alpha >= 1.0f && std::find(shownOrder.begin(), shownOrder.end(), k) == shownOrder.end())
                    shownOrder.push_back(k);
            }
            return lines->CurrentState() == 2 || !panel->IsBusy();
        },
        300))
        << "the lines never reached their hold";
    EXPECT_TRUE(inOrder) << "a line faded in before the line above it was shown";
    EXPECT_EQ(shownOrder, (std::vector<std::size_t>{0, 1, 2}));
    ASSERT_EQ(lines->CurrentState(), 2) << "held";
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_FLOAT_EQ(view->canvasGroups[k]->alpha(), 1.0f) << "line " << k;

    // Held for the two seconds, then finished: the field closes the sequence it started.
    ASSERT_TRUE(host.RunUntil([map] { return !map->IsPlayingTextSequence(); }, 300))
        << "the field never closed the finished sequence";
    EXPECT_FALSE(overlay.sequenceStarted());
    EXPECT_EQ(lines->CurrentState(), 0) << "the panel is stopped";
    EXPECT_FALSE(panel->IsBusy());
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the panel is hidden";
    for (const eng::Ref<eng::Text>& label : view->labels)
        EXPECT_EQ(label->text(), "");
    EXPECT_EQ(map->GetScriptRequests().textPanel->texts,
              (std::vector<std::string>{"sequence.barrel.1", "sequence.barrel.2", "sequence.barrel.3"}));
    EXPECT_EQ(map->GetScriptRequests().textPanel->seconds, 2.0f);
    EXPECT_FALSE(console().Contains("no text sequence overlay"));
    EXPECT_FALSE(console().Contains("SequencePanel; it shows nothing"));
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace

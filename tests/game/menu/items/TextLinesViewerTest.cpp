/*
 * Builds a text page viewer from bare UI objects, switches the game language, and checks what the
 * viewer shows before, during and after it is opened. The language has to be set first, because
 * Setup already fills the viewer's lines. Opening and closing then report through three channels
 * that the tests read back: the recorded sounds, the switches sent to the owner, and the two
 * closed actions.
 */
#include "game/menu/items/TextLinesViewer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/managers/EntrySelectFixture.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/PopupFixture.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/TextLinesView.h"

namespace {

using game::TextLinesViewer;
using testing_support::Child;

class RecordingTextViewer : public TextLinesViewer {
public:
    std::vector<std::int32_t> played;

protected:
    // Collects the sound ids in call order in place of the base class's handling, so a test can
    // compare the whole list and also notice a sound too many.
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The viewer over the sample's registry and messages, its list on a recycling view of three rows, and an
// owner that records its parts' switches.
class TextLinesViewerTest : public EntrySelectFixture {
protected:
    RecordingTextViewer* Viewer() {
        eng::GameObject* object = eng::GameObject::CreateUI("Viewer");
        auto* viewer = object->AddComponent<RecordingTextViewer>();
        viewer->title = Child(object, "Title")->AddComponent<eng::Text>();
        viewer->messageLabel = Child(object, "Message")->AddComponent<eng::Text>();
        // A leftover text, so that the later check for an empty message proves that Setup cleared
        // it.
        viewer->messageLabel->set_text("stale");
        viewer->closeButton = popup_test::MakeButton(object, "Close");
        game::RecyclingListView* list = list_test::MakeList(9, 1, 1);
        list->transform()->SetParent(object->transform(), false);
        list->scrollRect->set_verticalNormalizedPosition(1.0f);
        for (const eng::Ref<eng::RectTransform>& row : list->rows)
            row->gameObject()->AddComponent<eng::Text>();
        viewer->listView = list;
        game::SystemMenuOwner owner;
        // The owner is moved into Setup, so the callback captures the fixture, whose list outlives
        // this function.
        owner.setPartsVisible = [this](bool on) { ownerParts.push_back(on); };
        viewer->Setup(std::move(owner));
        return viewer;
    }
    // Call this before Viewer(): the language id is stored first and the message table is reset
    // after it, so texts fetched from then on belong to the new language.
    static void UseLanguage(game::LanguageId language) {
        game::ConfigManager::Instance().SetLanguageId(static_cast<std::int32_t>(language));
        game::MessageTable::Instance()->Reset();
    }

    std::vector<bool> ownerParts;
};

TEST_F(TextLinesViewerTest, APageWithoutTextGivesTwoEmptyLines) {
    UseLanguage(game::LanguageId::French);  // the registry holds no French page
    const TextLinesViewer* viewer = Viewer();
    // The lines are read straight after Setup, without opening the viewer, so even a missing page
    // leaves a list that is not empty.
    EXPECT_EQ(viewer->lines(), (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(viewer->gameObject()->activeSelf());
    EXPECT_EQ(viewer->CurrentState(), TextLinesViewer::kClosed);
}

TEST_F(TextLinesViewerTest, OpeningShowsTheCreditsLinesAndClosingRunsBThenAWithOneSound) {
    UseLanguage(game::LanguageId::English);
    RecordingTextViewer* viewer = Viewer();
    EXPECT_EQ(viewer->title->text(), game::FixedText::Get(game::MessageKeys::TitleTextViewer));
    EXPECT_EQ(viewer->closeButton->label->text(), game::FixedText::Get(game::MessageKeys::Back));
    EXPECT_EQ(viewer->messageLabel->text(), "");
    EXPECT_FALSE(viewer->messageLabel->gameObject()->activeSelf());
    // Opening needs the text asset, so frames run until the loader reports it, at most 30 of them.
    host.RunUntil(
        [this] { return loader->IsLoadedByName(game::TextLinesView::kAssetGroup, "credits_english"); }, 30);

    viewer->SetVisible(true);
    EXPECT_EQ(viewer->CurrentState(), TextLinesViewer::kOpen);
    EXPECT_EQ(ownerParts, std::vector<bool>{false});
    const std::vector<std::string> expected =
        game::TextLinesView::SplitLines(game::TextLinesView::LoadText("credits_english"));
    // The expected lines come from the same helpers the view offers, so a short result could match
    // by accident; more than two lines rules out the two empty ones of a page without text.
    ASSERT_GT(expected.size(), 2u);
    EXPECT_EQ(viewer->lines(), expected);
    EXPECT_EQ(viewer->listView->itemCount(), static_cast<std::int32_t>(expected.size()));
    const eng::GameObject* firstRow = viewer->listView->GetRowById(0);
    ASSERT_NE(firstRow, nullptr);
    EXPECT_EQ(firstRow->GetComponent<eng::Text>()->text(), expected.front());

    std::vector<std::string> order;
    viewer->closedActionA = [&order] { order.emplace_back("A"); };
    viewer->closedActionB = [&order] { order.emplace_back("B"); };
    viewer->closeButton->button->Click();
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
    // The list covers the whole life of the viewer, so opening it was silent.
    EXPECT_EQ(viewer->played, std::vector<std::int32_t>{game::CommonSe::Cancel});
    EXPECT_EQ(viewer->CurrentState(), TextLinesViewer::kClosed);
    EXPECT_FALSE(viewer->gameObject()->activeSelf());
    // The owner's parts are switched off once on opening and on again once on closing.
    EXPECT_EQ(ownerParts, (std::vector<bool>{false, true}));
}

}  // namespace

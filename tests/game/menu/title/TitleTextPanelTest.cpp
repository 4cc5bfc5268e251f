// The title text viewer's credits page over the sample's registry: a language whose page the registry does
// not hold fills the empty page at once (no wait); a held page is asked for and fills once it has loaded, the
// earlier labels going.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/menu/title/TitlePanels.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/EntrySelectFixture.h"
#include "game/ui/widgets/PopupFixture.h"
#include "game/ui/widgets/TextLinesView.h"

namespace title_page_test {
namespace {

using game::TitleTextPanel;
using testing_support::Child;

class TitleTextPageTest : public EntrySelectFixture {
protected:
    TitleTextPanel* Viewer() {
        eng::GameObject* object = eng::GameObject::CreateUI("Credits");
        auto* viewer = object->AddComponent<TitleTextPanel>();
        viewer->page = Child(object, "Page")->AddComponent<game::TextLinesView>();
        eng::GameObject* line = Child(object, "LineLabel");
        line->AddComponent<eng::Text>();
        line->SetActive(false);
        viewer->lineLabel = line;
        return viewer;
    }
    static void UseLanguage(game::LanguageId language) {
        game::ConfigManager::Instance().SetLanguageId(static_cast<std::int32_t>(language));
        game::MessageTable::Instance()->Reset();
    }
    static std::vector<std::string> Labels(const TitleTextPanel& viewer) {
        std::vector<std::string> texts;
        const eng::Transform* under = viewer.page->transform();
        for (std::int32_t i = 0; i < under->childCount(); ++i)
            texts.push_back(under->GetChild(i)->gameObject()->GetComponent<eng::Text>()->text());
        return texts;
    }
};

TEST_F(TitleTextPageTest, AMissingPageIsEmptyAtOnceAndAHeldOneFillsOnceLoaded) {
    UseLanguage(game::LanguageId::French);
    TitleTextPanel* viewer = Viewer();
    viewer->Setup(nullptr);
    EXPECT_EQ(viewer->filledPage(), "credits_french") << "no page in the registry: nothing to wait for";
    EXPECT_EQ(viewer->page->lines, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Labels(*viewer), (std::vector<std::string>{"", ""}));

    UseLanguage(game::LanguageId::German);
    viewer->Open();
    EXPECT_EQ(viewer->filledPage(), "credits_french") << "the German page is asked for, not yet loaded";
    // The shown viewer's step fills it once the text is there.
    ASSERT_TRUE(host.RunUntil(
        [viewer] {
            viewer->Step();
            return viewer->filledPage() == "credits_german";
        },
        30));
    Frames(1);
    const std::vector<std::string> labels = Labels(*viewer);
    ASSERT_EQ(labels.size(), 5u) << "the empty page's labels went";
    EXPECT_EQ(labels[0], "Der Laternenweg");
    EXPECT_EQ(labels[4], "");
}

}  // namespace
}  // namespace title_page_test

// The play-time panel, the text-lines page, and the field's group requests and notifications.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/system/assets/AssetGroupRequests.h"
#include "game/ui/managers/EntrySelectFixture.h"
#include "game/ui/widgets/PlayTimePanel.h"
#include "game/ui/widgets/TextLinesView.h"

namespace {

using game::PlayTimePanel;
using game::TextLinesView;
using game::UiColorTable;

class PanelVariant final : public game::BuildVariantSource {
public:
    explicit PanelVariant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

class PlayTimeAndTextLinesTest : public EntrySelectFixture {
protected:
    PlayTimePanel* Panel() {
        auto* panel = eng::GameObject::CreateUI("Time")->AddComponent<PlayTimePanel>();
        panel->panelRoot = eng::GameObject::CreateUI("Root");
        for (eng::Ref<eng::Text>* text :
             {&panel->captionA, &panel->valueA, &panel->captionB, &panel->valueB, &panel->captionC,
              &panel->valueC, &panel->noteLabel, &panel->counterText})
            *text = eng::GameObject::CreateUI("Text")->AddComponent<eng::Text>();
        panel->noteIcon = eng::GameObject::CreateUI("Icon")->AddComponent<eng::Image>();
        panel->noteObject = eng::GameObject::CreateUI("Note");
        return panel;
    }
};

TEST_F(PlayTimeAndTextLinesTest, TheCaptionsShowWithTheSplitTimeAndTheNoteOnlyInVariantSix) {
    for (const std::int32_t variant : {6, 1}) {
        SCOPED_TRACE(variant);
        game::BuildVariantHolder::Instance().Install(std::make_unique<PanelVariant>(variant));
        PlayTimePanel* panel = Panel();
        panel->ShowDefaultCaptions();
        EXPECT_FALSE(panel->panelRoot->activeSelf());
        EXPECT_EQ(panel->captionA->text(), "Time");
        EXPECT_EQ(panel->captionB->text(), ":");
        EXPECT_EQ(panel->captionC->text(), "Gold");
        EXPECT_EQ(panel->captionA->color(), UiColorTable::GetColor(UiColorTable::kCaption));
        EXPECT_EQ(panel->captionB->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
        const bool noted = variant == 6;
        EXPECT_EQ(panel->noteLabel->gameObject()->activeSelf(), noted);
        EXPECT_EQ(panel->noteObject->activeSelf(), noted);
        EXPECT_EQ(panel->noteLabel->text(), noted ? "Lantern Road edition" : "");
    }
    PlayTimePanel* panel = Panel();
    struct Case {
        const char* text;
        const char* a;
        const char* b;
    };
    for (const Case& c : {Case{"12:34", "12", "34"}, Case{"7", "7", ""}, Case{"1:2:3", "1", "2"}}) {
        panel->SetSplitText(c.text);
        EXPECT_EQ(panel->valueA->text(), c.a) << c.text;
        EXPECT_EQ(panel->valueB->text(), c.b) << c.text;
    }
    panel->SetValueColour(UiColorTable::Get(UiColorTable::kHighlight));
    EXPECT_EQ(panel->captionB->color(), UiColorTable::GetColor(UiColorTable::kHighlight));
    panel->captionB->set_color(UiColorTable::GetColor(UiColorTable::kWarning));
    panel->SetValueColour(UiColorTable::Get(UiColorTable::kHighlight));
    EXPECT_EQ(panel->captionB->color(), UiColorTable::GetColor(UiColorTable::kWarning))
        << "the first value has that colour already: nothing changes";
}

TEST_F(PlayTimeAndTextLinesTest, ATextPageHasALabelPerLineAndOneEmptyLineMore) {
    EXPECT_EQ(TextLinesView::SplitLines(""), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(TextLinesView::SplitLines("a\n\nb"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(TextLinesView::LoadText("no_such_page"), "");

    game::AssetGroupRequests::RequestGroups<eng::TextAsset>(
        {{TextLinesView::kAssetGroup, {"credits_german", "credits_english"}}});
    ASSERT_TRUE(host.RunUntil(
        [] {
            return game::AssetLoader::Instance()->IsLoadedByName(TextLinesView::kAssetGroup,
                                                                 "credits_german");
        },
        10));
    const std::vector<std::string> lines =
        TextLinesView::SplitLines(TextLinesView::LoadText("credits_german"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Der Laternenweg");
    EXPECT_TRUE(game::AssetLoader::Instance()->IsLoadedByName(TextLinesView::kAssetGroup, "credits_english"));

    eng::GameObject* prefab = eng::GameObject::CreateUI("Line");
    prefab->AddComponent<eng::Text>();
    prefab->SetActive(false);
    eng::GameObject* page = eng::GameObject::CreateUI("Page");
    EXPECT_EQ(TextLinesView::FillLabels(lines, prefab, page), 5);
    ASSERT_EQ(page->transform()->childCount(), 5);
    const eng::GameObject* second = page->transform()->GetChild(1)->gameObject();
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->GetComponent<eng::Text>()->text(), "Ein kleines Spiel von vier Freunden");
}

// Objects of a list, some of which hear a notification.
struct Listed {
    virtual ~Listed() = default;
};
struct Hearing final : Listed {
    void Notify(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST_F(PlayTimeAndTextLinesTest, OnlyTheListsObjectsOfTheTypeAreNotified) {
    std::vector<std::shared_ptr<Listed>> objects{std::make_shared<Hearing>(), std::make_shared<Listed>(),
                                                 std::make_shared<Hearing>()};
    game::AssetGroupRequests::NotifyAll<Hearing>(objects, 3);
    EXPECT_EQ(dynamic_cast<Hearing&>(*objects[0]).heard, std::vector<int>{3});
    EXPECT_EQ(dynamic_cast<Hearing&>(*objects[2]).heard, std::vector<int>{3});
}

}  // namespace

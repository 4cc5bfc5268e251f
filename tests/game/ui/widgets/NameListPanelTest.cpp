#include "game/ui/widgets/NameListPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using game::NameListEntry;
using game::NameListPanel;

class NameListPanelTest : public EngineTest {
protected:
    NameListPanelTest() {
        prefab = eng::GameObject::CreateUI("LabelPrefab");
        prefab->SetActive(false);
        auto* prefabLabel = prefab->AddComponent<game::NameListLabel>();
        prefabLabel->label = prefab->AddComponent<eng::Text>();
        panel = eng::GameObject::CreateUI("Panel")->AddComponent<NameListPanel>();
        panel->contentRoot = eng::GameObject::CreateUI("Content");
        panel->labelPrefab = prefab;
    }

    static std::shared_ptr<NameListEntry> Entry(int id, const char* name, bool hidden = false) {
        return std::make_shared<NameListEntry>(NameListEntry{id, name, hidden});
    }

    std::string Shown() const { return panel->label->label->text(); }

    eng::GameObject* prefab = nullptr;
    NameListPanel* panel = nullptr;
};

TEST_F(NameListPanelTest, RepeatedIdsAreLeftOutButStillCountForTheSeparators) {
    auto source = std::make_shared<game::NameListSource>();
    source->entries = {Entry(5, "Poison"), Entry(5, "Poison again"), Entry(7, "Blind")};
    panel->SetSource(source);
    ASSERT_TRUE(panel->label);
    EXPECT_EQ(Shown(), "Poison, Blind");
    EXPECT_EQ(panel->shownIds, (std::vector<std::int32_t>{5, 7}));

    struct Case {
        std::vector<std::shared_ptr<NameListEntry>> entries;
        const char* expected;
    };
    for (const Case& c :
         {Case{{Entry(7, "Blind"), Entry(5, "Poison"), Entry(5, "Poison")}, "Blind, Poison, "},
          Case{{Entry(1, "A"), nullptr, Entry(2, "B")}, "A, B"},
          Case{{Entry(1, "A"), Entry(2, "Hidden", true)}, "A"}, Case{{}, ""}}) {
        SCOPED_TRACE(c.expected);
        source->entries = c.entries;
        panel->Refresh();
        EXPECT_EQ(Shown(), c.expected);
    }
    panel->source = nullptr;
    panel->Refresh();
    EXPECT_EQ(Shown(), "") << "no source: the empty text";
}

TEST_F(NameListPanelTest, TheLabelIsMadeOnceAndClearingEmptiesTheContent) {
    panel->EnsureLabel();
    panel->EnsureLabel();
    EXPECT_EQ(panel->contentRoot->transform()->childCount(), 1);
    EXPECT_TRUE(panel->HasContent());
    panel->ClearContent();
    Frames(1);
    EXPECT_FALSE(panel->HasContent());
    panel->Refresh();  // the label went with the content: nothing happens
}

}  // namespace

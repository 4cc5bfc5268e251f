/*
 * Drives a row of icon, label and frame through colours, highlighting, clearing and tag markup,
 * and reads each result back from the parts themselves. The fixture builds the view by hand with
 * one sprite, so the first three tests need no loaded assets. The last test puts a registry, a
 * name map and a sprite source in place and then loads an atlas, so that a tag in a text picks the
 * icon. Order matters there, because a tag looked up before the atlas has loaded keeps its failed
 * result.
 */
#include "game/ui/widgets/IconLabelView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/UiColorTable.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/ui/widgets/TagSpriteSource.h"
#include "support/EngineTest.h"

namespace {

using game::UiColorTable;

class IconLabelViewTest : public EngineTest {
protected:
    IconLabelViewTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        view = root->AddComponent<game::IconLabelView>();
        // The parts are not parented to the row. The view reaches them through these fields alone,
        // so a part left unset here would be missing for the tests.
        view->icon = eng::GameObject::CreateUI("Icon")->AddComponent<eng::Image>();
        view->label = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
        view->iconFrame = eng::GameObject::CreateUI("Frame");
        sprite = eng::Sprite::Create("tag_icon_1");
    }

    // activeSelf reads the object's own switch, so the answer does not depend on whether a parent
    // is active.
    bool IconShown() const { return view->icon->gameObject()->activeSelf(); }
    bool LabelShown() const { return view->label->gameObject()->activeSelf(); }

    game::IconLabelView* view = nullptr;
    eng::Sprite* sprite = nullptr;
};

TEST_F(IconLabelViewTest, TheDimmedColourGreysTheIconAndAnyOtherLeavesItNormal) {
    // SetColor takes the packed number that Get returns, while GetColor gives the same table entry
    // as a colour to compare with.
    view->SetColor(UiColorTable::Get(UiColorTable::kDimmed));
    EXPECT_EQ(view->label->color(), UiColorTable::GetColor(UiColorTable::kDimmed));
    EXPECT_EQ(view->icon->color(), UiColorTable::GetColor(UiColorTable::kDimmed));

    // One channel off the dimmed entry is another colour.
    const std::uint32_t almost = UiColorTable::Pack(153, 153, 153, 254);
    // The match is on the whole packed value: an alpha of 254 is enough to bring the icon back to
    // the normal text colour, while the label takes the near miss exactly as given.
    view->SetColor(almost);
    EXPECT_EQ(view->label->color(), UiColorTable::Unpack(almost));
    EXPECT_EQ(view->icon->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
    view->SetColor(UiColorTable::Get(UiColorTable::kWarning));
    EXPECT_EQ(view->icon->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

TEST_F(IconLabelViewTest, ClearShowsTheIconAgainWithItsSpriteAndAnEmptyNormalLabel) {
    view->SetIcon(sprite);
    view->SetText("Herb Tonic");
    view->SetHighlighted(true);
    EXPECT_TRUE(view->highlighted());
    EXPECT_EQ(view->label->color(), UiColorTable::GetColor(UiColorTable::kHighlight));
    // A null sprite hides the frame along with the icon, so no empty frame is left beside the
    // text.
    view->SetIcon(nullptr);
    EXPECT_FALSE(IconShown());
    EXPECT_FALSE(view->iconFrame->activeSelf());
    // The sprite goes straight onto the image, past the view, so the icon stays hidden. Clear then
    // has to show it by itself, and the later sprite check proves that Clear does not wipe the
    // picture.
    view->icon->set_sprite(sprite);

    view->Clear();
    EXPECT_FALSE(view->highlighted());
    EXPECT_TRUE(IconShown());
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(view->icon->sprite(), sprite);
    EXPECT_EQ(view->label->text(), "");
    EXPECT_EQ(view->label->color(), UiColorTable::GetColor(UiColorTable::kNormalText));

    view->SetText("Mana Draught");
    // ResetLabel empties the text as Clear does, but it ends with icon and label hidden where
    // Clear ends with both shown.
    view->ResetLabel();
    EXPECT_FALSE(IconShown());
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(view->label->text(), "");
}

TEST_F(IconLabelViewTest, HighlightColourAloneLeavesTheFlag) {
    view->SetHighlightColor(true);
    EXPECT_FALSE(view->highlighted());
    EXPECT_EQ(view->label->color(), UiColorTable::GetColor(UiColorTable::kHighlight));
    // The flag is already false here, yet the colour must still go back to normal. Returning early
    // on an unchanged flag would leave the label in the highlight colour.
    view->SetHighlighted(false);
    EXPECT_EQ(view->label->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
    view->SetAlignment(eng::TextAnchor::MiddleRight);
    EXPECT_EQ(view->label->alignment(), eng::TextAnchor::MiddleRight);
}

// Reads the whole file in binary mode, so its bytes arrive unchanged. A file that cannot be opened
// gives an empty string, not an error.
std::string IconReadSample(const std::string& file) {
    std::ifstream in(testing_support::SampleDataRoot() / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample's tag table, registry and tag-icon atlas behind the running game's source.
TEST_F(IconLabelViewTest, TheSamplesTagsShowTheirIconsFromTheTagAtlas) {
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(IconReadSample("registry.json")));
    game::NameMapTable::Sources sources;
    // Stands in for the record tables: one column of one table has rows and any other request gets
    // an empty list. The ids lead to the sprites, so ":blade:" with id 2 ends at "tag_icon_2"
    // below.
    sources.records = [](const std::string& table, int column) {
        std::vector<std::pair<std::int32_t, std::string>> records;
        if (table == "table31" && column == 0)
            records = {{1, ":tonic:"}, {2, ":blade:"}, {3, ":armour:"}, {4, ":charm:"}};
        return records;
    };
    game::NameMapTable::SetInstance(
        game::NameMapTable::FromJson(IconReadSample("ui/name_map.json"), sources));
    game::TagSpriteSource::Install();
    auto* loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();

    // Before the atlas is loaded the miss is remembered for that tag.
    game::TextMarkup::SetTextStripped(view, ":charm:Copper Ring", true);
    EXPECT_EQ(view->label->text(), "Copper Ring");
    EXPECT_FALSE(IconShown());

    ASSERT_TRUE(loader->TryLoadByName<eng::SpriteAtlas>("ui_atlas", "tag_icons", false));
    // The load need not be finished when the request returns, so the host runs until the loader
    // reports the atlas, with a limit that keeps a failed load from hanging the test.
    host.RunUntil([&] { return loader->IsLoadedByName("ui_atlas", "tag_icons"); }, 10);
    game::TextMarkup::SetTextStripped(view, ":blade:Bronze Sword", true);
    EXPECT_EQ(view->label->text(), "Bronze Sword");
    ASSERT_TRUE(IconShown());
    EXPECT_TRUE(view->iconFrame->activeSelf());
    // A sprite taken from the atlas is a copy whose name carries a suffix, so the bare name would
    // not match.
    EXPECT_EQ(view->icon->sprite()->name(), std::string("tag_icon_2") + eng::SpriteAtlas::kCopySuffix);

    // Misses are kept per tag: ":blade:" was first asked for after the load and resolves, while
    // ":charm:" was asked for too early and is not looked up afresh.
    game::TextMarkup::SetTextStripped(view, ":charm:Copper Ring", true);
    EXPECT_FALSE(IconShown()) << "the miss before the load stays";
}

}  // namespace

// The small widgets the menu screens put on their prefabs: the character icon row, the indicator set, the
// cursor's clip area, the fitted image and the font applier.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/fonts/TextMetrics.h"
#include "game/ui/widgets/CharacterIconList.h"
#include "game/ui/widgets/CursorClipArea.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/FittedSpriteImage.h"
#include "game/ui/widgets/FontApplier.h"
#include "game/ui/widgets/IconSlotGroup.h"
#include "game/ui/widgets/IndicatorSet.h"
#include "game/ui/widgets/IndicatorSetHolder.h"

namespace {

// Adds the icon row and condition record helpers to the cursor fixture, which supplies the loader,
// the host and the cursor's parent.
class SmallListWidgetsTest : public CursorFixture {
protected:
    // Builds a row with the given number of image slots. The images are children of the list,
    // while the slot group sits on the list's own object. Build fills the slots in the order they
    // are added here.
    game::CharacterIconList* IconRow(int images) {
        auto* list = eng::GameObject::CreateUI("Icons")->AddComponent<game::CharacterIconList>();
        list->slots = list->gameObject()->AddComponent<game::IconSlotGroup>();
        for (int i = 0; i < images; ++i) {
            eng::GameObject* icon = eng::GameObject::CreateUI("Icon");
            icon->transform()->SetParent(list->transform(), false);
            list->slots->images.emplace_back(icon->AddComponent<eng::Image>());
        }
        return list;
    }
    // Starts the load and runs the host until the atlas is in. Build needs it loaded, as a number
    // without a sprite leaves its slot hidden.
    void LoadIconAtlas() {
        loader->TryLoadByName<eng::SpriteAtlas>("ui_atlas", "character_icons", false);
        ASSERT_TRUE(
            host.RunUntil([this] { return loader->IsLoadedByName("ui_atlas", "character_icons"); }, 10));
    }
    // Condition records with the icon numbers, ids 1, 2, ...
    std::vector<const game::MasterRecord*> Records(const std::vector<std::int32_t>& numbers) {
        // Each record line sets two columns, the id in column 0 and the icon number in column 22.
        // The numbers {5, 5, 7} give ids 1, 2 and 3, so two records may share an icon number but
        // not an id.
        std::string table = "header\n";
        std::int32_t id = 0;
        for (const std::int32_t number : numbers)
            table += party_test::Line<game::ConditionRecord>({{0, ++id}, {22, number}}) + "\n";
        tables.push_back(game::MasterRecord::Parse<game::ConditionRecord>(table));
        std::vector<const game::MasterRecord*> records;
        for (std::int32_t i = 1; i <= id; ++i)
            records.push_back(tables.back()->Find(i));
        // These pointers point into the table stored just above and stay valid as long as the
        // fixture keeps it.
        return records;
    }
    // Writes the row as text, one word a slot with a space after each, and a dash for a slot that
    // is switched off or has no sprite. Positions are kept, so a gap in the row can be told from a
    // shifted icon.
    static std::string Shown(const game::CharacterIconList& list) {
        std::string shown;
        for (const auto& image : list.slots->images) {
            if (!image->gameObject()->activeSelf() || image->sprite() == nullptr) {
                shown += "- ";
                continue;
            }
            // The atlas hands out copies of its sprites.
            const std::string name = image->sprite()->name();
            // When the name has no clone suffix, find gives npos and substr keeps the whole name.
            shown += name.substr(0, name.find("(Clone)")) + " ";
        }
        return shown;
    }

    // Owns the parsed tables, since Records hands out raw pointers. One entry is added for each
    // call, so records from an earlier call outlive a later one.
    std::vector<std::unique_ptr<game::RecordDictionary<game::ConditionRecord>>> tables;
};

TEST_F(SmallListWidgetsTest, TheIconRowShowsEachIconNumberOnceInItsRecordsPlace) {
    LoadIconAtlas();
    game::CharacterIconList* row = IconRow(3);
    // The second 5 is a duplicate. Its slot stays hidden and 7 keeps the third place instead of
    // moving up.
    row->Build(Records({5, 5, 7}));
    EXPECT_EQ(Shown(*row), "character_icon_5 - character_icon_7 ");
    row = IconRow(4);
    row->Build(Records({1, 2}));
    EXPECT_EQ(Shown(*row), "character_icon_1 character_icon_2 - - ");
    // Built over the icons 1 and 2 shown before, so each slot has to be set again. 40 has no
    // sprite and leaves slot 1 empty, and 8 is the fifth record for four images.
    row->Build(Records({3, 40, 4, 6, 8}));
    EXPECT_EQ(Shown(*row), "character_icon_3 - character_icon_4 character_icon_6 ")
        << "a number the atlas lacks stays hidden; records past the images are left out";
    row->Clear();
    EXPECT_EQ(Shown(*row), "- - - - ");
}

// An index past the end and a negative one are treated differently: the first is logged and
// ignored, the second throws.
TEST_F(SmallListWidgetsTest, AnIndicatorPastTheSetIsOneInformationLineAndChangesNothing) {
    auto* set = eng::GameObject::CreateUI("Set")->AddComponent<game::IndicatorSet>();
    set->baseView = eng::GameObject::CreateUI("Base")->AddComponent<eng::Image>();
    for (int i = 0; i < 4; ++i)
        set->items.emplace_back(eng::GameObject::CreateUI("Item")->AddComponent<eng::Image>());
    auto* holder = set->gameObject()->AddComponent<game::IndicatorSetHolder>();
    holder->ResetToBase();  // no set held: nothing
    holder->indicators = set;
    holder->ResetToBase();
    // The items count from 0, so one and three are the second and fourth, which reads as 0101. The
    // base view shown by the reset stays on.
    holder->ShowItemsOneAndThree();
    const auto shown = [set] {
        std::string text;
        for (const auto& item : set->items)
            text += item->gameObject()->activeSelf() ? '1' : '0';
        return text;
    };
    EXPECT_EQ(shown(), "0101");
    EXPECT_TRUE(set->baseView->gameObject()->activeSelf());
    // Setting up may already have logged something, so the check is on the growth by one and not
    // on the total.
    const std::size_t lines = console().entries().size();
    // Four items have the indexes 0 to 3, so 4 is the first one past the end.
    set->SetItem(4, true);
    EXPECT_EQ(shown(), "0101");
    ASSERT_EQ(console().entries().size(), lines + 1);
    EXPECT_EQ(console().entries().back().type, eng::LogType::Log);
    EXPECT_THROW(set->SetItem(-1, true), eng::ArgumentOutOfRangeException);
    // Clears the base view as well as the items, whereas ResetToBase leaves the base view showing.
    set->HideAll();
    EXPECT_EQ(shown(), "0000");
    EXPECT_FALSE(set->baseView->gameObject()->activeSelf());
}

// Lower edges count as inside and upper edges as outside. The corner (-50, -25) shows the cursor,
// while x = 50 or y = 25 hides it.
TEST_F(SmallListWidgetsTest, TheCursorShowsOnlyInsideTheRectangleItsMaximumEdgesLeftOut) {
    game::MenuCursor* cursor = game::MenuCursor::Create(parent, false);
    auto* area = eng::GameObject::CreateUI("Clip")->AddComponent<game::CursorClipArea>();
    area->clipRect = dynamic_cast<eng::RectTransform*>(area->transform());
    area->clipRect->set_sizeDelta({100.0f, 50.0f});  // x -50 to 50, y -25 to 25
    area->UpdateVisibility();                        // nothing bound: nothing
    area->Bind(cursor);
    struct Case {
        float x, y;
        bool inside;
    };
    for (const Case& c : {Case{0, 0, true}, Case{-50, -25, true}, Case{50, 0, false}, Case{0, 25, false},
                          Case{49.9f, 24.9f, true}}) {
        SCOPED_TRACE(c.x);
        cursor->transform()->set_localPosition({c.x, c.y, 0.0f});
        // Moving the cursor does not refresh the area by itself here; the new state is read after
        // this call.
        area->UpdateVisibility();
        EXPECT_EQ(area->cursorInside(), c.inside);
        // The cursor is hidden through its graphic, so that is what is asked, not whether its
        // object is active.
        EXPECT_EQ(cursor->IsGraphicShown(), c.inside);
    }
}

// A 24 by 16 sprite at scale 3 gives 72 by 48. Without a sprite the size becomes zero, so no blank
// rectangle of the old size is left behind.
TEST_F(SmallListWidgetsTest, AFittedImageTakesItsSpritesSizeTimesTheScale) {
    auto* fitted = eng::GameObject::CreateUI("Picture")->AddComponent<game::FittedSpriteImage>();
    EXPECT_EQ(fitted->scale(), 1);
    fitted->image = fitted->gameObject()->AddComponent<eng::Image>();
    eng::Sprite* sprite = eng::Sprite::Create("s", eng::Rect(0, 0, 24, 16));
    fitted->SetSprite(sprite, 3);
    const auto* rect = dynamic_cast<const eng::RectTransform*>(fitted->transform());
    EXPECT_EQ(rect->sizeDelta(), (eng::Vector2{72.0f, 48.0f}));
    fitted->SetSprite(nullptr, 3);
    EXPECT_EQ(rect->sizeDelta(), (eng::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(fitted->image->sprite(), nullptr);
}

// Font and spacing are applied in each case, the spacing being added to the base: 1.0 + 0.25 =
// 1.25. Overflow needs kind 11, layout 0 and keepOverflow off together. The shadow goes off for
// kind 4 and stays on for kind 11.
TEST_F(SmallListWidgetsTest, TheFontApplierSetsFontAndSpacingAndOverflowOnlyForItsKindAndLayout) {
    auto* label = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
    auto* shadow = label->gameObject()->AddComponent<eng::Shadow>();
    auto* applier = label->gameObject()->AddComponent<game::FontApplier>();
    applier->text = label;
    applier->baseLineSpacing = 1.0f;
    eng::Font* font = eng::Font::Create("test-font");
    struct Case {
        std::int32_t fontKind, layoutKind;
        bool keepOverflow, overflow, shadowOn;
    };
    for (const Case& c : {Case{11, 3, false, false, true}, Case{11, 0, false, true, true},
                          Case{11, 0, true, false, true}, Case{4, 0, false, false, false}}) {
        // Gives 113, 110, 110 and 40, so a failure under 110 may belong to the second or the third
        // case, which differ in keepOverflow.
        SCOPED_TRACE(c.fontKind * 10 + c.layoutKind);
        // One label serves all the cases, so font, overflow and shadow are put back first.
        // Otherwise the overflow set by the second case would still be there in the third.
        label->set_font(nullptr);
        label->set_horizontalOverflow(eng::HorizontalWrapMode::Wrap);
        label->set_verticalOverflow(eng::VerticalWrapMode::Truncate);
        shadow->set_enabled(true);
        applier->keepOverflow = c.keepOverflow;
        game::TextMetrics record;
        record.font = font;
        record.lineSpacing = 0.25f;
        record.fontKind = c.fontKind;
        record.layoutKind = c.layoutKind;
        applier->Apply(&record);
        EXPECT_EQ(label->font(), font);
        EXPECT_FLOAT_EQ(label->lineSpacing(), 1.25f);
        EXPECT_EQ(label->horizontalOverflow() == eng::HorizontalWrapMode::Overflow, c.overflow);
        EXPECT_EQ(label->verticalOverflow() == eng::VerticalWrapMode::Overflow, c.overflow);
        EXPECT_EQ(shadow->enabled(), c.shadowOn);
    }
    game::TextMetrics noFont;
    label->set_font(nullptr);
    applier->Apply(&noFont);
    EXPECT_EQ(label->font(), nullptr) << "a record without its font changes nothing";
}

// The applier works when it wakes, so the fonts must be loaded and the id set before that. Its
// text field is not assigned here, yet the label on the same object gets the font.
TEST_F(SmallListWidgetsTest, FontIdSevenWakesAsTheFirstFont) {
    game::ConfigManager::Instance().SetLanguageId(2);
    auto* fonts = eng::GameObject::Create("Fonts")->AddComponent<game::FontManager>();
    fonts->StartCoroutine(fonts->LoadRoutine(true));
    ASSERT_TRUE(host.RunUntil([fonts] { return fonts->IsLoaded(); }, 20));
    eng::GameObject* object = eng::GameObject::CreateUI("Label");
    object->SetActive(false);
    auto* label = object->AddComponent<eng::Text>();
    auto* applier = object->AddComponent<game::FontApplier>();
    // Id 7 is an alias of entry 0. Waking rewrites the field itself, so later reads see 0.
    applier->fontId = 7;
    object->SetActive(true);
    EXPECT_EQ(applier->fontId, 0);
    EXPECT_EQ(label->font(), fonts->GetFont(0)->font);
    // Rules out a match of two null fonts in the line above.
    EXPECT_NE(label->font(), nullptr);
}

}  // namespace

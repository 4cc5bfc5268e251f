/*
 * Checks small menu views and their presenters by building the view objects in code, running the
 * presenter and reading back label text, colour, sprite and active state. The fixture fills a
 * message table with texts that carry their own place, so an expected string such as "text 448"
 * tells which message was looked up. Labels are assigned to the view first, and the presenter then
 * reaches them through its view pointer. The icon test replaces the shared name table with sample
 * data, and the last test covers captions that strip icon tags from a keyed message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/CaptionLabel.h"
#include "game/ui/managers/CaptionView.h"
#include "game/ui/managers/HeaderPresenter.h"
#include "game/ui/managers/IconToggleRowPresenter.h"
#include "game/ui/managers/KeyedCaption.h"
#include "game/ui/managers/TripleLabelPresenter.h"
#include "game/ui/managers/ValueChangePresenter.h"
#include "support/EngineTest.h"

namespace {

using game::MessageKeys;
using game::UiColorTable;

// GoogleTest builds a new fixture for each test, so the message table exists before the test body
// runs and the presenters are not handed it.
class MenuPanelViewsTest : public EngineTest {
protected:
    MenuPanelViewsTest() {
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        // Place 454 reads "text 454", and so on. A presenter that starts reading another place
        // needs that place added here, or its expected text has nothing behind it.
        for (int place : {25, 195, 445, 446, 447, 448, 449, 450, 451, 452, 453, 454, 589, 591})
            messages->AddIfAbsent(MessageKeys::At(place), "text " + std::to_string(place));
        messages->AddIfAbsent("parameter.strength", "Strength");
    }
    // The label starts with "stale", so a test that expects an empty string proves the presenter
    // wrote it and did not just leave the label alone.
    static eng::Text* Label(const std::string& text = "stale") {
        auto* label = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
        label->set_text(text);
        return label;
    }
    static bool Shown(const eng::Component* part) { return part->gameObject()->activeSelf(); }

    game::MessageTable* messages = nullptr;
};

TEST_F(MenuPanelViewsTest, TheHeaderTitleFollowsItsTypeAndTheCaptionIsAlwaysSet) {
    auto* view = eng::GameObject::CreateUI("Header")->AddComponent<game::HeaderView>();
    view->titleLabel = Label();
    view->captionLabel = Label();
    game::HeaderPresenter presenter;
    presenter.view = view;
    // One presenter runs through the types in turn. Type 4 follows 3, so its empty title shows
    // that Init clears "text 447" rather than skipping the label. The label object stays active
    // even when it has no title.
    for (const auto& [type, title] : {std::pair{1, "text 445"}, {3, "text 447"}, {4, ""}, {0, ""}}) {
        presenter.type = type;
        presenter.Init();
        EXPECT_EQ(view->titleLabel->text(), title) << type;
        EXPECT_EQ(view->captionLabel->text(), "text 448") << type;
        EXPECT_TRUE(Shown(view->titleLabel.get()));
        EXPECT_EQ(view->titleLabel->color(), UiColorTable::GetColor(UiColorTable::kCaption));
        EXPECT_EQ(view->captionLabel->color(), UiColorTable::GetColor(UiColorTable::kDimmed));
    }
    // Init leaves the caption dimmed; enabling changes its colour without another Init.
    presenter.SetEnabled(true);
    EXPECT_EQ(view->captionLabel->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
    view->Reset();
    EXPECT_FALSE(Shown(view->captionLabel.get()));
    EXPECT_EQ(view->captionLabel->text(), "");

    game::HeaderPresenter without;
    without.Init();  // no view: nothing
}

TEST_F(MenuPanelViewsTest, TheSignedValueShowsItsMarkAndMagnitudeInItsColour) {
    auto* view = eng::GameObject::CreateUI("Value")->AddComponent<game::ValueChangeView>();
    view->titleLabel = Label();
    view->captionLabel = Label();
    view->markLabel = Label();
    view->valueLabel = Label();
    game::ValueChangePresenter presenter;
    presenter.view = view;
    // Type 4 takes its title from the named key "parameter.strength", not from a numbered place.
    presenter.type = 4;
    presenter.Init();
    EXPECT_EQ(view->titleLabel->text(), "Strength");
    EXPECT_EQ(view->captionLabel->text(), "text 454");
    EXPECT_TRUE(Shown(view->markLabel.get()));

    // One signed input with the mark, digits and colour expected for it. The mark carries the
    // sign, so the number is the magnitude alone.
    struct Case {
        int value;
        const char* mark;
        const char* number;
        int colour;
    };
    // One view serves the whole sequence, so 0 coming after -12 must blank the mark that -12 set.
    // INT32_MIN is the edge case: its magnitude, 2147483648, is one more than the largest int32,
    // so negating it in 32 bits would overflow.
    for (const Case c :
         {Case{-12, "text 591", "12", UiColorTable::kWarning}, Case{0, "", "0", UiColorTable::kNormalText},
          Case{7, "text 589", "7", UiColorTable::kIncrease},
          Case{INT32_MIN, "text 591", "2147483648", UiColorTable::kWarning}}) {
        presenter.SetValue(c.value);
        EXPECT_EQ(view->markLabel->text(), c.mark) << c.value;
        EXPECT_EQ(view->valueLabel->text(), c.number) << c.value;
        EXPECT_EQ(view->valueLabel->color(), UiColorTable::GetColor(c.colour)) << c.value;
        EXPECT_EQ(view->markLabel->color(), UiColorTable::GetColor(c.colour)) << c.value;
    }
    // With type 0 the value label is not written, so the digits of the last case are still there
    // instead of 5.
    presenter.type = 0;
    presenter.SetValue(5);
    EXPECT_EQ(view->valueLabel->text(), "2147483648") << "type 0 shows no value";
}

TEST_F(MenuPanelViewsTest, TheTripleLabelAndTheCaptionViewShowTheirFixedTexts) {
    auto* triple = eng::GameObject::CreateUI("Triple")->AddComponent<game::TripleLabelView>();
    triple->labelA = Label();
    triple->labelB = Label();
    triple->labelC = Label();
    game::TripleLabelPresenter presenter;
    presenter.view = triple;
    // Init turns the stale second label into an empty one but keeps its object active.
    presenter.Init();
    EXPECT_EQ(triple->labelB->text(), "");
    EXPECT_TRUE(Shown(triple->labelB.get()));
    EXPECT_EQ(triple->labelA->color(), UiColorTable::GetColor(UiColorTable::kCaption));
    // The two arguments go to the first and second labels; the third shows the message at place
    // 195, which the caller does not pass in.
    presenter.SetTexts("Cela", "Bow");
    EXPECT_EQ(triple->labelA->text(), "Cela");
    EXPECT_EQ(triple->labelB->text(), "Bow");
    EXPECT_EQ(triple->labelC->text(), "text 195");

    auto* caption = eng::GameObject::CreateUI("Caption")->AddComponent<game::CaptionView>();
    caption->image = eng::GameObject::CreateUI("Image")->AddComponent<eng::Image>();
    caption->captionLabel = Label();
    caption->frame = eng::GameObject::CreateUI("Frame");
    caption->Reset();
    EXPECT_FALSE(caption->frame->activeSelf());
    EXPECT_FALSE(Shown(caption->image.get()));
    // Reset has hidden both the frame and the image, so the checks below prove that Show switches
    // them on itself.
    caption->Show();
    EXPECT_TRUE(caption->frame->activeSelf());
    EXPECT_TRUE(Shown(caption->image.get()));
    EXPECT_EQ(caption->captionLabel->text(), "text 25");
}

// Kind icons from the sample's name table, less its shield kind, and a cache that already holds the weapon
// kind's sprites, as an atlas load leaves them.
TEST_F(MenuPanelViewsTest, KindIconsShowPlainOrHighlightedAndAnUnlistedKindKeepsItsSprite) {
    std::ifstream in(testing_support::SampleDataRoot() / "ui/name_map.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    game::NameMapTable::SetInstance(game::NameMapTable::FromJson(text.str()));
    // The reference is to the installed shared table, so the edits below are what the toggles see
    // when they load their sprites. It has to be taken after SetInstance.
    game::NameMapTable& table = game::NameMapTable::Instance();
    table.kindSpriteNames.erase("Shield");
    eng::Sprite* plain = eng::Sprite::Create("kind_weapon");
    eng::Sprite* lit = eng::Sprite::Create("kind_weapon_on");
    table.atlasSpriteCache.emplace("kind_weapon", plain);
    table.atlasSpriteCache.emplace("kind_weapon_on", lit);

    auto* row = eng::GameObject::CreateUI("Icons")->AddComponent<game::IconToggleRowView>();
    row->titleLabel = Label();
    // Both toggles begin with the same sprite, which makes "kept its sprite" something the test
    // can check by pointer.
    eng::Sprite* old = eng::Sprite::Create("old");
    for (game::IconKind kind : {game::IconKind::Weapon, game::IconKind::Shield}) {
        auto* toggle = eng::GameObject::CreateUI("Toggle")->AddComponent<game::IconToggleView>();
        toggle->toggleId = kind;
        toggle->image = eng::GameObject::CreateUI("Image")->AddComponent<eng::Image>();
        toggle->image->set_sprite(old);
        row->toggles.emplace_back(toggle);
    }
    game::IconToggleRowPresenter presenter;
    presenter.view = row;
    presenter.type = 5;
    // Refresh sets the title and gives the toggles their sprites. Weapon goes from old to plain,
    // while Shield, erased from the table above, is passed over without an error and its plain
    // name stays empty.
    presenter.Refresh();
    EXPECT_EQ(row->titleLabel->text(), "text 450");
    EXPECT_EQ(row->toggles[0]->image->sprite(), plain);
    EXPECT_EQ(row->toggles[1]->image->sprite(), old) << "a kind the table lacks keeps its sprite";
    EXPECT_TRUE(row->toggles[1]->plainSpriteName.empty());

    // False asks for the highlighted sprites. It also leaves the weapon toggle in a state where a
    // wrong change by the Helmet call would show.
    presenter.ShowAllPlain(false);
    EXPECT_EQ(row->toggles[0]->image->sprite(), lit);
    presenter.ShowPlainById(game::IconKind::Helmet);
    EXPECT_EQ(row->toggles[0]->image->sprite(), lit) << "no toggle of that kind: nothing changes";
    presenter.ShowPlainById(game::IconKind::Weapon);
    EXPECT_EQ(row->toggles[0]->image->sprite(), plain);

    // Types 0 and 6 have no title and give an empty string. Places do not follow the type's order:
    // type 5 has 450 and type 2 has 451, so a place can't be had by adding the type to a base.
    EXPECT_EQ(game::IconToggleRowPresenter::GetTitle(0), "");
    EXPECT_EQ(game::IconToggleRowPresenter::GetTitle(6), "");
    EXPECT_EQ(game::IconToggleRowPresenter::GetTitle(2), "text 451");

    // A listed kind whose highlighted name is missing is a data error.
    table.kindSpriteNames.emplace("Shield", "kind_shield");
    // The plain name is listed again, but its _On partner is not. This differs from a kind with no
    // entry at all: LoadSprites throws instead of passing it over.
    table.kindSpriteNames.erase("Shield_On");
    EXPECT_THROW(row->toggles[1]->LoadSprites(), std::out_of_range);
}

}  // namespace

namespace {

TEST_F(MenuPanelViewsTest, AKeyedCaptionShowsTheKeysTextWithoutItsIconTagInItsAlignment) {
    // The tag occurs at the start and again before the 3, so "Herb Tonic x3" shows that both
    // occurrences are removed, not just a leading one.
    messages->AddIfAbsent("caption.keyed", ":tonic:Herb Tonic x:tonic:3");
    auto* caption = eng::GameObject::CreateUI("Caption")->AddComponent<game::CaptionLabel>();
    caption->label = Label();
    // A colour other than the normal one, so that Reset's recolouring can be seen.
    caption->label->set_color(UiColorTable::GetColor(UiColorTable::kWarning));
    auto* keyed = eng::GameObject::CreateUI("Keyed")->AddComponent<game::KeyedCaption>();
    keyed->SetTextByKey("caption.keyed", eng::TextAnchor::MiddleCenter);  // no label yet: nothing
    keyed->label = caption;
    // Reset leaves the label shown but empty, whereas Clear, at the end, hides it.
    keyed->Reset();
    EXPECT_TRUE(Shown(caption->label.get()));
    EXPECT_EQ(caption->label->text(), "");
    EXPECT_EQ(caption->label->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
    keyed->SetTextByKey("caption.keyed", eng::TextAnchor::MiddleCenter);
    EXPECT_EQ(caption->label->text(), "Herb Tonic x3");
    EXPECT_EQ(caption->label->alignment(), eng::TextAnchor::MiddleCenter);
    caption->Clear();
    EXPECT_FALSE(Shown(caption->label.get()));
}

}  // namespace

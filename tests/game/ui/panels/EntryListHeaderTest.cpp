// The entry list header over cost entry rows, and the aligned caption label.

#include "game/ui/panels/EntryListHeader.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/ui/panels/AlignedCaptionLabel.h"
#include "game/ui/panels/AlignedCaptionLabelParts.h"
#include "game/ui/panels/CostEntryRow.h"
#include "game/ui/panels/EntryListHeaderParts.h"
#include "game/ui/widgets/IconLabelView.h"
#include "support/EngineTest.h"

namespace {

class EntryListHeaderTest : public EngineTest {
protected:
    // Every call creates a separate UI object, so hiding one label leaves the flags of the others
    // alone and each can be checked by itself.
    static eng::Text* Label(const char* name) {
        return eng::GameObject::CreateUI(name)->AddComponent<eng::Text>();
    }
    // Reads the part's own active flag. An inactive parent doesn't change the answer, so a true
    // result says what was set on this object, not that it is visible on screen.
    static bool Shown(const eng::Component* part) { return part->gameObject()->activeSelf(); }
};

TEST_F(EntryListHeaderTest, ResetShowsBothGroupsAndBindsEveryRowAtIndexZero) {
    auto* parts = eng::GameObject::CreateUI("Header")->AddComponent<game::EntryListHeaderParts>();
    parts->firstCaption = Label("FirstCaption");
    parts->firstValue = Label("FirstValue");
    parts->secondValueA = Label("SecondA");
    parts->secondValueB = Label("SecondB");
    parts->secondCaption = Label("SecondCaption");
    // The rows start at indices 7, 8 and 9, so a zero read later must have been written by the
    // reset and can't be a leftover.
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        game::CostEntryRow::Build(root);
        auto* row = root->GetComponent<game::CostEntryRow>();
        row->index = 7 + i;
        parts->rows.emplace_back(row);
    }
    auto* header = parts->gameObject()->AddComponent<game::EntryListHeader>();
    header->parts = parts;
    // Gives the reset something to clear; without this text the check for an empty value would
    // also pass if the reset never touched the label.
    header->SetFirstValue("stale");

    int clicks = 0;
    // The handler counts calls and ignores the entry it receives. It captures the counter by
    // reference, so the same counter serves both resets.
    header->Reset([&clicks](const std::shared_ptr<game::IdPairRecord>&) { ++clicks; });
    for (const eng::Text* label :
         {parts->firstCaption.get(), parts->firstValue.get(), parts->secondValueA.get(),
          parts->secondValueB.get(), parts->secondCaption.get()})
        EXPECT_TRUE(Shown(label));
    EXPECT_EQ(parts->firstValue->text(), "") << "the reset empties the values";
    EXPECT_EQ(parts->firstCaption->color(), game::UiColorTable::GetColor(game::UiColorTable::kCaption));
    std::vector<std::int32_t> indices;
    for (const auto& row : header->rows()) {
        indices.push_back(row->index);
        // Invokes the listeners directly, without going through the button's Click. With three
        // rows and one listener each, the counter ends at 3.
        row->parts->button->onClick.Invoke();
    }
    EXPECT_EQ(indices, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(clicks, 3);
    // A second reset replaces the listeners: each click still reports once.
    header->Reset([&clicks](const std::shared_ptr<game::IdPairRecord>&) { ++clicks; });
    // One click takes the counter from 3 to 4. If the listener from the first reset were still
    // attached, the same click would count twice and give 5.
    header->rows()[0]->parts->button->onClick.Invoke();
    EXPECT_EQ(clicks, 4);

    header->SetSecondValues("12", "30");
    // The colour is passed packed, and the label is compared with the same packed value unpacked
    // again, so both sides go through one conversion.
    const std::uint32_t red = game::UiColorTable::Pack(255, 0, 0, 255);
    header->SetSecondGroupColor(red);
    EXPECT_EQ(parts->secondValueB->text(), "30");
    EXPECT_EQ(parts->secondCaption->color(), game::UiColorTable::Unpack(red));
    // The first group must keep its own colour, which shows that the setter reaches the second
    // group only.
    EXPECT_NE(parts->firstValue->color(), game::UiColorTable::Unpack(red));

    // A header without parts treats its calls differently: the reset throws, while setting a value
    // is quietly ignored. Callers may therefore set values early but must assign the parts before
    // a reset.
    auto* bare = eng::GameObject::CreateUI("Bare")->AddComponent<game::EntryListHeader>();
    EXPECT_THROW(bare->Reset(nullptr), eng::NullReferenceException);
    EXPECT_NO_THROW(bare->SetFirstValue("x"));
}

TEST_F(EntryListHeaderTest, TheCaptionLabelAlignsItsNameAndKeepsACaptionOverAnEmptyOne) {
    eng::GameObject* root = eng::GameObject::CreateUI("Caption");
    auto* parts = root->AddComponent<game::AlignedCaptionLabelParts>();
    auto* name = eng::GameObject::CreateUI("Name")->AddComponent<game::IconLabelView>();
    name->label = Label("NameText");
    name->icon = eng::GameObject::CreateUI("Icon")->AddComponent<eng::Image>();
    parts->nameLabel = name;
    parts->layout = eng::GameObject::CreateUI("Layout")->AddComponent<eng::HorizontalLayoutGroup>();
    parts->caption = Label("CaptionText");
    // The caption object is the caption text's own object, so the visibility flag checked below
    // belongs to the text itself.
    parts->captionObject = parts->caption->gameObject();
    auto* label = root->AddComponent<game::AlignedCaptionLabel>();
    label->parts = parts;

    // The second argument picks the alignment: false centres the name, true moves it to the left.
    // The same name is used twice, so the flag alone causes the change.
    label->SetName("Ember", false);
    EXPECT_EQ(name->label->text(), "Ember");
    EXPECT_EQ(parts->layout->childAlignment(), eng::TextAnchor::MiddleCenter);
    label->SetName("Ember", true);
    EXPECT_EQ(parts->layout->childAlignment(), eng::TextAnchor::MiddleLeft);

    // Hiding the caption first means that the next call has to turn it back on as well as set its
    // text.
    label->SetCaptionVisible(false);
    label->SetCaption("Learnt");
    EXPECT_TRUE(parts->captionObject->activeSelf());
    // An empty caption is ignored: "Learnt" stays and so does its visibility. Passing an empty
    // string is therefore no way to hide the caption.
    label->SetCaption("");
    EXPECT_EQ(parts->caption->text(), "Learnt");
    EXPECT_TRUE(parts->captionObject->activeSelf());

    label->Clear();
    EXPECT_EQ(name->label->text(), "");
    // Without parts, setting the name does nothing and doesn't throw.
    auto* bare = eng::GameObject::CreateUI("Bare")->AddComponent<game::AlignedCaptionLabel>();
    EXPECT_NO_THROW(bare->SetName("x", true));
}

}  // namespace

// The parameter row's layouts and placeholder, the countdown label, the mirror effect and the map visitor.

#include "game/ui/panels/ParameterRowView.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "game/ui/panels/DictionaryUtil.h"
#include "game/ui/panels/MirrorMeshEffect.h"
#include "game/ui/panels/TimeLimitLabel.h"
#include "support/EngineTest.h"

namespace {

using game::ParameterRowView;

class ParameterRowViewTest : public EngineTest {};

// Reads the part's own flag, so a part inside a hidden layout can still count as shown.
bool ParameterShown(const eng::Component* part) {
    return part->gameObject()->activeSelf();
}

TEST_F(ParameterRowViewTest, APlaceholderInTheTripleLayoutHidesItsPartsAndRevealingBringsThemBack) {
    ParameterRowView* row = ParameterRowView::Build(eng::GameObject::CreateUI("Row"));
    row->SetTripleLayout();
    // Set before the placeholder appears, so that the later check for "7" proves the number
    // survives being hidden.
    row->SetSecondValue(7);
    // False marks the value as not revealed: the text goes to the placeholder and the triple
    // layout's number parts are switched off.
    row->SetValue("???", false);
    EXPECT_FALSE(ParameterShown(row->secondValueText.get()));
    EXPECT_FALSE(ParameterShown(row->subLabel.get()));
    EXPECT_FALSE(row->extraPartA->activeSelf());
    EXPECT_FALSE(ParameterShown(row->pairValueText.get()));
    EXPECT_TRUE(ParameterShown(row->pairPlaceholderText.get()));
    EXPECT_EQ(row->pairPlaceholderText->text(), "???");
    EXPECT_EQ(row->layout(), ParameterRowView::kTriple) << "a placeholder keeps the layout";

    // Revealing needs no new call to choose the layout. The row still knows it is in the triple
    // layout and shows that layout's parts again, with the separator that belongs to it.
    row->SetValue("42", true);
    EXPECT_TRUE(ParameterShown(row->secondValueText.get()));
    EXPECT_TRUE(ParameterShown(row->subLabel.get()));
    EXPECT_TRUE(row->extraPartB->activeSelf());
    EXPECT_FALSE(ParameterShown(row->pairPlaceholderText.get()));
    EXPECT_EQ(row->separatorText->text(), ParameterRowView::kSeparatorB);
    EXPECT_EQ(row->secondValueText->text(), "7");
    EXPECT_EQ(row->pairValueText->text(), "42");
    EXPECT_EQ(row->valueText->text(), "42") << "both value parts get the text whatever the layout";
}

TEST_F(ParameterRowViewTest, EachLayoutShowsItsOwnPartsAndPlaceholder) {
    ParameterRowView* row = ParameterRowView::Build(eng::GameObject::CreateUI("Row"));
    // No layout has been chosen yet, so the placeholder appears in the single layout's own part
    // and not in the pair's.
    row->SetValue("-", false);
    EXPECT_TRUE(ParameterShown(row->placeholderText.get()));
    EXPECT_FALSE(ParameterShown(row->valueText.get()));

    // Switching replaces the single layout with the pair layout. The second value and sub label
    // stay hidden, as they belong to the triple layout.
    row->SetPairLayout();
    EXPECT_FALSE(ParameterShown(row->singleLayout.get()));
    EXPECT_TRUE(ParameterShown(row->pairLayout.get()));
    EXPECT_FALSE(ParameterShown(row->secondValueText.get()));
    EXPECT_FALSE(ParameterShown(row->subLabel.get()));
    EXPECT_EQ(row->separatorText->text(), ParameterRowView::kSeparatorA);
    // The integer form turns the number into text and counts as revealed, so 12 reads "12".
    row->SetValue(12);
    EXPECT_EQ(row->pairValueText->text(), "12");

    // The hook's form: a row shown without an entry counts as revealed.
    row->SetValue("5", false, true);
    // The second argument is false, yet the value part is shown and not the placeholder, because
    // the third argument overrides it.
    EXPECT_TRUE(ParameterShown(row->pairValueText.get()));
    EXPECT_EQ(row->pairValueText->text(), "5");
}

TEST_F(ParameterRowViewTest, TheCountdownShowsTwoDigitFieldsAndNeverANegativeTime) {
    auto* label = eng::GameObject::CreateUI("Countdown")->AddComponent<game::TimeLimitLabel>();
    label->label = eng::GameObject::CreateUI("Text")->AddComponent<eng::Text>();
    struct Case {
        int minutes;
        int seconds;
        const char* shown;
    };
    // Single digits are padded, so 9 and 5 give "09:05". A negative part gives zero: 0 and -5 read
    // "00:00", not a time below zero. The final case follows two of these on the same label and
    // shows that nothing of them is kept.
    for (const Case& c : {Case{9, 5, "09:05"}, Case{12, 30, "12:30"}, Case{0, -5, "00:00"},
                          Case{-1, -1, "00:00"}, Case{10, 0, "10:00"}}) {
        label->SetTime(c.minutes, c.seconds);
        EXPECT_EQ(label->label->text(), c.shown) << c.minutes << " " << c.seconds;
    }
}

TEST_F(ParameterRowViewTest, TheCountdownCopiesAnchoringOnlyBetweenRects) {
    eng::GameObject* object = eng::GameObject::CreateUI("Countdown");
    auto* label = object->AddComponent<game::TimeLimitLabel>();
    eng::GameObject* text = eng::GameObject::CreateUI("Text");
    // The text is a child of the countdown object and has a rect of its own, so aligning has to
    // write to both.
    text->transform()->SetParent(object->transform(), false);
    label->label = text->AddComponent<eng::Text>();
    label->frame = eng::GameObject::CreateUI("Frame")->AddComponent<eng::Image>();
    // The transform is handed out as its base type; the cast gives access to the anchors and
    // pivot, which only a rect has.
    auto* source = dynamic_cast<eng::RectTransform*>(eng::GameObject::CreateUI("Source")->transform());
    // The two anchors and the pivot get three different values, so mixing up any two of them while
    // copying would be noticed.
    source->set_anchorMin(eng::Vector2{0.0f, 1.0f});
    source->set_anchorMax(eng::Vector2{0.5f, 1.0f});
    source->set_pivot(eng::Vector2{0.0f, 0.0f});
    label->AlignTo(source);
    // Both the countdown's own rect and its text's rect must take over the source's anchoring.
    for (const eng::Transform* t : {object->transform(), text->transform()}) {
        const auto* rect = dynamic_cast<const eng::RectTransform*>(t);
        EXPECT_EQ(rect->anchorMin(), source->anchorMin());
        EXPECT_EQ(rect->anchorMax(), source->anchorMax());
        EXPECT_EQ(rect->pivot(), source->pivot());
    }
    // An object created without the UI form has no rect to write to, and the copy reports this by
    // throwing instead of skipping it.
    eng::GameObject* plain = eng::GameObject::Create("Plain");
    EXPECT_THROW(game::TimeLimitLabel::CopyRectLayout(plain->transform(), source),
                 eng::InvalidOperationException);

    label->Hide();
    EXPECT_FALSE(object->activeSelf());
    // The frame isn't a child of the countdown object here, so hiding has to switch it off
    // separately.
    EXPECT_FALSE(label->frame->gameObject()->activeSelf());
}

TEST_F(ParameterRowViewTest, TheMirrorNegatesXOnlyWhenMirroredAndAlwaysFlattensZ) {
    eng::GameObject* object = eng::GameObject::CreateUI("Picture");
    auto* image = object->AddComponent<eng::Image>();
    auto* mirror = object->AddComponent<game::MirrorMeshEffect>();
    const eng::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // Refills the helper for each run, because the effect changes vertices in place and a second
    // pass would start from already altered positions.
    auto fill = [&](eng::VertexHelper& vh) {
        vh.Clear();
        vh.AddVert(eng::Vector3{3.0f, 4.0f, 5.0f}, red, eng::Vector2{0.25f, 0.5f});
        vh.AddVert(eng::Vector3{-1.0f, 2.0f, -7.0f}, red, eng::Vector2{1.0f, 0.0f});
    };
    for (bool mirrored : {false, true}) {
        mirror->set_mirrored(mirrored);
        eng::VertexHelper vh;
        fill(vh);
        mirror->ModifyMesh(vh);
        // Unmirrored, the first vertex (3, 4, 5) becomes (3, 4, 0); mirrored it becomes (-3, 4,
        // 0). The second has a negative x, so -1 turning into 1 shows that the sign is flipped and
        // not forced to minus.
        const float sign = mirrored ? -1.0f : 1.0f;
        EXPECT_EQ(vh.vertices()[0].position, (eng::Vector3{3.0f * sign, 4.0f, 0.0f})) << mirrored;
        EXPECT_EQ(vh.vertices()[1].position, (eng::Vector3{-1.0f * sign, 2.0f, 0.0f})) << mirrored;
        // Texture coordinates and colours pass through untouched; only positions change.
        EXPECT_EQ(vh.vertices()[1].uv0, (eng::Vector2{1.0f, 0.0f}));
        EXPECT_EQ(vh.vertices()[0].color, red);
    }
    // The graphic runs its modifiers after filling its own mesh.
    eng::VertexHelper built;
    // The effect is still mirrored from the last turn of the loop, so this mesh is the flipped
    // one.
    image->PopulateMesh(built);
    ASSERT_FALSE(built.vertices().empty());
    // A disabled effect is skipped when the mesh is built, which gives the plain mesh to compare
    // with.
    mirror->set_enabled(false);
    eng::VertexHelper plain;
    image->PopulateMesh(plain);
    // Equal sizes are required before the loop uses one index for both meshes.
    ASSERT_EQ(plain.vertices().size(), built.vertices().size());
    for (std::size_t i = 0; i < plain.vertices().size(); ++i)
        EXPECT_EQ(plain.vertices()[i].position.x, -built.vertices()[i].position.x);
}

TEST_F(ParameterRowViewTest, TheVisitorWalksInOrderPassesOnAThrowAndRefusesANullMap) {
    const std::map<int, std::string> empty;
    int calls = 0;
    game::DictionaryUtil::ForEach(&empty, [&](int, const std::string&) { ++calls; });
    EXPECT_EQ(calls, 0);

    // The keys are inserted as 3, 1, 2, but a std::map keeps them sorted, so the visitor sees 1,
    // 2, 3.
    const std::map<int, std::string> table{{3, "c"}, {1, "a"}, {2, "b"}};
    std::vector<std::string> seen;
    game::DictionaryUtil::ForEach(
        &table, [&](int key, const std::string& value) { seen.push_back(std::to_string(key) + value); });
    EXPECT_EQ(seen, (std::vector<std::string>{"1a", "2b", "3c"}));

    calls = 0;
    // Counts before it throws. Key 1 makes the counter 1, key 2 makes it 2 and throws, and key 3
    // is never visited. The exception reaches the caller unchanged.
    auto throwsOnSecond = [&](int, const std::string&) {
        if (++calls == 2)
            throw std::runtime_error("second");
    };
    EXPECT_THROW(game::DictionaryUtil::ForEach(&table, throwsOnSecond), std::runtime_error);
    EXPECT_EQ(calls, 2) << "one call before the throwing one, none after it";
    EXPECT_EQ(table.size(), 3u);

    // Calling an empty std::function would throw std::bad_function_call, so the visitor has to
    // notice the empty callback and make no call.
    const std::function<void(int, const std::string&)> none;
    EXPECT_NO_THROW(game::DictionaryUtil::ForEach(&table, none));
    // A null map is refused even when the callback is empty too, so having nothing to call doesn't
    // excuse a missing map.
    const std::map<int, std::string>* missing = nullptr;
    EXPECT_THROW(game::DictionaryUtil::ForEach(missing, none), eng::NullReferenceException);
}

}  // namespace

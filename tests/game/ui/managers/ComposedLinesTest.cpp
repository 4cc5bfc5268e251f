// The composed message lines: a name and items' texts styled apart from a template's plain parts, placed in
// template order, with the plain parts' particles chosen for the word before them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/managers/EntrySelectFixture.h"
#include "game/ui/managers/IconSentence.h"
#include "game/ui/managers/NameAndIconSentence.h"
#include "game/ui/managers/SentenceTokens.h"
#include "game/ui/widgets/IconLabelView.h"

namespace {

using game::SentenceTokens;

// Kinds 0 and 1 are tokens; the number 2 passed along with this table is the kind given to the
// plain text between them.
const SentenceTokens::TokenTable kTokens{{0, "[name]"}, {1, "[icon]"}};

class ComposedLinesTest : public EntrySelectFixture {
protected:
    ComposedLinesTest() {
        row = eng::GameObject::CreateUI("Row");
        name = Label("Name");
        // Loops by reference to the pointers, so the array itself is filled.
        for (eng::Text*& label : labels)
            label = Label("Plain");
        view = Child("Icon")->AddComponent<game::IconLabelView>();
        // The label sits on the view's own object and the icon on another child of the row.
        view->label = view->gameObject()->AddComponent<eng::Text>();
        view->icon = Child("Glyph")->AddComponent<eng::Image>();
    }
    // Puts every part under the same row, so sibling indexes can be compared as the reading order.
    eng::GameObject* Child(const char* what) {
        eng::GameObject* child = eng::GameObject::CreateUI(what);
        child->transform()->SetParent(row->transform(), false);
        return child;
    }
    eng::Text* Label(const char* what) { return Child(what)->AddComponent<eng::Text>(); }
    // Prints token parts as their number and plain parts in quotes, each followed by a space, so
    // an empty plain part is still visible as ''.
    static std::string Kinds(const std::vector<SentenceTokens::Segment>& segments) {
        std::string kinds;
        for (const auto& segment : segments)
            kinds += segment.kind == 2 ? "'" + segment.text + "' " : std::to_string(segment.kind) + " ";
        return kinds;
    }
    // Compose with the name and the icon text as the fill of kinds 0 and 1.
    void Compose(const std::string& text, const SentenceTokens::Labels& into) {
        SentenceTokens::Compose(
            "test.template", SentenceTokens::Cut(text, kTokens, 2), 2, into,
            [this](std::int32_t kind, std::int32_t sibling) -> std::optional<std::string> {
                // Only kind 0 is filled here: the name label moves to the sibling place it is
                // given and its text is handed back. Any other kind gets no text.
                if (kind != 0)
                    return std::nullopt;
                name->transform()->SetSiblingIndex(sibling);
                name->set_text("Cela");
                return std::string("Cela");
            });
    }

    eng::GameObject* row = nullptr;
    eng::Text* name = nullptr;
    std::array<eng::Text*, 3> labels{};
    game::IconLabelView* view = nullptr;
};

TEST_F(ComposedLinesTest, TheTemplateIsCutAtItsTokensInTextOrder) {
    struct Case {
        const char* text;
        const char* kinds;
    };
    // An empty template still gives one empty plain part, but tokens that touch each other or an
    // end of the text add none: "[name][icon] now" is 0, 1 and one plain part.
    for (const Case& c : {Case{"No tokens here.", "'No tokens here.' "}, Case{"", "'' "},
                          Case{"[name][icon] now", "0 1 ' now' "}, Case{"[icon] for [name]", "1 ' for ' 0 "},
                          Case{"a[name]b[icon]c", "'a' 0 'b' 1 'c' "}})
        EXPECT_EQ(Kinds(SentenceTokens::Cut(c.text, kTokens, 2)), c.kinds) << c.text;
}

TEST_F(ComposedLinesTest, TheSampleSentenceReadsInTemplateOrder) {
    // Marks the third label, so any write to it would show.
    labels[2]->set_text("kept");
    game::NameAndIconSentence::Compose(view, name, labels[0], labels[1], labels[2], "Cela", "Herb Tonic",
                                       false);
    EXPECT_EQ(name->text(), "Cela");
    EXPECT_EQ(view->label->text(), "Herb Tonic");
    EXPECT_EQ(labels[0]->text(), " received ");
    EXPECT_EQ(labels[1]->text(), ".");
    EXPECT_EQ(labels[2]->text(), "kept") << "a third label the template does not fill keeps its text";
    // The four parts take places 0 to 3 as name, plain, icon, plain, although the labels were
    // created in another order.
    EXPECT_EQ(name->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(labels[0]->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(view->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(labels[1]->transform()->GetSiblingIndex(), 3);
    EXPECT_TRUE(labels[2]->gameObject()->activeSelf());

    // Reuses the same labels, so the first one must lose the text of the sentence before.
    game::IconSentence::ComposeOne(view, labels[0], labels[1], labels[2], "Clearwater");
    EXPECT_EQ(view->label->text(), "Clearwater");
    EXPECT_EQ(labels[0]->text(), " was used.");
    game::IconSentence::SetVariableText(labels[2], "3");
    EXPECT_EQ(labels[2]->text(), "Found: 3");
}

TEST_F(ComposedLinesTest, AMissingLabelDropsItsPartsAndExtraPartsAreOneError) {
    labels[2]->set_text("kept");
    // Part "a" takes the first label. Part "b" meets the missing one, and the position does not
    // move on, so "c" meets it too and the third label is never reached.
    Compose("a[name]b[icon]c", {labels[0], nullptr, labels[2]});
    EXPECT_EQ(labels[0]->text(), "a");
    EXPECT_EQ(labels[2]->text(), "kept") << "every later part tries the missing label again";

    // Four plain parts meet three labels: "a", "b" and "c" are placed, and "d" is reported in a
    // single error for the whole line.
    Compose("a[name]b[icon]c[name]d", {labels[0], labels[1], labels[2]});
    EXPECT_EQ(console().Count(eng::LogType::Error, "'test.template' has 4 plain parts"), 1u);
    EXPECT_EQ(labels[1]->text(), "b");
    EXPECT_EQ(labels[2]->text(), "c") << "the fourth part is left out";
}

TEST_F(ComposedLinesTest, EveryCopyOfTheFirstParticleTakesTheFormForTheWordBefore) {
    const std::string first = "[particle=final|A|B]";
    // Two identical particles and one different one, to show that the replacement covers each copy
    // of the first and nothing else.
    const std::string text = first + " and " + first + " and [particle=final|C|D]";
    const std::string afterNothing = SentenceTokens::ResolveParticles(text, "");
    EXPECT_EQ(afterNothing, "A and A and [particle=final|C|D]") << "no word before: the first form";
    const std::string afterFinal =
        SentenceTokens::ResolveParticles(text, "\xEC\xB1\x85");  // ends in a consonant
    const std::string afterVowel = SentenceTokens::ResolveParticles(text, "\xEB\x82\x98");  // ends in a vowel
    // Asks only that the two endings give different forms, without fixing which form belongs to
    // which.
    EXPECT_NE(afterFinal, afterVowel);
    // Neither copy may remain, so this fails if only the first one is replaced.
    EXPECT_EQ(afterFinal.find("[particle=final|A|B]"), std::string::npos);
    EXPECT_NE(afterVowel.find("[particle=final|C|D]"), std::string::npos) << "other particles stay";
    EXPECT_EQ(SentenceTokens::ResolveParticles("plain", "x"), "plain");
    EXPECT_EQ(SentenceTokens::ResolveParticles("[particle=other|A|B]!", "x"), "!") << "no such kind: removed";
}

}  // namespace

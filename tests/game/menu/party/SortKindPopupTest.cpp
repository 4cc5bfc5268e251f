/*
 * Builds a six-row sort popup under a chosen language, drives it with keys and direct calls, and
 * checks the static list helpers it carries. Make wires labels and rows by hand, calls Initialize
 * before SetVisible, and sends decisions to a vector the fixture owns. The helpers need no popup,
 * so their test works on bare entries.
 */
#include "game/menu/lists/SortKindPopup.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/core/MessageKeys.h"
#include "game/menu/party/MemberMenuFixture.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;
using member_menu_test::Label;
using testing_support::Child;
using Popup = member_menu_test::Recording<game::SortKindPopup>;

class SortKindPopupTest : public MemberMenuFixture {
protected:
    // The language is set before the popup exists, because the sixth row's visibility depends on
    // it. The row at index i carries kind i + 1, which the expectations below lean on.
    Popup* Make(std::int32_t language) {
        game::ConfigManager::Instance().SetLanguageId(language);
        eng::GameObject* root = eng::GameObject::CreateUI("Popup");
        auto* popup = root->AddComponent<Popup>();
        popup->caption = Label(root, "Caption");
        popup->description = Label(root, "Description");
        for (int kind = 1; kind <= 6; ++kind) {
            eng::GameObject* rowObject = Child(root, "Row");
            auto* row = rowObject->AddComponent<game::SortKindRow>();
            row->label = Label(rowObject, "Label");
            row->anchor = Child(rowObject, "Anchor");
            row->kind = kind;
            popup->rows.emplace_back(row);
        }
        popup->Initialize();
        popup->SetVisible(true);
        popup->onDecide = [this](std::int32_t kind) { chosen.push_back(kind); };
        return popup;
    }

    std::vector<std::int32_t> chosen;
};

TEST_F(SortKindPopupTest, TheLanguageOnlyRowShowsOnlyInLanguageOneAndTheCursorSkipsIt) {
    struct Case {
        std::int32_t language;
        bool sixthShown;
        std::int32_t lastIndex;
    };
    for (const Case& c : {Case{1, true, 5}, Case{2, false, 4}}) {
        Popup* popup = Make(c.language);
        EXPECT_EQ(popup->rows[5]->gameObject()->activeSelf(), c.sixthShown) << c.language;
        EXPECT_EQ(popup->rows[1]->label->text(), Message(game::MessageKeys::SortByHand));
        const auto tick = [popup] { popup->Tick(); };
        // The hold runs longer than the rows last, so the index has to stop at 5 or 4 instead of
        // wrapping.
        Hold(tick, KeyCode::S, 80);
        EXPECT_EQ(popup->CursorIndex(), c.lastIndex) << "a held key stops on the final visible row";
        Tap(tick, KeyCode::S);
        EXPECT_EQ(popup->CursorIndex(), 0) << "a fresh press wraps";
        EXPECT_EQ(popup->description->text(), Message(game::MessageKeys::SortKindFirstNote));
        Tap(tick, KeyCode::W);
        Tap(tick, KeyCode::Return);
        // From index 0, W wraps to the last visible row: index 5 holds kind 6 in language 1, index
        // 4 holds kind 5 in language 2.
        EXPECT_EQ(chosen.back(), c.language == 1 ? 6 : 5);
        EXPECT_EQ(popup->played.back(), 2);
        popup->gameObject()->SetActive(false);
    }
}

TEST_F(SortKindPopupTest, ASelectionPastTheRowsIsIgnoredAndAnUnknownKindHasNoDescription) {
    Popup* popup = Make(2);
    // Valid indexes are 0 to 5, so 9 here and 7 below both miss and the first row, kind 1, stays
    // selected.
    popup->cursor()->SetIndex(9);
    popup->RefreshSelection();
    EXPECT_EQ(popup->selected()->kind, 1) << "the index past the rows changes nothing";
    popup->SelectRow(7);
    EXPECT_EQ(popup->selected()->kind, 1);
    popup->SetDescription(7);
    EXPECT_EQ(popup->description->text(), "");
}

TEST_F(SortKindPopupTest, MergingAndExchangingLists) {
    const auto p = Entry(1, 1);
    const auto q = Entry(2, 1);
    const auto r = Entry(3, 1);
    const auto s = Entry(4, 1);
    using Entries = game::SortKindPopup::EntryList;
    // Overrides apply by position, and a null one keeps the base entry.
    EXPECT_EQ(game::SortKindPopup::MergeLists({p, q, r}, {nullptr, s, nullptr}), (Entries{p, s, r}));
    EXPECT_EQ(game::SortKindPopup::MergeLists({p, q}, {s}), (Entries{s, q})) << "a short override list";
    EXPECT_EQ(game::SortKindPopup::Exchange({p, q, r}, p, r), (Entries{r, q, p}));
    EXPECT_EQ(game::SortKindPopup::Exchange({p, q, r}, q, q), (Entries{p, q, r})) << "one entry twice";
    EXPECT_THROW(game::SortKindPopup::Exchange({p, q, r}, nullptr, r), eng::NullReferenceException)
        << "a missing entry";
    // Placing: a missing side's place takes the other entry, whose old place is left empty.
    struct Placing {
        Entries list;
        game::SortKindPopup::EntryPtr a, b;
        std::int32_t posA, posB;
        Entries placed;
    };
    // In the first case q leaves index 1 for posA 2, and index 1 becomes null. With both entries
    // present the positions do not matter, as 5 and 5 in a three-entry list show. A posA of 2 in a
    // two-entry list is out of range and changes nothing, and neither do two missing entries.
    for (const Placing& c :
         {Placing{{p, q, nullptr}, nullptr, q, 2, 0, {p, nullptr, q}},
          Placing{{p, nullptr, r}, p, nullptr, 0, 1, {nullptr, p, r}},
          Placing{{p, q, r}, p, r, 5, 5, {r, q, p}}, Placing{{p, q}, nullptr, q, 2, 0, {p, q}},
          Placing{{p, q}, nullptr, nullptr, 0, 1, {p, q}}})
        EXPECT_EQ(game::SortKindPopup::Place(c.list, c.a, c.b, c.posA, c.posB), c.placed);
}

}  // namespace

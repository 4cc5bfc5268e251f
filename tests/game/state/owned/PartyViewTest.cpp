/*
 * Checks a party view built from two shared lists, one of characters and one of formation entries.
 * Characters are reached by index or through the unit that fights as them, entries by character
 * id. A bad index throws, while a search that finds nothing returns null.
 */
#include "game/state/owned/PartyView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/FormationEntry.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "support/EngineTest.h"

namespace {

// A unit fighting as the character it is given (none for a foe).
class CharacterUnit final : public game::BattleUnit {
public:
    // The character is only borrowed, so it must outlive the unit; the unit gets no status.
    explicit CharacterUnit(game::OwnedCharacter* character)
        : BattleUnit(kPartySide, nullptr), character_(character) {}
    game::OwnedCharacter* GetCharacter() const override { return character_; }

private:
    game::OwnedCharacter* character_;
};

class PartyViewTest : public EngineTest {};

TEST_F(PartyViewTest, TheViewFindsTheCharacterAUnitFightsAsAndTheEntryPlacingAnId) {
    auto ada = std::make_shared<game::OwnedCharacter>();
    auto brann = std::make_shared<game::OwnedCharacter>();
    auto entryA = std::make_shared<game::FormationEntry>();
    entryA->SetCharacterId(11);
    auto entryB = std::make_shared<game::FormationEntry>();
    entryB->SetCharacterId(12);
    // The empty middle slot still counts: the view reports 3 characters and brann stays at index
    // 2, so the first index past the end is 3.
    const game::PartyView view(
        std::make_shared<const game::PartyView::Characters>(game::PartyView::Characters{ada, nullptr, brann}),
        std::make_shared<const game::PartyView::Entries>(game::PartyView::Entries{entryA, entryB}));
    EXPECT_EQ(view.CharacterCount(), 3);
    EXPECT_EQ(view.GetCharacterAt(2), brann);
    EXPECT_THROW(view.GetCharacterAt(3), eng::IndexOutOfRangeException);
    EXPECT_THROW(view.GetCharacterAt(-1), eng::IndexOutOfRangeException);

    const CharacterUnit brannsUnit(brann.get());
    const CharacterUnit foe(nullptr);
    // Neither character was given an id, so the expected match rests on the pointer the unit
    // returns.
    EXPECT_EQ(view.FindCharacter(&brannsUnit), brann.get());
    EXPECT_EQ(view.FindCharacter(&foe), nullptr);
    EXPECT_EQ(view.FindCharacter(nullptr), nullptr);
    EXPECT_EQ(view.FindEntry(12), entryB.get());
    EXPECT_EQ(view.FindEntry(13), nullptr);
}

TEST_F(PartyViewTest, AViewWithoutListsCountsNothingAndFindsNothing) {
    // Null lists act as empty ones, so even index 0 is out of range.
    const game::PartyView view(nullptr, nullptr);
    EXPECT_EQ(view.CharacterCount(), 0);
    EXPECT_THROW(view.GetCharacterAt(0), eng::IndexOutOfRangeException);
    EXPECT_EQ(view.FindEntry(0), nullptr);
}

}  // namespace

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Object;
}

namespace game {

class OwnedCharacter;

// A row of a menu controller's list, as its decision callbacks see it.
struct DecisionRow {
    bool marked = false;
    std::int32_t recordId = 0;
};
using DecisionRows = std::vector<DecisionRow>;

// What the decision callbacks ask of the menu controller or screen that made them. MarkRows has its common
// form: the decided row takes the flag, every other row false.
class IDecisionOwner {
public:
    virtual ~IDecisionOwner() = default;
    virtual void Decide(DecisionRows& rows, std::int32_t index, eng::Object* context) = 0;
    virtual eng::Object* Context() const { return nullptr; }
    virtual eng::Object* Cursor() const { return nullptr; }
    virtual std::int32_t CursorIndex() const { return 0; }
    virtual void MarkRows(DecisionRows& rows, std::int32_t index, bool flag);
    virtual void RefreshList(DecisionRows& rows, std::int32_t index, bool keepScroll) = 0;
    virtual void Select(DecisionRows& rows, std::int32_t index) = 0;
    virtual void Apply(std::int32_t index) = 0;
    virtual void SetDecided() = 0;
    virtual void SetConfirmed() = 0;
    virtual void SetViewState(std::int32_t state) = 0;
    virtual void SetState(std::int32_t state) = 0;
    virtual std::int32_t Mode() const { return 0; }
};

// The decision callbacks a menu controller hands its cursors and popups, made once by the owner with its
// row list and invoked with the decided index. Each plays its sound first (SystemSoundIds: entry 0 decide,
// entry 1 refusal), then runs the owner's operations in a fixed order and sets the owner's state.
class DecisionCallbacks {
public:
    DecisionCallbacks(IDecisionOwner& owner, DecisionRows& rows) : owner_(&owner), rows_(&rows) {}

    // How a sound is played; empty: the sound manager's PlaySe, when it runs.
    std::function<void(std::int32_t id)> playSound;

    // Decided flag, decide, view state 3.
    void DecideAndMark(std::int32_t index) const;
    // Decide, every row unmarked, list refreshed, state 4.
    void DecideAndRefresh(std::int32_t index) const;
    // The owner's selection.
    void DecideSelect(std::int32_t index) const;
    // On the cursor's row: confirmed, state 3; elsewhere state 5; then decide with the cursor.
    void DecideOrReturn(std::int32_t index) const;
    // The record panel's apply, state 3.
    void DecideAndApply(std::int32_t index) const;

    // The result DecideWithRules hands on: the character, its position, 0.
    struct RuleResult {
        const OwnedCharacter* character = nullptr;
        std::int32_t position = 0;
        std::int32_t value = 0;
    };
    // The hooks DecideWithRules asks (the service hub's member rule, true without one; its ordering rule,
    // false without one), the owner's characters with the two tests of its own numbering, and its result
    // callback (none: no result).
    struct Rules {
        std::function<bool(std::int32_t mode, std::int32_t saveValue)> acceptsMember;
        std::function<bool()> ordersByList;
        std::function<std::vector<const OwnedCharacter*>()> characters;
        std::function<bool(const OwnedCharacter&)> firstTest;
        std::function<bool(const OwnedCharacter&)> secondTest;
        std::function<void(const RuleResult&)> onResult;
    };
    // Outside mode 3 a member the rule refuses plays the refusal sound and nothing else; otherwise decide,
    // refresh, and the result with the character's position.
    void DecideWithRules(std::int32_t index, const OwnedCharacter& character, const Rules& rules) const;

private:
    void Play(std::int32_t id) const;

    IDecisionOwner* owner_;
    DecisionRows* rows_;
};

// What the owned-list panel's click callback asks of its panel.
class IOwnedListCursorOwner {
public:
    virtual ~IOwnedListCursorOwner() = default;
    virtual void SetCursorIndex(std::int32_t index) = 0;
    // Puts the panel's cursor on the row of its index.
    virtual void ApplyCursor() = 0;
};

// The callback an owned-list panel gives its rows, made once with the panel: a clicked entry takes the
// cursor (its index, then the panel's cursor applied) and plays the decide sound.
class OwnedListClickCallback {
public:
    explicit OwnedListClickCallback(IOwnedListCursorOwner& owner) : owner_(&owner) {}

    // How a sound is played; empty: the sound manager's PlaySe, when it runs.
    std::function<void(std::int32_t id)> playSound;

    void operator()(std::int32_t entryIndex) const;

private:
    IOwnedListCursorOwner* owner_;
};

// Predicates the party-member menus give their list queries.
class MemberPredicates {
public:
    MemberPredicates() = delete;
    // The entry's character has the captured character's id; false when none is captured.
    static std::function<bool(const OwnedCharacter&)> SameCharacterId(
        std::shared_ptr<const OwnedCharacter> captured);
    // The record's second integer is the id of the owner's character.
    static std::function<bool(std::int32_t secondInt)> OwnerCharacterMatches(std::int32_t ownerCharacterId);
    // The pair's record's string column 0 is the fixed name key.
    static constexpr const char* kNameKey = "name.default";
    static bool NameKeyEquals(const std::string& column0) { return column0 == kNameKey; }
};

}  // namespace game

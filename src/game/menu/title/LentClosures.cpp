/*
 * Builds callbacks that screens hand to other code: a flag's accessors, the two answers to a rule
 * choice and a click on an options row. Each callback owns a copy of its settings, but raw
 * pointers inside them still refer to the screen's own fields, so those fields must outlive it.
 * Unset callbacks and null pointers are skipped when it runs.
 */
#include "game/menu/title/LentClosures.h"

#include "game/state/party/PartyRules.h"

namespace game::title {

LentClosures::FlagAccess LentClosures::FlagProperty(bool* field) {
    return {[field] { return field != nullptr && *field; },
            [field](bool value) {
                if (field != nullptr)
                    *field = value;
            }};
}

// Confirm and cancel both take their state from here, so the two answers cannot drift apart.
std::int32_t LentClosures::RuleChoiceState(RuleChoiceKind kind) {
    return kind == RuleChoiceKind::kFirst ? 3 : 5;
}

// The member id is fixed when the callback is made; the value arrives when it runs. The state is
// requested last, so the rule has been applied by the time the screen sees the change.
std::function<void(std::int32_t)> LentClosures::RuleChoiceConfirm(RuleChoice owner, RuleChoiceKind kind,
                                                                  std::int32_t memberId) {
    return [owner = std::move(owner), kind, memberId](std::int32_t value) {
        if (owner.playSe)
            owner.playSe(kDecideSound);
        // The rule's own answer changes nothing here: the screen goes back to its state either way.
        if (kind == RuleChoiceKind::kFirst)
            PartyRules::ApplyToMember1(memberId, value);
        else
            PartyRules::ApplyToMember2(memberId, value);
        if (owner.requestedState != nullptr)
            *owner.requestedState = RuleChoiceState(kind);
    };
}

std::function<void()> LentClosures::RuleChoiceCancel(RuleChoice owner, RuleChoiceKind kind) {
    return [owner = std::move(owner), kind] {
        if (owner.playSe)
            owner.playSe(kCancelSound);
        if (owner.requestedState != nullptr)
            *owner.requestedState = RuleChoiceState(kind);
    };
}

std::function<void(std::int32_t)> LentClosures::OptionRowClickHandler(OptionRowClick owner) {
    return [owner = std::move(owner)](std::int32_t row) {
        // Calling an empty std::function throws std::bad_function_call, so unset actions are
        // skipped.
        const auto run = [](const std::function<void()>& action) {
            if (action)
                action();
        };
        // With the cursor on row 2, a click on row 2 commits it, while a click on row 4 only moves
        // the cursor and selects. Without a cursor each click counts as a click on another row, so
        // nothing is committed.
        if (owner.cursor && owner.cursor->Index() == row) {
            run(owner.markChanged);
            if (owner.takeIndex)
                owner.takeIndex(row);
            run(owner.returnToState);
            run(owner.refresh);
            run(owner.playDecide);
            return;
        }
        run(owner.playDecide);
        if (owner.cursor)
            owner.cursor->SetIndex(row);
        if (owner.select)
            owner.select(row);
    };
}

}  // namespace game::title

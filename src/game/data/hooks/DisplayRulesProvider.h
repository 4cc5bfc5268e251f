/*
 * Answers the windows' display questions with fixed defaults that a variant can override one by
 * one. Two answers build on others: Rule14 returns Rule15, and Rule20 goes through ApplyLabel to
 * Rule21. Those inner calls are virtual, so overriding Rule15 or Rule21 alone also changes the
 * rule built on it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// A rule base of the field and battle windows' display questions, with the defaults a variant that does not
// override them keeps. Rule 20 is ApplyLabel.
class DisplayRulesProvider : public virtual RuleProvider {
public:
    // A label's texts by key; ApplyLabel writes key 1.
    using TextHolder = std::map<std::int32_t, std::string>;
    using Options = std::map<std::string, std::int32_t>;

    virtual std::int32_t Rule1() const { return 1; }
    virtual const void* Rule2() const { return nullptr; }
    virtual std::vector<std::int32_t> Rule3() const { return {}; }
    virtual std::vector<std::int32_t> Rule4() const { return {}; }
    virtual std::vector<std::string> Rule5() const { return {}; }
    virtual bool Rule6() const { return false; }
    virtual bool Rule7() const { return false; }
    virtual bool Rule8() const { return true; }
    virtual std::vector<double> Rule9() const { return {}; }
    virtual std::int32_t Rule10() const { return 3; }
    virtual std::int32_t Rule11() const { return 3; }
    // Each call makes a new empty map that the caller owns, so changing it does not affect later
    // answers.
    virtual std::unique_ptr<Options> Rule12() const { return std::make_unique<Options>(); }
    // The result is a reference, so the empty string is static; a plain local would be destroyed
    // before the caller could read it. An override must also return a string that outlives the
    // call.
    virtual const std::string& Rule13() const {
        static const std::string empty;
        return empty;
    }
    // If an override of Rule15 gives {3, 5}, this gives {3, 5} too, unless Rule14 is overridden as
    // well.
    virtual std::vector<std::int32_t> Rule14() const { return Rule15(); }
    virtual std::vector<std::int32_t> Rule15() const { return {}; }
    virtual bool Rule16() const { return false; }
    virtual bool Rule17() const { return false; }
    virtual bool Rule18() const { return false; }
    virtual bool Rule19() const { return false; }
    // An override replaces the whole label step, including the null check on the holder; to change
    // only the text, override Rule21.
    virtual void Rule20(TextHolder* holder) const { ApplyLabel(holder); }
    virtual std::optional<std::string> Rule21() const { return std::nullopt; }
    virtual bool Rule22() const { return false; }
    virtual bool Rule23() const { return false; }
    virtual bool Rule24() const { return false; }
    virtual bool Rule25() const { return true; }
    virtual bool Rule26() const { return true; }
    virtual bool Rule27() const { return true; }
    virtual bool Rule28() const { return true; }
    virtual bool Rule29() const { return true; }
    virtual bool Rule30() const { return false; }
    virtual bool Rule31() const { return false; }
    virtual bool Rule32() const { return false; }
    virtual bool Rule33() const { return false; }
    virtual bool Rule34() const { return false; }
    virtual bool Rule35() const { return true; }
    virtual bool Rule36() const { return false; }
    virtual bool Rule37() const { return false; }
    virtual bool Rule38() const { return true; }
    virtual bool Rule39() const { return true; }
    virtual bool Rule40() const { return false; }
    virtual bool Rule41() const { return true; }
    virtual bool Rule42() const { return true; }
    virtual bool Rule43() const { return false; }
    virtual bool Rule44() const { return false; }

    // Rule 21's text into the holder's key 1; nothing for no holder, no text or an empty one.
    void ApplyLabel(TextHolder* holder) const {
        if (holder == nullptr)
            return;
        const std::optional<std::string> text = Rule21();
        // The has_value test must come first, since dereferencing an empty optional is undefined.
        // A text "A" creates or overwrites key 1; with no text, a label already under key 1 stays.
        if (text.has_value() && !text->empty())
            (*holder)[1] = *text;
    }
};

}  // namespace game

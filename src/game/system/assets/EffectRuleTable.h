#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace game {

// The battle's effect rules: named integers read from the main effect asset, a text asset the battle's
// preparation loads before each battle. The text is a JSON object {"rules": {"<name>": <integer>, ...}}.
// One instance per engine, created on first use. Main thread only.
class EffectRuleTable {
public:
    static EffectRuleTable& Instance();

    // Clears the table and fills it from the loaded text asset of the pair. An asset that is not loaded is an
    // InvalidOperationException naming the pair; a text that does not read (not JSON, no "rules" object, a
    // value that is no integer) is a FormatException naming the pair, and the table is left empty.
    void Build(const std::string& group, const std::string& name);
    // Fills the table from the text alone; `source` names it in errors.
    void BuildFromText(const std::string& text, const std::string& source);
    void Clear() { rules_.clear(); }

    bool Contains(const std::string& rule) const { return rules_.contains(rule); }
    // The rule's value, or the fallback when the table lacks it.
    std::int32_t Get(const std::string& rule, std::int32_t fallback = 0) const;
    std::size_t GetCount() const { return rules_.size(); }
    // How many builds have filled the table.
    std::int32_t GetBuildCount() const { return buildCount_; }

private:
    std::map<std::string, std::int32_t> rules_;
    std::int32_t buildCount_ = 0;
};

}  // namespace game

/*
 * Sets up party tests with known data: a constant table written from fixed defaults, a rules
 * provider with settable answers, and a chosen build variant. Constructing PartyDataTest registers
 * the provider in the process-wide hub; a test then calls Load, which merges its overrides into
 * the defaults, turns them into table lines and loads the data. RunAsVariant is a separate step
 * that installs a variant source. Fixture and hub share the provider object, so a value that a
 * test sets on it later shows in the next answer.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/data/hooks/CharacterListProvider.h"
#include "game/data/hooks/RulesProviderA.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/GameConstantRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordSchema.h"

namespace party_test {

// One table line of record class C holding the given columns, zeros and empty texts elsewhere.
template <class C>
std::string Line(const std::map<int, std::int32_t>& ints, const std::map<int, std::string>& texts = {}) {
    // Columns are written in declaration order, while the maps are keyed by column index, which
    // counts ints and texts separately: Load passes int 0 for the id and text 0 for the key of the
    // same line. An index that C does not declare is never looked up and drops out without an
    // error. Texts go in as given, with no quoting.
    std::string line;
    bool first = true;
    for (const game::ColumnDeclaration& column : C::Columns().columns()) {
        // The comma depends on position alone, so a text column left empty still gets its
        // separator and later columns keep their places.
        if (!first)
            line += ',';
        first = false;
        if (column.kind == game::ColumnKind::Int) {
            const auto it = ints.find(column.index);
            line += std::to_string(it == ints.end() ? 0 : it->second);
        } else if (const auto it = texts.find(column.index); it != texts.end()) {
            line += it->second;
        }
    }
    return line;
}

// The caps and ceilings the party tests run with; a test changes single values through the overrides of
// PartyDataTest::Load.
inline std::map<std::string, std::int32_t> DefaultConstants() {
    // Built anew per call and returned by value, so overrides put into one copy do not carry over
    // to the next Load.
    std::map<std::string, std::int32_t> constants{
        {"ParameterCap1", 99},
        {"MaxHp", 999},
        {"MaxMp", 999},
        {"ParameterCap4", 255},
        {"ParameterCap5", 255},
        {"ParameterCap6", 255},
        {"ParameterCap8", 255},
        {"ParameterCap9", 255},
        {"ParameterCap10", 255},
        {"ParameterCap11", 255},
        {"ParameterCap12", 255},
        {"ParameterCap13", 200},
        {"ParameterCap14", 100},
        {"ParameterCap14b", 150},
        {"ParameterCap15", 255},
        {"ParameterCap16", 200},
        {"ParameterCap17", 200},
        {"ParameterCap18", 200},
        {"ParameterCap19", 200},
        {"ParameterCap22", 10},
        {"ParameterCap24", 0},
        {"ParameterCap202", 0},
        {"ParameterCap204", 0},
        {"PercentCeiling13", 100},
        {"PercentCeiling16", 100},
        {"PercentCeiling17", 100},
        {"PercentCeiling18a", 100},
        {"PercentCeiling18b", 100},
        {"PercentCeiling19", 100},
        {"ChargeCap", 7},
        {"MaxLevel", 99},
        {"StartingParameter22", 3},
    };
    return constants;
}

class FixedVariant final : public game::BuildVariantSource {
public:
    explicit FixedVariant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// A rules provider whose answers a test sets.
class TestRules final : public game::RulesProviderA {
public:
    std::int32_t VariantId() const override { return 0; }
    // The getters backed by a field read it at the time of the call and ignore the character, so
    // one value answers for the whole party.
    std::int32_t GetBase10(const game::OwnedCharacter*) const override { return base10; }
    std::int32_t GetBase11(const game::OwnedCharacter*) const override { return base11; }
    std::int32_t GetBase16(const game::OwnedCharacter*) const override { return base16; }
    std::int32_t GetBase17(const game::OwnedCharacter*) const override { return base17; }
    std::int32_t GetBase12(const game::OwnedCharacter*) const override { return base12; }
    std::int32_t GetBase13(const game::OwnedCharacter*) const override { return base13; }
    std::int32_t GetBase19(const game::OwnedCharacter*) const override { return base19; }
    std::int32_t GetValue21(const game::OwnedCharacter*, std::int32_t) const override { return value21; }
    std::int32_t GetValue23(const game::OwnedCharacter*) const override { return value23; }
    std::int32_t GetValue24(const game::OwnedCharacter*) const override { return value24; }
    std::int32_t GetValue204(const game::OwnedCharacter*) const override { return value204; }
    std::int32_t GetBonus10(const BonusSetTable&, const game::OwnedCharacter*) const override {
        return bonus10;
    }
    std::int32_t GetBonus10For(const BonusSetTable&, const game::OwnedCharacter*,
                               std::int32_t context) const override {
        // Echoes the context instead of using bonus10, so a test can tell which context reached
        // the provider: with bonus10 at 3 and context 8 the answer is 8.
        return context;
    }
    std::int32_t GetBonus11(const BonusSetTable&, const game::OwnedCharacter*) const override {
        return bonus11;
    }
    bool IsFlagA(const game::OwnedCharacter*) const override { return flagA; }
    IdList GetListAFor(const BonusSetTable&, const game::OwnedCharacter*,
                       std::int32_t context) const override {
        return {context};
    }

    std::int32_t base10 = 0, base11 = 0, base16 = 0, base17 = 0, base12 = 0, base13 = 0, base19 = 0;
    std::int32_t value21 = 0, value23 = 0, value24 = 0, value204 = 0, bonus10 = 0, bonus11 = 0;
    bool flagA = false;
};

// The value a starting learn entry must reach for its item to join the entry item ids.
class LearnLimit final : public game::CharacterListProvider {
public:
    explicit LearnLimit(std::int32_t limit) : limit_(limit) {}
    std::int32_t VariantId() const override { return 0; }
    std::int32_t LimitValue() const override { return limit_; }

private:
    std::int32_t limit_;
};

}  // namespace party_test

// Master data over a copy of the sample data whose constant table holds the party caps (Load writes it and
// loads), a rules provider in the hub's RulesProviderA slot, and the build variant a test picks.
class PartyDataTest : public CopiedDataTest {
protected:
    PartyDataTest() : rules(std::make_shared<party_test::TestRules>()) {
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, rules);
    }

    void Load(const std::map<std::string, std::int32_t>& overrides = {}) {
        std::map<std::string, std::int32_t> constants = party_test::DefaultConstants();
        // An override replaces the default of the same key; a key without a default becomes an
        // extra row.
        for (const auto& [key, value] : overrides)
            constants[key] = value;
        std::string table = "id,key,value,value2\n";
        std::int32_t id = 0;
        // The map yields its keys in sorted order, so ids follow the names and not the listing in
        // DefaultConstants: with the defaults alone, ChargeCap gets id 1 with value 7 and MaxHp id
        // 2 with value 999.
        for (const auto& [key, value] : constants)
            table += party_test::Line<game::GameConstantRecord>({{0, ++id}, {1, value}}, {{0, key}}) + "\n";
        // The table has to be written before LoadAll, or the load would not see these constants.
        WriteTable("game_constant", table);
        // A failing ASSERT returns from Load alone; the calling test runs on unless it checks for
        // a fatal failure itself.
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
    }

    static void RunAsVariant(std::int32_t id) {
        game::BuildVariantHolder::Instance().Install(std::make_unique<party_test::FixedVariant>(id));
    }

    std::shared_ptr<party_test::TestRules> rules;
};

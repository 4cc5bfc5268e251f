#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordSchema.h"

namespace master_test {

// A record of class C parsed from a line that holds the given columns (by kind and index) and zeros and
// empty texts everywhere else.
template <class C>
std::unique_ptr<C> MakeRecord(const std::map<int, std::int32_t>& ints,
                              const std::map<int, std::string>& texts = {}) {
    std::string line;
    bool first = true;
    for (const game::ColumnDeclaration& column : C::Columns().columns()) {
        if (!first)
            line += ',';
        first = false;
        if (column.kind == game::ColumnKind::Int) {
            auto it = ints.find(column.index);
            line += std::to_string(it == ints.end() ? 0 : it->second);
        } else if (auto it = texts.find(column.index); it != texts.end()) {
            line += it->second;
        }
    }
    std::unique_ptr<game::MasterRecord> record = C().CreateFromLine(line);
    return std::unique_ptr<C>(static_cast<C*>(record.release()));
}

// Adds a record of class C made by MakeRecord to the loaded master data's table (replacing one of its id).
template <class C>
void PutRecord(const std::map<int, std::int32_t>& ints) {
    auto* table = const_cast<game::RecordDictionary<C>*>(game::RecordLookup::All<C>());
    ASSERT_NE(table, nullptr);
    table->Put(MakeRecord<C>(ints));
}

}  // namespace master_test

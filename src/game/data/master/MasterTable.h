#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordSchema.h"
#include "game/data/master/TableId.h"

namespace game {

// One registered master table: where its text asset is, which record class it holds and, once loaded, its
// records (null before).
class MasterTable {
public:
    using ParseFunction = std::unique_ptr<RecordDictionaryBase> (*)(std::string_view text,
                                                                    std::string_view source);

    MasterTable(TableId tableId, std::type_index type, const RecordSchema& columns, std::string assetGroup,
                std::string assetName, ParseFunction parser)
        : id(tableId),
          recordType(type),
          schema(&columns),
          group(std::move(assetGroup)),
          name(std::move(assetName)),
          parse(parser) {}

    // Drops the columns of every record and the records.
    void Clear();
    // "master table 8 'item' (ItemRecord)", for messages.
    std::string Describe() const;

    TableId id;
    std::type_index recordType;
    const RecordSchema* schema;
    std::string group;
    std::string name;
    std::unique_ptr<RecordDictionaryBase> records;
    ParseFunction parse;
};

}  // namespace game

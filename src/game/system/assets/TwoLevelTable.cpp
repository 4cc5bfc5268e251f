/*
 * Resolves assets by group and name through the loader, using the table only as a list of what may
 * be asked for, and builds name sets from records.
 */
#include "game/system/assets/TwoLevelTable.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

void TwoLevelTable::ReportUntypedRequest(const std::string& typeName, const std::string& k1,
                                         const std::string& k2) {
    eng::Debug::LogError(fmt::format("TwoLevelTable: no asset table holds type {} (asked for '{}' of '{}')",
                                     typeName, k2, k1));
}

eng::Object* TwoLevelTable::GetLoadedAsset(const AssetTable* table, const std::string& group,
                                           const std::string& name) {
    const auto inner = table != nullptr ? table->find(group) : AssetTable::const_iterator();
    // The null test must come first: without a table the iterator is only a placeholder and must
    // not be compared.
    if (table == nullptr || inner == table->end()) {
        eng::Debug::LogError(fmt::format("TwoLevelTable: the asset group '{}' is not in the table", group));
        return nullptr;
    }
    if (!inner->second.contains(name)) {
        eng::Debug::LogError(
            fmt::format("TwoLevelTable: the asset '{}' of group '{}' is not in the table", name, group));
        return nullptr;
    }
    // A missing loader answers null without an error, unlike a pair the table lacks.
    if (!AssetLoader::HasInstance())
        return nullptr;
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    // The object stored in the table is not returned; the pair's registered address is looked up
    // in the loader instead.
    return loader->Get<eng::Object>(ObjectRegistry::Instance().GetAddress(group, name));
}

std::unique_ptr<TwoLevelTable::NestedSet> TwoLevelTable::BuildNestedSet(
    const std::vector<NestedEntryRecord>* records) {
    // Null records give a null set, while an empty list gives an empty set.
    if (records == nullptr)
        return nullptr;
    auto set = std::make_unique<NestedSet>();
    for (const NestedEntryRecord& record : *records) {
        // Creates the inner table or reuses an earlier record's, so a key without names is still
        // present. Records a: [x] and a: [y] merge to x and y; a: [x] given twice throws, and the
        // partly built set is discarded.
        std::map<std::string, bool>& inner = (*set)[record.key];
        for (const std::string& name : record.names)
            if (!inner.emplace(name, false).second)
                throw eng::ArgumentException(
                    fmt::format("TwoLevelTable: '{}' is listed twice under '{}'", name, record.key));
    }
    return set;
}

}  // namespace game

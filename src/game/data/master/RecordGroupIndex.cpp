/*
 * Maps a content kind and a referred id to the content record that names them, as one hash map per
 * kind. The entries are plain pointers into the contents table, so that table must keep its
 * records for as long as the index is used.
 */
#include "game/data/master/RecordGroupIndex.h"

#include "engine/core/Errors.h"
#include "game/data/master/ContentKind.h"

namespace game {

void RecordGroupIndex::Build(const RecordDictionary<ContentRecord>* contents) {
    if (!index_)
        index_ = std::make_unique<Index>();
    for (ContentKind kind : kContentKinds) {
        const auto value = static_cast<std::int32_t>(kind);
        // A fresh map per kind replaces the old group whole, so a second Build keeps no pointers
        // from the first. Records whose kind is not in kContentKinds are left out.
        std::unordered_map<std::int32_t, const ContentRecord*> referred;
        if (contents != nullptr)
            for (const ContentRecord& record : *contents)
                if (record.GetContentKind() == value)
                    referred[record.GetTargetId()] = &record;
        (*index_)[value] = std::move(referred);
    }
}

void RecordGroupIndex::Clear() {
    if (!index_)
        return;
    for (auto& [kind, referred] : *index_)
        referred.clear();
    index_.reset();
}

const RecordGroupIndex::Index& RecordGroupIndex::GetIndex() const {
    if (!index_)
        throw eng::InvalidOperationException("The content index was cleared");
    return *index_;
}

const ContentRecord* RecordGroupIndex::Find(std::int32_t contentKind, std::int32_t referredId) const {
    if (!index_)
        return nullptr;
    auto kind = index_->find(contentKind);
    if (kind == index_->end())
        return nullptr;
    auto it = kind->second.find(referredId);
    return it == kind->second.end() ? nullptr : it->second;
}

}  // namespace game

#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class Font;
class GameObject;
class Material;
class Sprite;
class SpriteAtlas;
class TextAsset;
class Texture;
}  // namespace eng

namespace game {

// A first key and its second keys: one record of a nested set.
struct NestedEntryRecord {
    std::string key;
    std::vector<std::string> names;
};

// Lookups over two-level tables (first key -> second key -> value): asset tables by group and name, and
// membership sets. Main thread only.
class TwoLevelTable {
public:
    template <class V>
    using Table = std::map<std::string, std::map<std::string, V>>;
    // Loaded assets by group and name.
    using AssetTable = Table<eng::Ref<eng::Object>>;
    // Names by group (the value carries nothing).
    using NestedSet = Table<bool>;

    // Seven asset tables, one per asset type, in this order: game objects, text assets, materials, sprites,
    // sprite atlases, textures, fonts.
    struct TypedTableSet {
        std::array<std::shared_ptr<AssetTable>, 7> tables;
    };

    TwoLevelTable() = delete;

    // The table is there, holds k1, and k1's table holds k2.
    template <class V>
    static bool ContainsNested(const Table<V>* table, const std::string& k1, const std::string& k2) {
        return Find(table, k1, k2) != nullptr;
    }

    // The stored object when it is a T; null for a missing table, first or second key, and for a value of
    // another type.
    template <class T>
    static T* GetNested(const AssetTable* table, const std::string& k1, const std::string& k2) {
        const eng::Ref<eng::Object>* value = Find(table, k1, k2);
        return value != nullptr ? dynamic_cast<T*>(value->get()) : nullptr;
    }

    // The set's table of type T looked up as GetNested; a type the set has no table for is one error naming
    // it, and null.
    template <class T>
    static T* GetTyped(const TypedTableSet& set, const std::string& k1, const std::string& k2) {
        const std::ptrdiff_t index = TypeIndex<T>();
        if (index < 0) {
            ReportUntypedRequest(eng::detail::DemangledName(typeid(T)), k1, k2);
            return nullptr;
        }
        return GetNested<T>(set.tables[static_cast<std::size_t>(index)].get(), k1, k2);
    }

    // The asset loader's object for (group, name) when the table lists the pair; otherwise null, with one
    // error naming the group (missing group) or the group and the name (missing name).
    static eng::Object* GetLoadedAsset(const AssetTable* table, const std::string& group,
                                       const std::string& name);

    // Null for no records; otherwise each record's names under its key, records sharing a key merged into
    // one inner table. A name listed twice for one key is a data error (ArgumentException naming both).
    static std::unique_ptr<NestedSet> BuildNestedSet(const std::vector<NestedEntryRecord>* records);

private:
    template <class V>
    static const V* Find(const Table<V>* table, const std::string& k1, const std::string& k2) {
        if (table == nullptr)
            return nullptr;
        const auto inner = table->find(k1);
        if (inner == table->end())
            return nullptr;
        const auto value = inner->second.find(k2);
        return value != inner->second.end() ? &value->second : nullptr;
    }

    template <class T>
    static constexpr std::ptrdiff_t TypeIndex() {
        if constexpr (std::is_same_v<T, eng::GameObject>)
            return 0;
        else if constexpr (std::is_same_v<T, eng::TextAsset>)
            return 1;
        else if constexpr (std::is_same_v<T, eng::Material>)
            return 2;
        else if constexpr (std::is_same_v<T, eng::Sprite>)
            return 3;
        else if constexpr (std::is_same_v<T, eng::SpriteAtlas>)
            return 4;
        else if constexpr (std::is_same_v<T, eng::Texture>)
            return 5;
        else if constexpr (std::is_same_v<T, eng::Font>)
            return 6;
        else
            return -1;
    }

    static void ReportUntypedRequest(const std::string& typeName, const std::string& k1,
                                     const std::string& k2);
};

// The elements of a holder's tenth list (index 9) that are of type T, in order. The holder has `lists`, an
// array of lists of object references.
class TypedListFilter {
public:
    TypedListFilter() = delete;

    template <class T, class Holder>
    static std::vector<T*> OfTypeInSlot9(const Holder& holder) {
        std::vector<T*> found;
        for (const auto& element : holder.lists.at(9))
            if (auto* typed = dynamic_cast<T*>(element.get()))
                found.push_back(typed);
        return found;
    }
};

}  // namespace game

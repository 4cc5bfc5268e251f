/*
 * Turns the registry's JSON text into a store of groups, each mapping names to addresses. One pair
 * reader serves both levels: Parse runs it over the root to create groups, and ReadGroup runs it
 * over each group's value to add names. A field path travels along with the nodes so that an error
 * can say where in the text it arose.
 */
#include "game/system/assets/RegistryTable.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/json/JsonMapping.h"

namespace game {

namespace {

using eng::Json::FieldPath;
using eng::Json::JsonNode;

// Calls add(key, valueNode, valuePath) for every pair of an object of the table's shape.
template <class Add>
void ReadPairs(const JsonNode& object, const FieldPath& at, Add&& add) {
    if (!object.IsObject())
        object.ThrowWrongKind(at, "an object");
    const FieldPath listPath = at.Member("entries");
    const JsonNode list = object.Find("entries");
    // A missing or null list reads as no pairs; another kind of value, such as a string, is an
    // error.
    if (!list.IsPresent() || list.IsNull())
        return;
    if (!list.IsArray())
        list.ThrowWrongKind(listPath, "an array");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const FieldPath pairPath = listPath.Element(i);
        const JsonNode pair = list.At(i);
        if (!pair.IsObject())
            pair.ThrowWrongKind(pairPath, "an object");
        const FieldPath keyPath = pairPath.Member("key");
        const std::string key = pair.Find("key").ReadString(keyPath);
        add(key, pair.Find("value"), pairPath.Member("value"));
    }
}

void ReadGroup(const JsonNode& value, const FieldPath& at, RegistryGroup& group) {
    auto addName = [&group](const std::string& name, const JsonNode& address, const FieldPath& addressPath) {
        group.Add(name, address.ReadString(addressPath));
    };
    // The value's kind picks the form. A string is parsed as a document of its own, with error
    // paths starting afresh at the group; other values are read in place and must be objects.
    if (value.IsString()) {
        const std::string nested = value.ReadString(at);
        // The document stays in scope until its pairs have been read, since the nodes come from
        // it.
        const eng::Json::Document inner = eng::Json::Document::Parse(nested, "registry table group");
        const FieldPath innerRoot{nullptr, nullptr, 0, "RegistryTable group"};
        // Group text that is just null leaves the group empty.
        if (inner.Root().IsNull())
            return;
        ReadPairs(inner.Root(), innerRoot, addName);
    } else {
        ReadPairs(value, at, addName);
    }
}

}  // namespace

std::unique_ptr<RegistryStore> RegistryTable::Parse(std::string_view text) {
    auto store = std::make_unique<RegistryStore>();
    const eng::Json::Document document = eng::Json::Document::Parse(text, "registry table");
    const FieldPath root{nullptr, nullptr, 0, "RegistryTable"};
    if (document.Root().IsNull())
        return store;
    ReadPairs(document.Root(), root,
              [&store](const std::string& group, const JsonNode& value, const FieldPath& at) {
                  // The group is added before its value is read, so one without entries still
                  // exists in the store. For key "master" holding "item" with "master/item", this
                  // adds group "master", then ReadGroup adds the name and its address.
                  RegistryGroup& entries = store->AddGroup(group);
                  ReadGroup(value, at, entries);
              });
    return store;
}

}  // namespace game

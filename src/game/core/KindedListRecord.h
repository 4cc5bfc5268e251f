#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/RequiredArgument.h"

namespace game {

// A reference, a text, a kind number and a list; the text and the list are required. Kinds 1 and 3 have
// factories of their own that share one empty list.
struct KindedListRecord {
    using List = std::vector<std::any>;

    std::any reference;
    std::string text;
    std::int32_t kind = 0;
    std::shared_ptr<const List> list;

    KindedListRecord(std::any ref, const std::optional<std::string>& label, std::int32_t kindNumber,
                     const std::shared_ptr<const List>& items)
        : reference(std::move(ref)),
          text(RequiredArgument::Text(label, "KindedListRecord", "text")),
          kind(kindNumber),
          list(RequiredArgument::Pointer(items, "KindedListRecord", "list")) {}

    static KindedListRecord KindOne(std::any ref, const std::optional<std::string>& label) {
        return KindedListRecord(std::move(ref), label, 1, SharedEmptyList());
    }
    static KindedListRecord KindThree(std::any ref, const std::optional<std::string>& label) {
        return KindedListRecord(std::move(ref), label, 3, SharedEmptyList());
    }
    static const std::shared_ptr<const List>& SharedEmptyList() {
        static const std::shared_ptr<const List> empty = std::make_shared<const List>();
        return empty;
    }
};

}  // namespace game

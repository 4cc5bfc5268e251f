#include "game/state/userdata/UserDataFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

// The record's FIELDS fix the keys and their order in the text; the field list says how each list text
// maps to the store. A list text missing from the field list would be saved stale and never read back.
TEST(UserDataFieldsTest, EveryListTextOfTheRecordIsInTheFieldListOnce) {
    std::vector<std::string> texts;
    VisitFields(game::UserRecord{}, [&](const char* name, const auto& field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::string>)
            if (std::string_view(name).ends_with("Text"))
                texts.emplace_back(name);
    });
    std::vector<std::string> keys = game::UserDataFields::ListKeys();
    std::sort(texts.begin(), texts.end());
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, texts);
}

}  // namespace

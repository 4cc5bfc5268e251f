/*
 * Answers menu entry queries from two maps, captions and entries, built once in the constructor
 * from default ranges and a list of exceptions. Keys outside the table go to the fallback
 * provider, or get 0 or false when there is none. The entry of kSpecialKey also depends on two
 * script flags, read at the time of the query.
 */
#include "game/state/script/BattleIdRemapTable.h"

#include <array>
#include <utility>

#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// The inclusive key ranges both tables hold; every key outside them is absent.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 5> kRemapKeyRanges{{
    {0, 0},
    {2, 38},
    {94, 183},
    {201, 242},
    {244, 329},
}};
// Given to each key in the ranges that has no row of its own: key 7 gets caption 8 and entry 1000,
// while key 8 has a row and gets 25 and 1047.
constexpr std::int32_t kRemapDefaultCaption = 8;
constexpr std::int32_t kRemapDefaultEntry = 1000;

// One row replaces both values of its key, so a row that changes only one of them must repeat the
// default for the other.
struct RemapRow {
    std::int32_t key;
    std::int32_t caption;
    std::int32_t entry;
};

// The keys whose records differ from the defaults.
constexpr std::array<RemapRow, 105> kRemapRows{{
    {8, 25, 1047},    {9, 328, 1048},   {10, 19, 1082},   {25, 323, 1046},  {37, 291, 1042},
    {98, 306, 1001},  {99, 101, 1002},  {102, 94, 1003},  {103, 99, 1004},  {107, 117, 1005},
    {108, 117, 1006}, {109, 117, 1007}, {111, 111, 1008}, {112, 112, 1009}, {114, 113, 1010},
    {115, 207, 1011}, {116, 115, 1012}, {117, 116, 1013}, {119, 117, 1014}, {120, 119, 1068},
    {121, 120, 1015}, {122, 102, 1016}, {127, 143, 1017}, {129, 144, 1018}, {130, 239, 1019},
    {134, 141, 1020}, {135, 135, 1086}, {136, 143, 1088}, {141, 142, 1072}, {142, 143, 1022},
    {143, 127, 1023}, {144, 129, 1069}, {145, 154, 1024}, {153, 152, 1054}, {154, 143, 1062},
    {158, 152, 1089}, {160, 161, 1025}, {161, 166, 1055}, {166, 168, 1063}, {168, 259, 1090},
    {169, 168, 1073}, {170, 169, 1077}, {173, 168, 1056}, {174, 174, 1064}, {176, 181, 1026},
    {181, 181, 1027}, {182, 169, 1091}, {183, 181, 1028}, {205, 212, 1074}, {207, 208, 1029},
    {208, 207, 1030}, {209, 211, 1049}, {211, 209, 1031}, {212, 242, 1100}, {213, 293, 1083},
    {214, 215, 1032}, {215, 241, 1033}, {223, 234, 1103}, {231, 223, 1078}, {234, 240, 1057},
    {237, 235, 1034}, {239, 317, 1035}, {240, 237, 1036}, {241, 254, 1058}, {242, 239, 1037},
    {254, 259, 1038}, {259, 259, 1097}, {260, 260, 1070}, {263, 263, 1092}, {264, 208, 1060},
    {265, 268, 1084}, {266, 37, 1075},  {267, 212, 1079}, {268, 265, 1093}, {269, 270, 1039},
    {270, 271, 1040}, {271, 272, 1041}, {272, 266, 1059}, {273, 274, 1050}, {274, 322, 1105},
    {293, 37, 1101},  {296, 297, 1065}, {297, 296, 1066}, {298, 306, 1043}, {299, 300, 1052},
    {300, 299, 1080}, {301, 304, 1095}, {302, 303, 1067}, {303, 304, 1076}, {304, 316, 1104},
    {305, 316, 1098}, {306, 94, 1044},  {307, 209, 1099}, {308, 209, 1053}, {315, 305, 1071},
    {316, 304, 1081}, {317, 25, 1061},  {318, 318, 1087}, {319, 316, 1094}, {320, 322, 1085},
    {321, 322, 1051}, {322, 316, 1106}, {323, 328, 1045}, {327, 328, 1102}, {328, 327, 1096},
}};

bool RemapFlagIs(std::int32_t flag, std::int32_t value) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VFlagA0, flag) == value;
}

}  // namespace

BattleIdRemapTable::BattleIdRemapTable(std::shared_ptr<const MenuEntryProvider> fallback)
    : fallback_(std::move(fallback)) {
    // Both maps get the same keys, which lets UsesFixedText look in captions_ alone to tell
    // whether the table holds a key.
    for (const auto& [first, last] : kRemapKeyRanges)
        for (std::int32_t key = first; key <= last; ++key) {
            captions_.emplace(key, kRemapDefaultCaption);
            entries_.emplace(key, kRemapDefaultEntry);
        }
    // Assignment through [] replaces the default; a row whose key lay outside the ranges would add
    // that key to the table.
    for (const RemapRow& row : kRemapRows) {
        captions_[row.key] = row.caption;
        entries_[row.key] = row.entry;
    }
}

std::optional<std::map<std::int32_t, std::int32_t>> BattleIdRemapTable::GetEntryList() const {
    // Works on a copy, so the fallback's entries never enter the table. Key 1 can come only from
    // the fallback, while key 8 stays 1047 whatever the fallback holds. The flags are not
    // consulted here.
    std::map<std::int32_t, std::int32_t> list = entries_;
    if (fallback_ != nullptr)
        if (const auto own = fallback_->GetEntryList(); own.has_value())
            list.insert(own->begin(), own->end());  // keeps the table's record where both hold a key
    return list;
}

std::int32_t BattleIdRemapTable::RecordIdFor(std::int32_t entry) const {
    // The answer is the caption value, not the entry; ValueFor gives the entry.
    if (const auto found = captions_.find(entry); found != captions_.end())
        return found->second;
    return fallback_ != nullptr ? fallback_->RecordIdFor(entry) : 0;
}

std::int32_t BattleIdRemapTable::ValueFor(std::int32_t entry) const {
    const auto found = entries_.find(entry);
    if (found == entries_.end())
        return fallback_ != nullptr ? fallback_->ValueFor(entry) : 0;
    // Both flags must match: with kSetFlag at 1 and kClearFlag also at 1, the stored entry is
    // answered. The check comes after the lookup, so it applies only while the table holds
    // kSpecialKey.
    if (entry == kSpecialKey && RemapFlagIs(kSetFlag, 1) && RemapFlagIs(kClearFlag, 0))
        return kFlaggedEntry;
    return found->second;
}

bool BattleIdRemapTable::UsesFixedText(std::int32_t entry) const {
    if (entry == kSpecialKey)
        return true;
    // Other keys of the table answer false without asking the fallback, even if it would say true
    // for them.
    return !captions_.contains(entry) && fallback_ != nullptr && fallback_->UsesFixedText(entry);
}

}  // namespace game

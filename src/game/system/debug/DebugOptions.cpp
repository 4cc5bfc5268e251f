/*
 * Gives each developer switch a typed setter and getter over a key-value writer and reader that
 * the caller passes in. The public methods only pair a key with a fallback; the helpers in the
 * unnamed namespace do the null checks and the access. No value is held here, so a setting is seen
 * by a getter only if its reader draws on what the writer stored.
 */
#include "game/system/debug/DebugOptions.h"

#include <string>

namespace game {

namespace {
// Each setter and its getter share one of these constants, which keeps the two sides on the same
// key. Two switches of one type must not share a text, or they would overwrite each other.
const std::string kFlag1 = "debug.flag1";
const std::string kFlag2 = "debug.flag2";
const std::string kNumber1 = "debug.number1";
const std::string kList1 = "debug.list1";
const std::string kList2 = "debug.list2";
const std::string kNumber2 = "debug.number2";
const std::string kList3 = "debug.list3";
const std::string kFlag3 = "debug.flag3";
const std::string kFlag4 = "debug.flag4";
const std::string kFlag5 = "debug.flag5";

void SetBool(IDebugValueWriter* writer, const std::string& key, bool value) {
    if (writer != nullptr)
        writer->SetBool(key, value);
}
// The fallback applies only when there is no reader. With fallback true, a null reader gives true,
// but a DebugValueStore in which the key was never set gives false.
bool GetBool(const IDebugValueReader* reader, const std::string& key, bool fallback) {
    return reader != nullptr ? reader->GetBool(key) : fallback;
}
void SetInt(IDebugValueWriter* writer, const std::string& key, int value) {
    if (writer != nullptr)
        writer->SetInt(key, value);
}
// Needs no fallback parameter: 0 without a reader is also what DebugValueStore answers for a
// number never set.
int GetInt(const IDebugValueReader* reader, const std::string& key) {
    return reader != nullptr ? reader->GetInt(key) : 0;
}
// The list is taken by value and moved on, so a caller that moves its list in avoids a copy here.
void SetList(IDebugValueWriter* writer, const std::string& key, DebugOptions::IdList value) {
    if (writer != nullptr)
        writer->Set(key, std::move(value));
}
DebugOptions::IdList GetList(const IDebugValueReader* reader, const std::string& key) {
    if (reader == nullptr)
        return {};
    // An absent value becomes an empty list, so callers cannot tell a list never set from one set
    // to empty.
    return reader->Get<DebugOptions::IdList>(key).value_or(DebugOptions::IdList{});
}
}  // namespace

void DebugOptions::SetFlag1(IDebugValueWriter* writer, bool value) {
    SetBool(writer, kFlag1, value);
}
bool DebugOptions::GetFlag1(const IDebugValueReader* reader) {
    return GetBool(reader, kFlag1, true);
}
void DebugOptions::SetFlag2(IDebugValueWriter* writer, bool value) {
    SetBool(writer, kFlag2, value);
}
bool DebugOptions::GetFlag2(const IDebugValueReader* reader) {
    return GetBool(reader, kFlag2, true);
}
void DebugOptions::SetNumber1(IDebugValueWriter* writer, int value) {
    SetInt(writer, kNumber1, value);
}
int DebugOptions::GetNumber1(const IDebugValueReader* reader) {
    return GetInt(reader, kNumber1);
}
void DebugOptions::SetList1(IDebugValueWriter* writer, IdList value) {
    SetList(writer, kList1, std::move(value));
}
DebugOptions::IdList DebugOptions::GetList1(const IDebugValueReader* reader) {
    return GetList(reader, kList1);
}
void DebugOptions::SetList2(IDebugValueWriter* writer, IdList value) {
    SetList(writer, kList2, std::move(value));
}
DebugOptions::IdList DebugOptions::GetList2(const IDebugValueReader* reader) {
    return GetList(reader, kList2);
}
void DebugOptions::SetNumber2(IDebugValueWriter* writer, int value) {
    SetInt(writer, kNumber2, value);
}
int DebugOptions::GetNumber2(const IDebugValueReader* reader) {
    return GetInt(reader, kNumber2);
}
void DebugOptions::SetList3(IDebugValueWriter* writer, IdList value) {
    SetList(writer, kList3, std::move(value));
}
DebugOptions::IdList DebugOptions::GetList3(const IDebugValueReader* reader) {
    return GetList(reader, kList3);
}
void DebugOptions::SetFlag3(IDebugValueWriter* writer, bool value) {
    SetBool(writer, kFlag3, value);
}
bool DebugOptions::GetFlag3(const IDebugValueReader* reader) {
    // With false as the fallback, a null reader and a DebugValueStore without the key agree,
    // unlike for the flags that fall back to true.
    return GetBool(reader, kFlag3, false);
}
void DebugOptions::SetFlag4(IDebugValueWriter* writer, bool value) {
    SetBool(writer, kFlag4, value);
}
bool DebugOptions::GetFlag4(const IDebugValueReader* reader) {
    return GetBool(reader, kFlag4, false);
}
void DebugOptions::SetFlag5(IDebugValueWriter* writer, bool value) {
    SetBool(writer, kFlag5, value);
}
bool DebugOptions::GetFlag5(const IDebugValueReader* reader) {
    return GetBool(reader, kFlag5, true);
}

}  // namespace game

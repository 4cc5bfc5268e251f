#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonMapping.h"

namespace game {

// The options file's record. The four switches are integers, and only 1 reads as on. The field names are
// keys of the file format.
struct OptionsData {
    std::int32_t LanguageId = 0;
    std::string DeviceKeyCodesJson;
    std::string KeyBindingsJson;
    std::string ExtraBindingsJson;
    std::int32_t DisplayMode = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Switch4 = 0;
    std::int32_t Switch5 = 0;
    std::int32_t Switch6 = 0;
    std::int32_t Switch7 = 0;
    // Set through its own setter and not written to the file.
    bool Flag4 = false;

    // The switches as flags: only a stored 1 reads as on (2 reads as off).
    bool IsFlag0() const { return Switch4 == 1; }
    bool IsFlag1() const { return Switch5 == 1; }
    bool IsFlag2() const { return Switch6 == 1; }
    bool IsFlag3() const { return Switch7 == 1; }
    // Store 1 or 0; a null record is a NullReferenceException.
    static void SetFlag0(OptionsData* record, bool on) { Checked(record).Switch4 = on ? 1 : 0; }
    static void SetFlag1(OptionsData* record, bool on) { Checked(record).Switch5 = on ? 1 : 0; }
    static void SetFlag2(OptionsData* record, bool on) { Checked(record).Switch6 = on ? 1 : 0; }
    static void SetFlag3(OptionsData* record, bool on) { Checked(record).Switch7 = on ? 1 : 0; }
    void SetFlag4(bool on) { Flag4 = on; }

private:
    static OptionsData& Checked(OptionsData* record) {
        if (record == nullptr)
            throw eng::NullReferenceException("the options record to set a switch of is null");
        return *record;
    }
};

FIELDS(OptionsData, LanguageId, DeviceKeyCodesJson, KeyBindingsJson, ExtraBindingsJson, DisplayMode, Width,
       Height, Switch4, Switch5, Switch6, Switch7);

}  // namespace game

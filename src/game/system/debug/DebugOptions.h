#pragma once

#include <cstdint>
#include <vector>

#include "game/system/debug/IDebugValueReader.h"
#include "game/system/debug/IDebugValueWriter.h"

namespace game {

// The ten developer switches, each under a key of its own. A getter with no reader answers the switch's
// default; with a reader it answers what the reader holds (the reader's own value for a key never set, not
// the default). A setter with no writer does nothing.
class DebugOptions {
public:
    using IdList = std::vector<std::int32_t>;

    static void SetFlag1(IDebugValueWriter* writer, bool value);
    // Default true.
    static bool GetFlag1(const IDebugValueReader* reader);
    static void SetFlag2(IDebugValueWriter* writer, bool value);
    // Default true.
    static bool GetFlag2(const IDebugValueReader* reader);
    static void SetNumber1(IDebugValueWriter* writer, int value);
    static int GetNumber1(const IDebugValueReader* reader);
    static void SetList1(IDebugValueWriter* writer, IdList value);
    // A new empty list when there is no reader or no list under the key.
    static IdList GetList1(const IDebugValueReader* reader);
    static void SetList2(IDebugValueWriter* writer, IdList value);
    static IdList GetList2(const IDebugValueReader* reader);
    static void SetNumber2(IDebugValueWriter* writer, int value);
    static int GetNumber2(const IDebugValueReader* reader);
    static void SetList3(IDebugValueWriter* writer, IdList value);
    static IdList GetList3(const IDebugValueReader* reader);
    static void SetFlag3(IDebugValueWriter* writer, bool value);
    // Default false.
    static bool GetFlag3(const IDebugValueReader* reader);
    static void SetFlag4(IDebugValueWriter* writer, bool value);
    // Default false.
    static bool GetFlag4(const IDebugValueReader* reader);
    static void SetFlag5(IDebugValueWriter* writer, bool value);
    // Default true.
    static bool GetFlag5(const IDebugValueReader* reader);
};

}  // namespace game

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/system/input/InputBinding.h"

namespace game {

// The options file: language, display mode and resolution, the three binding tables and switches 4 to 7 of
// the configuration store, written from the store and read back into it through the stored-file codec, in
// the save folder. One lazily created instance; main thread only.
class OptionsFile {
public:
    static constexpr const char* kFileName = "options";
    static constexpr const char* kFileSuffix = ".ksav";
    // Device kinds are the controller families 0 to 4 of the key tables.
    static constexpr int kDeviceKindCount = 5;

    static OptionsFile& Instance();
    // Becomes the input services' way to save the options (a new controller family's layout).
    OptionsFile();

    // Writes the store's settings: 1, 500 or -1 as the codec answers (-1 also for a folder that cannot be
    // made). JsonText holds the new text either way.
    int Save();
    // Save, with any answer but success logged as an error naming the caller and the code; what is in
    // memory stays as it is.
    int SaveReported(std::string_view caller);
    std::string BuildJson() const;
    // Reads the file and applies it; a missing or unreadable file gives the default bindings.
    void Load();
    void Apply(const std::string& text);

    static std::map<std::int32_t, PadLayout> ReadDeviceKeyCodes(const std::string& text);
    static KeyTable ReadBindings(const std::string& text);
    static std::string WriteDeviceKeyCodes(const std::map<std::int32_t, PadLayout>& codes);
    static std::string WriteBindings(const KeyTable& table);

    const std::string& GetJsonText() const { return jsonText_; }

private:
    static void SetDefaultDeviceKeyCodes(std::map<std::int32_t, PadLayout>& codes);

    std::string jsonText_;
};

}  // namespace game

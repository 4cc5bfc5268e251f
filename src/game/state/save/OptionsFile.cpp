/*
 * Turns the configuration store into one JSON text and back, and moves that text to and from an
 * encoded file. Saving builds the text, with the binding tables packed as JSON strings inside it,
 * and hands its bytes to the codec. Loading waits for the decoded text and passes it to Apply,
 * which checks the values and falls back table by table. The write and read functions of a table
 * are a pair, so a change of shape in one needs the same change in the other. The instance keeps
 * just the last text built; the settings themselves live in ConfigManager.
 */
#include "game/state/save/OptionsFile.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "game/core/JsonDictionary.h"
#include "game/core/JsonList.h"
#include "game/core/log/Log.h"
#include "game/state/save/OptionsData.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/StoredTextWait.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputServiceHooks.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StoredFileSecrets.h"

namespace game {

namespace {

// The registered reset destroys the object, so a reference taken from Instance must not be kept
// across a static reset.
std::unique_ptr<OptionsFile>& Slot() {
    static std::unique_ptr<OptionsFile> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    return instance;
}

using TextMap = JsonDictionary<std::int32_t, std::string>;
using CodeMap = JsonDictionary<std::int32_t, std::int32_t>;

// A view, not a copy: the text has to outlive the span. Save passes the member jsonText_, which
// stays alive through the write.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

OptionsFile& OptionsFile::Instance() {
    auto& instance = Slot();
    // Building the object also installs the save hook, so the hook is not set from here until
    // something first asks for the instance.
    if (!instance)
        instance = std::make_unique<OptionsFile>();
    return *instance;
}

// The hook looks the instance up when it is called instead of capturing this, so it stays usable
// after a static reset has destroyed this object.
OptionsFile::OptionsFile() {
    // Save answers its code and logs a failure itself; the input services have no use for the code.
    InputServiceHooks::Current().saveOptions = [] { Instance().Save(); };
}

// Two levels of text: the layout of a device kind is turned into JSON first and then stored as a
// string value of the outer map. Kind 1 with action 2 on code 7 becomes outer entry 1, whose
// string holds the inner map 2 -> 7. The numbers of ActionId are the keys in the file, so
// renumbering the enum changes what existing files mean.
std::string OptionsFile::WriteDeviceKeyCodes(const std::map<std::int32_t, PadLayout>& codes) {
    std::map<std::int32_t, std::string> outer;
    for (const auto& [kind, layout] : codes) {
        std::map<std::int32_t, std::int32_t> inner;
        for (const auto& [action, code] : layout)
            inner[static_cast<std::int32_t>(action)] = code;
        outer[kind] = CodeMap::ToText(inner);
    }
    return TextMap::ToText(outer);
}

std::map<std::int32_t, PadLayout> OptionsFile::ReadDeviceKeyCodes(const std::string& text) {
    std::map<std::int32_t, PadLayout> codes;
    for (const auto& [kind, innerText] : TextMap::FromText(text)) {
        // The layout is created before its inner text is read, so a kind with an empty inner map
        // still comes back, as an empty layout.
        PadLayout& layout = codes[kind];
        for (const auto& [action, code] : CodeMap::FromText(innerText))
            layout[static_cast<ActionId>(action)] = code;
    }
    return codes;
}

std::string OptionsFile::WriteBindings(const KeyTable& table) {
    std::map<std::int32_t, std::string> out;
    for (const auto& [action, list] : table) {
        std::vector<std::string> texts;
        // An action whose list is null is still written, with an empty list, so it keeps its place
        // in the table and comes back as an entry without bindings.
        if (list)
            for (const InputBinding& binding : *list)
                texts.push_back(eng::Json::ToJson(binding));
        out[static_cast<std::int32_t>(action)] = JsonList<std::string>::ToText(std::move(texts));
    }
    return TextMap::ToText(out);
}

// Reverses WriteBindings, but rebuilds the bindings through the factory functions from the few
// fields they take. Bad entries are dropped one at a time; text that makes the JSON readers throw
// goes up to the caller, where Apply falls back to a whole default table.
KeyTable OptionsFile::ReadBindings(const std::string& text) {
    KeyTable table;
    for (const auto& [action, listText] : TextMap::FromText(text)) {
        // An edited file may name what the game does not have: that entry is left out, named in an error
        // line.
        if (action < 0 || action >= kActionCount) {
            eng::Debug::LogError(
                fmt::format("The options file binds action {}, which the game does not have; "
                            "the entry is left out",
                            action));
            continue;
        }
        std::vector<InputBinding> bindings;
        for (const std::string& bindingText : JsonList<std::string>::FromText(listText)) {
            const auto read = eng::Json::FromJson<InputBinding>(bindingText);
            if (!read)
                continue;
            // The key code is a plain number in the file, so it is checked against the declared
            // keys before a key binding is made from it. The other bindings of the same action are
            // kept.
            if (read->type == InputBinding::kTypeKey &&
                !eng::IsDeclaredKeyCode(static_cast<eng::KeyCode>(read->keyCode))) {
                eng::Debug::LogError(
                    fmt::format("The options file binds action {} to key {}, which is no key; "
                                "the binding is left out",
                                action, read->keyCode));
                continue;
            }
            // A virtual binding is rebuilt from its source name, or from its plain name when the
            // source name is empty. A binding of a type other than these two is dropped without a
            // log line.
            if (read->type == InputBinding::kTypeKey)
                bindings.push_back(KeyBinding(read->keyCode, read->device));
            else if (read->type == InputBinding::kTypeVirtual)
                bindings.push_back(VirtualBinding(read->sourceName.empty() ? read->name : read->sourceName,
                                                  read->value, read->device));
        }
        // The entry is set even when its bindings were all dropped. The table is then not empty,
        // so Apply keeps it and the action stays unbound instead of getting its default.
        table[static_cast<ActionId>(action)] = MakeBindingList(std::move(bindings));
    }
    return table;
}

// Overwrites kinds 0 to 4 in place; an entry under another kind stays in the map.
void OptionsFile::SetDefaultDeviceKeyCodes(std::map<std::int32_t, PadLayout>& codes) {
    for (int kind = 0; kind < kDeviceKindCount; ++kind)
        codes[kind] = KeyBindingSetup::DefaultPadTable(kind);
}

std::string OptionsFile::BuildJson() const {
    ConfigManager& config = ConfigManager::Instance();
    OptionsData data;
    data.LanguageId = config.GetLanguageId();
    data.DeviceKeyCodesJson = WriteDeviceKeyCodes(config.DeviceKeyCodes());
    data.KeyBindingsJson = WriteBindings(config.KeyBindings());
    data.ExtraBindingsJson = WriteBindings(config.ExtraBindings());
    data.DisplayMode = config.GetDisplayMode();
    data.Width = config.GetCurrentResolution().width;
    data.Height = config.GetCurrentResolution().height;
    // The file's flags 0 to 3 stand for switches 4 to 7 in this order. Apply reads them back with
    // the same shift of four, so both lists must change together.
    OptionsData::SetFlag0(&data, config.GetSwitch4());
    OptionsData::SetFlag1(&data, config.GetSwitch5());
    OptionsData::SetFlag2(&data, config.GetSwitch6());
    OptionsData::SetFlag3(&data, config.GetSwitch7());
    return eng::Json::ToJson(data);
}

// The text is stored before the write starts, so GetJsonText shows what was attempted even when
// the write fails. An exception from the folder or the codec becomes kWriteFailed.
int OptionsFile::Save() {
    jsonText_ = BuildJson();
    try {
        return SaveFileCodec::WriteFile(kFileName, SaveManager::GetSaveDirectory(), kFileSuffix,
                                        Bytes(jsonText_), StoredFileSecrets::Password(),
                                        StoredFileSecrets::Salt(), StoredFileSecrets::Iterations());
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(fmt::format("The options were not saved: {}", error.what()));
        return SaveFileCodec::kWriteFailed;
    }
}

int OptionsFile::SaveReported(std::string_view caller) {
    const int result = Save();
    if (result != SaveFileCodec::kWritten)
        eng::Debug::LogError(fmt::format(
            "{}: the options file was not written (code {}); the settings in memory stay", caller, result));
    else
        Log::Instance().Write(LogLevel::General, fmt::format("{}: the options file written", caller));
    return result;
}

void OptionsFile::Load() {
    // Name, folder, suffix and the three secrets must be the same as in Save, or the file is not
    // found or does not decode.
    auto task = SaveFileCodec::ReadFileAsync(kFileName, SaveManager::GetSaveDirectory(), kFileSuffix,
                                             StoredFileSecrets::Password(), StoredFileSecrets::Salt(),
                                             StoredFileSecrets::Iterations());
    Apply(WaitForStoredText(task, kFileName));
}

// Puts the values into the store one by one, so a bad value costs its own setting and not the
// whole file. Unusable text sets the three binding tables and nothing else.
void OptionsFile::Apply(const std::string& text) {
    ConfigManager& config = ConfigManager::Instance();
    std::optional<OptionsData> data;
    try {
        // No file (a first run) is no text: the defaults, quietly.
        if (!text.empty())
            data = eng::Json::FromJson<OptionsData>(text);
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(
            fmt::format("The options file does not read ({}); defaults are used", error.what()));
    }
    // Language, display mode, resolution and switches are not touched on this path; they keep what
    // the store already holds.
    if (!data) {
        config.KeyBindings() = KeyBindingSetup::DefaultKeyTable();
        config.ExtraBindings() = KeyBindingSetup::DefaultMouseTable();
        SetDefaultDeviceKeyCodes(config.DeviceKeyCodes());
        return;
    }
    // Language 0 counts as not stored and leaves the current language in place.
    if (data->LanguageId != 0)
        config.SetLanguageId(data->LanguageId);
    // The test relies on the three modes being consecutive numbers from kWindowed to
    // kFullScreenWindow.
    if (data->DisplayMode < ConfigManager::kWindowed ||
        data->DisplayMode > ConfigManager::kFullScreenWindow) {
        eng::Debug::LogError(
            fmt::format("The options file's display mode {} is none of the three; the window is used",
                        data->DisplayMode));
        config.SetDisplayMode(ConfigManager::kWindowed);
    } else {
        config.SetDisplayMode(data->DisplayMode);
    }

    // The file holds width and height alone, so the first offered resolution matching both is
    // taken whole. Without a match the screen's current one stays: a stored 1920x1080 on a
    // 1280x720 screen that does not offer it gives 1280x720.
    eng::Resolution resolution = eng::Screen::currentResolution();
    bool offeredSize = false;
    for (const eng::Resolution& offered : eng::Screen::resolutions())
        if (offered.width == data->Width && offered.height == data->Height) {
            resolution = offered;
            offeredSize = true;
            break;
        }
    // A stored 0x0 means no size was saved, so it takes the current resolution without an error
    // line.
    if (!offeredSize && (data->Width != 0 || data->Height != 0))
        eng::Debug::LogError(fmt::format("The options file's size {}x{} is not offered; {}x{} is used",
                                         data->Width, data->Height, resolution.width, resolution.height));
    config.SetCurrentResolution(resolution);

    // Damaged tables fall back to their defaults instead of leaving the player without keys.
    const auto readOr = [](auto read, auto fallback) {
        try {
            auto value = read();
            // An empty table counts as damaged too. The fallback has to return the same type as
            // the reader, since both feed one deduced return type.
            return value.empty() ? fallback() : value;
        } catch (const std::exception& error) {
            eng::Debug::LogWarning(
                fmt::format("An options table does not read ({}); defaults are used", error.what()));
            return fallback();
        }
    };
    config.KeyBindings() = readOr([&] { return ReadBindings(data->KeyBindingsJson); },
                                  [] { return KeyBindingSetup::DefaultKeyTable(); });
    // The fallback here is an empty map used as a mark, because the pad defaults are written into
    // the store's own map rather than returned.
    auto codes = readOr([&] { return ReadDeviceKeyCodes(data->DeviceKeyCodesJson); },
                        [] { return std::map<std::int32_t, PadLayout>(); });
    if (codes.empty())
        SetDefaultDeviceKeyCodes(config.DeviceKeyCodes());
    else
        config.DeviceKeyCodes() = std::move(codes);
    config.ExtraBindings() = readOr([&] { return ReadBindings(data->ExtraBindingsJson); },
                                    [] { return KeyBindingSetup::DefaultMouseTable(); });
    config.SetSwitch4(data->IsFlag0());
    config.SetSwitch5(data->IsFlag1());
    config.SetSwitch6(data->IsFlag2());
    config.SetSwitch7(data->IsFlag3());

    // One line for the whole file: a line per value buried the start-up log.
    std::size_t padCodes = 0;
    // Adds up the codes of the layouts for the log line: five layouts of 12 codes print as 5 pad
    // layouts (60 codes).
    for (const auto& [kind, layout] : config.DeviceKeyCodes())
        padCodes += layout.size();
    eng::Debug::Log(fmt::format(
        "Options: language {}, display mode {}, {}x{}, {} key bindings, {} extra bindings, {} pad layouts "
        "({} codes), switches 4-7: {}{}{}{}",
        config.GetLanguageId(), config.GetDisplayMode(), config.GetCurrentResolution().width,
        config.GetCurrentResolution().height, config.KeyBindings().size(), config.ExtraBindings().size(),
        config.DeviceKeyCodes().size(), padCodes, data->IsFlag0() ? 1 : 0, data->IsFlag1() ? 1 : 0,
        data->IsFlag2() ? 1 : 0, data->IsFlag3() ? 1 : 0));
}

}  // namespace game

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/core/MonoSingleton.h"
#include "game/system/messages/OrderedStringMap.h"

namespace game {

// Every text the player sees, by message key, in the current language. Holds the messages (key -> text),
// the aliases (alias key -> message key, from a master table), the speaker names (message key -> name of
// who says it) and the substitution variables (name -> value).
//
// Texts come from three message files and one speaker-name file per language: text assets of the group
// "message" named base name + language suffix ("system_german"); data/README.md gives their format. The
// first file that defines a key wins (a later duplicate is warned about); in message files the two
// characters backslash and n stand for a line break. After the files, the extra texts of the text-entry
// master table join the messages without replacing any.
//
// Loading: Reset, then run LoadRoutine to its end (after master data has loaded), then look texts up. A
// file that cannot be loaded ends the load with an error naming it (HasFailed, LoadError); the texts of
// the other files are kept. Warnings go to log level Text. Main thread only.
class MessageTable : public MonoSingleton<MessageTable> {
public:
    static constexpr const char* kGroup = "message";
    // Part of the keys of the messages that name speakers (the character names).
    static constexpr const char* kSpeakerMarker = "chara.";
    // The built-in variables, written "{name}" in texts.
    static constexpr const char* kVariableName = "name";
    static constexpr const char* kVariableItem = "item";
    static constexpr const char* kVariableNumber = "number";
    static constexpr const char* kVariableTarget = "target";

    static constexpr std::int32_t kNotLoaded = 0;
    static constexpr std::int32_t kLoading = 1;
    static constexpr std::int32_t kLoaded = 2;
    static constexpr std::int32_t kFailed = 3;

    // Empty tables; language 1 until Reset takes the configured one.
    MessageTable();
    // Registers the instance and gives the input services its texts for their key labels.
    void Awake() override;

    // --- lookups ---------------------------------------------------------------------------------------
    // The key's text, with the variables substituted when `substitute` is set. An empty key gives the empty
    // text silently; a key without a text gives the empty text and a warning naming the key.
    std::string Get(const std::string& key, bool substitute = true) const;
    // The text of the message the alias names, substituted; the empty text (no warning) for an unknown alias.
    std::string GetText(const std::string& aliasKey) const;
    // The message key of the alias, or the empty text.
    std::string GetAlias(const std::string& aliasKey) const;
    // The name of who says the message, substituted; the empty text and a warning when it has none.
    std::string GetSpeakerName(const std::string& key) const;
    // The key of the first message, in table order, whose key holds kSpeakerMarker and whose text is the
    // message's speaker name; none when no message matches.
    std::optional<std::string> FindSpeakerMessageKey(const std::string& key) const;
    // The same search for a speaker name already looked up (so a caller that has it warns only once).
    std::optional<std::string> FindMessageKeyOfSpeaker(const std::string& speaker) const;
    // Whether the key has a non-empty message; asked without the warning of Get.
    bool HasMessage(const std::string& key) const;
    // Every key, in table order, that contains the text and has a non-empty message.
    std::vector<std::string> FindKeysContaining(const std::string& text) const;
    // Every message key, in table order.
    std::vector<std::string> Keys() const;

    // --- changes ---------------------------------------------------------------------------------------
    // Adds the message unless the key has one; an existing text is never replaced.
    void AddIfAbsent(const std::string& key, const std::string& text);
    // Stores the value without its markup tags.
    void SetVariable(const std::string& name, const std::string& text);
    // Empties an existing variable (the variable stays); an unknown name changes nothing.
    void ClearVariable(const std::string& name);
    // Every built-in variable back to its default (the empty text); other variables keep their values.
    void ResetVariables();
    std::string Substitute(const std::string& text) const { return SubstituteVariables(text, variables_); }
    // Every "{name}" of the text (name: ASCII letters, digits and underscores) whose name is a variable
    // becomes the variable's value; references to unknown names and braces that open no reference stay as
    // written. References are taken from the text: a reference inside a value is filled in only when the
    // text itself references that variable too, and only once (what it brings in is not read again, and a
    // value's reference to its own variable stays). One pass over the text, for texts of any length.
    static std::string SubstituteVariables(const std::string& text, const OrderedStringMap& variables);

    // --- loading ---------------------------------------------------------------------------------------
    // Clears the messages, speaker names and variables and takes the configured language.
    void Reset();
    // RegisterFiles and RequestFiles, then a frame at a time until every file is loaded (LoadFiles and
    // ResetVariables) or a file cannot load (an error naming it, then the same with the files that did).
    eng::Routine LoadRoutine();
    void RegisterFiles();
    // Asks the asset loader for every file of the current language.
    void RequestFiles();
    bool AreFilesLoaded() const;
    // The asset names of the current language's files that cannot arrive: unknown to the registry, or
    // neither loaded nor loading.
    std::vector<std::string> UnavailableFiles() const;
    // Reads every loaded file into the tables (adding to what is there), adds the text entries, rebuilds
    // the aliases; then lets the files go.
    void LoadFiles();
    static std::optional<std::string> ReadFileText(const std::string& group, const std::string& name);

    std::int32_t GetLanguage() const { return language_; }
    // The file-name suffix of the current language ("english").
    std::string GetLanguageSuffix() const;
    // The asset names of the current language's message files, then of its speaker-name file.
    std::vector<std::string> FileNames() const;

    std::int32_t LoadState() const { return loadState_; }
    bool IsLoaded() const { return loadState_ == kLoaded; }
    bool HasFailed() const { return loadState_ == kFailed; }
    // Empty unless the load failed.
    const std::string& LoadError() const { return loadError_; }

    std::size_t MessageCount() const { return messages_.size(); }
    std::size_t SpeakerNameCount() const { return speakerNames_.size(); }
    std::size_t AliasCount() const { return aliases_.size(); }

private:
    // Asset group -> (file role -> base name).
    using FileSets = std::vector<std::pair<std::string, OrderedStringMap>>;

    static void AddFileSet(FileSets& sets, const std::string& group, const std::string& role,
                           const std::string& baseName);
    bool IsKnownFile(const std::string& group, const std::string& name) const;
    // The parsed file, or nothing when it is not there to read.
    std::optional<OrderedStringMap> ReadFile(const std::string& group, const std::string& name) const;
    void AddTextEntries();
    void BuildAliases();
    void ReleaseFiles();
    void WarnMissing(const std::string& key) const;

    OrderedStringMap messages_;
    OrderedStringMap aliases_;
    OrderedStringMap speakerNames_;
    OrderedStringMap variables_;
    FileSets messageFileSets_;
    FileSets speakerFileSets_;
    std::int32_t language_ = 1;

    std::int32_t loadState_ = kNotLoaded;
    std::string loadError_;
};

}  // namespace game

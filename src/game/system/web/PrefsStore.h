#pragma once

#include <cstdint>
#include <string>

namespace game {

// The values the game keeps in the player preferences, outside any save slot, and the only way to them.
// The key texts are stable across versions: changing one loses what was stored under it.
class PrefsStore {
public:
    // Date-time text of the notice's last readable answer.
    static const std::string keyFetchTime;
    static const std::string keyNoticeId;
    // Text of a 64-bit integer.
    static const std::string keyNoticeRevision;
    // 1 or 0.
    static const std::string keyNoticeIsNew;
    // Language names, each followed by a comma.
    static const std::string keyNoticeLanguages;
    static const std::string keyFollowUpDate;
    static const std::string keyFollowUpValue;
    static const std::string keyLaunchCounter;

    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    // True exactly when the value read (1 or 0 standing for the default) is 1.
    static bool GetBool(const std::string& key, bool defaultValue);

    // With saveNow the preferences are written to disk at once; otherwise at orderly exit.
    static void SetString(const std::string& key, const std::string& value, bool saveNow = false);
    static void SetInt(const std::string& key, std::int32_t value, bool saveNow = false);
    static void SetBool(const std::string& key, bool value, bool saveNow = false);
};

}  // namespace game

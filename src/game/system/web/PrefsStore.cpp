/*
 * Passes reads and writes of single preference values on to eng::PlayerPrefs under fixed key
 * texts. Booleans have no stored form of their own: they go through the integer methods as 1 or 0.
 * A write changes the preferences first and calls Save only when saveNow asks for it.
 */
#include "game/system/web/PrefsStore.h"

#include "engine/platform/PlayerPrefs.h"

namespace game {

const std::string PrefsStore::keyFetchTime = "kestrel.notice.fetchTime";
const std::string PrefsStore::keyNoticeId = "kestrel.notice.id";
const std::string PrefsStore::keyNoticeRevision = "kestrel.notice.revision";
const std::string PrefsStore::keyNoticeIsNew = "kestrel.notice.isNew";
const std::string PrefsStore::keyNoticeLanguages = "kestrel.notice.languages";
const std::string PrefsStore::keyFollowUpDate = "kestrel.followUp.date";
const std::string PrefsStore::keyFollowUpValue = "kestrel.followUp.value";
const std::string PrefsStore::keyLaunchCounter = "kestrel.launchCounter";

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) {
    return eng::PlayerPrefs::GetString(key, defaultValue);
}

std::int32_t PrefsStore::GetInt(const std::string& key, std::int32_t defaultValue) {
    return eng::PlayerPrefs::GetInt(key, defaultValue);
}

bool PrefsStore::GetBool(const std::string& key, bool defaultValue) {
    // The default travels as 1 or 0 too, so a key with no value gives it back; a stored 2 reads as
    // false even when the default is true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsStore::SetString(const std::string& key, const std::string& value, bool saveNow) {
    eng::PlayerPrefs::SetString(key, value);
    if (saveNow)
        eng::PlayerPrefs::Save();
}

void PrefsStore::SetInt(const std::string& key, std::int32_t value, bool saveNow) {
    eng::PlayerPrefs::SetInt(key, value);
    if (saveNow)
        eng::PlayerPrefs::Save();
}

void PrefsStore::SetBool(const std::string& key, bool value, bool saveNow) {
    SetInt(key, value ? 1 : 0, saveNow);
}

}  // namespace game

/*
 * Looks up the asset group, asset name and resident flag of a sound by kind and id in the master
 * data. The constructor copies the strings out of the record, so the object does not depend on the
 * table afterwards, while the static functions answer from the tables without building an object.
 */
#include "game/system/sound/SoundSourceRecord.h"

#include <fmt/format.h>

#include "game/data/master/MasterData.h"
#include "game/data/master/SoundRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/system/sound/SoundLookupException.h"

namespace game {

SoundSourceRecord::SoundSourceRecord(SoundKind soundKind, std::int32_t soundId)
    : kind(soundKind), id(soundId) {
    switch (kind) {
        case SoundKind::Effect:
        case SoundKind::ChannelEffect: {
            const Table42Record& record = MasterData::GetRequired<Table42Record>(id);
            group = record.GetString0();
            name = record.GetString1();
            // Any non-zero flag counts as resident: 0 gives false, 1 and 2 both give true.
            resident = record.GetInt01() != 0;
            break;
        }
        case SoundKind::Music: {
            const SoundRecord& record = MasterData::GetRequired<SoundRecord>(id);
            group = record.GetAssetGroup();
            name = record.GetCueName();
            resident = false;
            break;
        }
        default:
            // A kind without a table has nothing to search, so construction fails here and no
            // half-filled object exists.
            throw SoundLookupException(
                fmt::format("there is no sound table for sound kind {}", static_cast<std::int32_t>(kind)));
    }
}

bool SoundSourceRecord::IsSeResident(std::int32_t id) {
    return MasterData::GetRequired<Table42Record>(id).GetInt01() != 0;
}

std::vector<std::int32_t> SoundSourceRecord::GetAllSeIds() {
    std::vector<std::int32_t> ids;
    // A table that is not there yields an empty list, just as the two counts answer 0.
    if (const RecordDictionary<Table42Record>* records = MasterData::Instance()->GetAll<Table42Record>())
        for (const Table42Record& record : *records)
            ids.push_back(record.GetId());
    return ids;
}

int SoundSourceRecord::GetSeCount() {
    const RecordDictionary<Table42Record>* records = MasterData::Instance()->GetAll<Table42Record>();
    return records == nullptr ? 0 : static_cast<int>(records->size());
}

int SoundSourceRecord::GetMusicCount() {
    const RecordDictionary<SoundRecord>* records = MasterData::Instance()->GetAll<SoundRecord>();
    return records == nullptr ? 0 : static_cast<int>(records->size());
}

}  // namespace game

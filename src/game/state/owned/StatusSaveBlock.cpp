/*
 * Turns a parameter kind into the address of the saved field that holds its permanent bonus, so
 * one lookup serves both reading and writing. The const overload in the header forwards to this
 * function and hands the result out as read-only.
 */
#include "game/state/owned/StatusSaveBlock.h"

namespace game {

std::int32_t* StatusSaveBlock::PermanentBonusField(ParameterKind kind) {
    // This must stay a pure lookup: the const overload casts constness away to get here, so a
    // write in this function would change a block its caller holds as const. The pointer refers
    // into this very block and lasts no longer than it does.
    switch (kind) {
        case ParameterKind::Level:
            return &Bonus1;
        case ParameterKind::MaxHp:
            return &Bonus2;
        case ParameterKind::MaxMp:
            return &Bonus3;
        case ParameterKind::Strength:
            return &Bonus4;
        case ParameterKind::Kind5:
            return &Bonus5;
        case ParameterKind::Kind6:
            return &Bonus6;
        case ParameterKind::Kind7:
            return &Bonus7;
        case ParameterKind::Kind8:
            return &Bonus8;
        case ParameterKind::Kind9:
            return &Bonus9;
        case ParameterKind::Attack:
            return &Bonus10;
        case ParameterKind::Defense:
            return &Bonus11;
        case ParameterKind::MagicDefense:
            return &Bonus12;
        case ParameterKind::MagicEvasion:
            return &Bonus13;
        case ParameterKind::Magic:
            return &Bonus14;
        case ParameterKind::Kind15:
            return &Bonus15;
        case ParameterKind::HitRate:
            return &Bonus16;
        case ParameterKind::Evasion:
            return &Bonus17;
        case ParameterKind::Kind18:
            return &Bonus18;
        case ParameterKind::CriticalRate:
            return &Bonus19;
        case ParameterKind::StrikePower:
            return &Bonus21;
        case ParameterKind::Kind23:
            return &Bonus23;
        case ParameterKind::Kind24:
            return &Bonus24;
        case ParameterKind::Kind202:
            return &Bonus202;
        case ParameterKind::Kind203:
            return &Bonus203;
        case ParameterKind::Kind204:
            return &Bonus204;
        // Kinds without a saved bonus end here, so a caller has to test for null before it reads
        // or writes through the result.
        default:
            return nullptr;
    }
}

}  // namespace game

#pragma once

// Every master table: its id, its record class and the name of its text asset in the master group, in
// registration order (ids ascending, 0 to 12 and 14 to 92). Expand KESTREL_MASTER_TABLES(X) with
// X(TableIdName, RecordClass, assetName) to walk the whole catalogue.

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/AssetNameRecord.h"
#include "game/data/master/AssetPathRecord.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EncounterGroupRecord.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/EnemyListGroupRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/GameConstantRecord.h"
#include "game/data/master/GrowthRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/ItemTextRecord.h"
#include "game/data/master/LearnRecord.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/ObjectAssetGroupRecord.h"
#include "game/data/master/ShopLineupRecord.h"
#include "game/data/master/SlotFlagsRecord.h"
#include "game/data/master/SoundRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/data/master/TextEntryRecord.h"
#include "game/data/master/TypeFlagsRecord.h"

// clang-format off
#define KESTREL_MASTER_TABLES(X) \
    X(Location, LocationRecord, "location") \
    X(Map, MapRecord, "map") \
    X(Table2, Table2Record, "table02") \
    X(Table3, Table3Record, "table03") \
    X(AssetName, AssetNameRecord, "asset_name") \
    X(ObjectAssetGroup, ObjectAssetGroupRecord, "object_asset_group") \
    X(Table6, Table6Record, "table06") \
    X(Content, ContentRecord, "content") \
    X(Item, ItemRecord, "item") \
    X(Equipment, EquipmentRecord, "equipment") \
    X(Table10, Table10Record, "table10") \
    X(Table11, Table11Record, "table11") \
    X(Table12, Table12Record, "table12") \
    X(Asset, AssetRecord, "asset") \
    X(Command, CommandRecord, "command") \
    X(AssetPath, AssetPathRecord, "asset_path") \
    X(Character, CharacterRecord, "character") \
    X(Table18, Table18Record, "table18") \
    X(Table19, Table19Record, "table19") \
    X(Condition, ConditionRecord, "condition") \
    X(Table21, Table21Record, "table21") \
    X(Table22, Table22Record, "table22") \
    X(Table23, Table23Record, "table23") \
    X(TypeFlags, TypeFlagsRecord, "type_flags") \
    X(Ability, AbilityRecord, "ability") \
    X(Enemy, EnemyRecord, "enemy") \
    X(BattleGraphic, BattleGraphicRecord, "battle_graphic") \
    X(Formation, FormationRecord, "formation") \
    X(EncounterGroup, EncounterGroupRecord, "encounter_group") \
    X(Table30, Table30Record, "table30") \
    X(Table31, Table31Record, "table31") \
    X(Table32, Table32Record, "table32") \
    X(Table33, Table33Record, "table33") \
    X(Table34, Table34Record, "table34") \
    X(EffectKind, EffectKindRecord, "effect_kind") \
    X(EffectSet, EffectSetRecord, "effect_set") \
    X(SlotFlags, SlotFlagsRecord, "slot_flags") \
    X(Table38, Table38Record, "table38") \
    X(Table39, Table39Record, "table39") \
    X(Table40, Table40Record, "table40") \
    X(Sound, SoundRecord, "sound") \
    X(Table42, Table42Record, "table42") \
    X(Table43, Table43Record, "table43") \
    X(Table44, Table44Record, "table44") \
    X(Table45, Table45Record, "table45") \
    X(Table46, Table46Record, "table46") \
    X(GameConstant, GameConstantRecord, "game_constant") \
    X(Table48, PathGroupRecord, "table48") \
    X(Table49, Table49Record, "table49") \
    X(Table50, Table50Record, "table50") \
    X(Table51, Table51Record, "table51") \
    X(Table52, Table52Record, "table52") \
    X(Table53, Table53Record, "table53") \
    X(Table54, Table54Record, "table54") \
    X(Table55, Table55Record, "table55") \
    X(Table56, Table56Record, "table56") \
    X(Table57, Table57Record, "table57") \
    X(Table58, Table58Record, "table58") \
    X(Table59, Table59Record, "table59") \
    X(Table60, Table60Record, "table60") \
    X(TextEntry, TextEntryRecord, "text_entry") \
    X(Table62, Table62Record, "table62") \
    X(Table63, Table63Record, "table63") \
    X(Table64, Table64Record, "table64") \
    X(Table65, Table65Record, "table65") \
    X(Table66, Table66Record, "table66") \
    X(Table67, Table67Record, "table67") \
    X(Table68, Table68Record, "table68") \
    X(Table69, Table69Record, "table69") \
    X(Table70, PathMemberRecord, "table70") \
    X(Table71, Table71Record, "table71") \
    X(Table72, Table72Record, "table72") \
    X(Table73, Table73Record, "table73") \
    X(Table74, Table74Record, "table74") \
    X(Table75, Table75Record, "table75") \
    X(Table76, Table76Record, "table76") \
    X(EnemyListEntry, EnemyListEntryRecord, "enemy_list_entry") \
    X(EnemyListGroup, EnemyListGroupRecord, "enemy_list_group") \
    X(Table79, Table79Record, "table79") \
    X(Table80, Table80Record, "table80") \
    X(Table81, Table81Record, "table81") \
    X(Table82, Table82Record, "table82") \
    X(Table83, Table83Record, "table83") \
    X(Table84, Table84Record, "table84") \
    X(Table85, Table85Record, "table85") \
    X(Table86, Table86Record, "table86") \
    X(Table87, Table87Record, "table87") \
    X(Table88, Table88Record, "table88") \
    X(Table89, Table89Record, "table89") \
    X(Table90, Table90Record, "table90") \
    X(ItemText, ItemTextRecord, "item_text") \
    X(ShopLineup, ShopLineupRecord, "shop_lineup") \
    X(Growth, GrowthRecord, "growth") \
    X(Learn, LearnRecord, "learn") \
    X(SummonGroup, SummonGroupRecord, "summon_group") \
    X(MusicTrack, MusicTrackRecord, "music_track") \
    X(FollowUp, FollowUpRecord, "follow_up") \
    X(WalkLeader, WalkLeaderRecord, "walk_leader") \
    X(WalkPairing, WalkPairingRecord, "walk_pairing") \
    X(Guide, GuideRecord, "guide") \
    X(GuidePage, GuidePageRecord, "guide_page") \
    X(TargetInfoRule, TargetInfoRuleRecord, "target_info_rule") \
    X(AttributeText, AttributeTextRecord, "attribute_text") \
    X(NameSuggestion, NameSuggestionRecord, "name_suggestion") \
    X(AnimationRow, AnimationRowRecord, "animation_row")
// clang-format on

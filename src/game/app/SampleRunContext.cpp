/*
 * Fills a run context's gaps with the sample's defaults, and loads the battle's and the
 * animations' debug files on each call.
 */
#include "game/app/SampleRunContext.h"

#include <utility>

#include "game/system/debug/ConditionOverlayFile.h"
#include "game/system/debug/ReactionSettingsFile.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/debug/UnitAnimationFile.h"

namespace game {

void SampleRunContext::Fill(RunContext& context) {
    if (context.handlerTypeName.empty())
        context.handlerTypeName = kHandlerTypeName;
    ConditionOverlayFile::LoadInto(context.battle);
    ReactionSettingsFile::LoadInto(context.battle);
    UnitAnimationFile::LoadInto(UnitAnimationFile::Current());
    // This return skips just the asset set, so whatever must run for every context belongs above
    // it.
    if (!context.assetSets.empty())
        return;
    AssetSetEntry entry;
    entry.key = kAssetSetKey;
    entry.groupNames = {kLookName};
    entry.common.commonNames = {kCommonName};
    context.assetSets.push_back(std::move(entry));
}

}  // namespace game

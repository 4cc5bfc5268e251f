/*
 * Keeps a cursor over the site's node list and turns input into callbacks, leaving every change of
 * mode to its owner. SetData picks the list, Open places the cursor and lets input through, and
 * Update acts on at most one input per call until Close or Release stops it.
 */
#include "game/field/chartset/DestinationScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/state/chart/ChartModel.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

void DestinationScreen::Setup(ChartAssetCache* cache, Callbacks callbacks) {
    cache_ = cache;
    callbacks_ = std::move(callbacks);
}

void DestinationScreen::SetData(ChartSitePoint* site) {
    site_ = site;
    cursor_ = 0;
}

// The static empty list gives the returned reference something lasting to point at when there is
// no site.
const std::vector<ChartNode*>& DestinationScreen::List() const {
    static const std::vector<ChartNode*> kNone;
    return site_ != nullptr ? site_->nodes : kNone;
}

// Checks the cursor against the current list, so an empty or shortened list gives null.
ChartNode* DestinationScreen::Selected() const {
    const std::vector<ChartNode*>& list = List();
    return cursor_ >= 0 && static_cast<std::size_t>(cursor_) < list.size()
               ? list[static_cast<std::size_t>(cursor_)]
               : nullptr;
}

void DestinationScreen::Open(ChartNode* focus, bool fresh) {
    const std::vector<ChartNode*>& list = List();
    if (fresh)
        cursor_ = 0;
    const auto found = std::find(list.begin(), list.end(), focus);
    if (focus != nullptr && found != list.end())
        cursor_ = static_cast<int>(found - list.begin());
    open_ = true;
    ++opens_;
}

void DestinationScreen::Update() {
    if (!open_ || !InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    const int count = static_cast<int>(List().size());
    // Cancel is tested first and needs no entries, so an empty list can still be left.
    if (input.IsInput(InputAction::Cancel)) {
        if (callbacks_.back)
            callbacks_.back();
    } else if (count > 0 && input.IsInput(InputAction::Down)) {
        // With three entries, down from 2 goes to 0, and up from 0 goes to 2.
        cursor_ = cursor_ + 1 >= count ? 0 : cursor_ + 1;
    } else if (count > 0 && input.IsInput(InputAction::Up)) {
        cursor_ = cursor_ <= 0 ? count - 1 : cursor_ - 1;
    } else if (count > 0 && input.IsInput(InputAction::Decide)) {
        if (callbacks_.choose)
            callbacks_.choose(Selected());
    } else if (count > 0 && input.IsInput(InputAction::Option1)) {
        if (callbacks_.alternative)
            callbacks_.alternative(Selected());
    }
}

void DestinationScreen::Release() {
    callbacks_ = {};
    site_ = nullptr;
    cache_ = nullptr;
    screenObject_ = nullptr;
    open_ = false;
}

}  // namespace game

#pragma once

#include <memory>

#include "game/field/map/MapLoadRequest.h"

namespace game {

class EncounterAreaSource;
class FieldMapContext;
class FieldMapQueries;
class InteractionGuard;

// The field's dispatcher of interactions, as far as the field scene controller reaches it so far: the
// pending map change request, the map change flag and the second flag. Events, triggers, battles and the
// move sequencer come with the field event host.
class FieldEventHost {
public:
    // The pending map change request, or null (the field scene controller takes it to load the next map).
    const std::shared_ptr<MapLoadRequest>& GetMapChangeRequest() const { return mapChangeRequest_; }
    // Makes the request the pending map change and sets the map change flag.
    void RequestMapChangeDefault(std::shared_ptr<MapLoadRequest> request);
    void ClearMapChangeRequest() { mapChangeRequest_ = nullptr; }
    bool GetMapChangeFlag() const { return mapChangeFlag_; }
    void ClearMapChangeFlag() { mapChangeFlag_ = false; }
    bool GetSecondFlag() const { return secondFlag_; }
    void SetSecondFlag(bool value) { secondFlag_ = value; }
    void ClearSecondFlag() { secondFlag_ = false; }
    // Input is off while the host is busy.
    bool IsBusy() const { return busy_; }
    void SetBusy(bool value) { busy_ = value; }
    // Set by the walking field while the view is not tilted (the field scene controller's UpdateHostFlag).
    bool GetHostFlag() const { return hostFlag_; }
    void SetHostFlag(bool value) { hostFlag_ = value; }
    // The four collaborators the field map controller gives it (all four are the controller); each is held
    // until Dispose and may be null.
    void SetMapQueries(FieldMapQueries* queries) { mapQueries_ = queries; }
    void SetMapContext(FieldMapContext* context) { mapContext_ = context; }
    void SetEncounterAreaSource(EncounterAreaSource* source) { encounterAreaSource_ = source; }
    void SetInteractionGuard(InteractionGuard* guard) { interactionGuard_ = guard; }
    FieldMapQueries* GetMapQueries() const { return mapQueries_; }
    FieldMapContext* GetMapContext() const { return mapContext_; }
    EncounterAreaSource* GetEncounterAreaSource() const { return encounterAreaSource_; }
    InteractionGuard* GetInteractionGuard() const { return interactionGuard_; }
    // Drops what it holds.
    void Dispose();

private:
    std::shared_ptr<MapLoadRequest> mapChangeRequest_;
    bool mapChangeFlag_ = false;
    bool secondFlag_ = false;
    bool busy_ = false;
    bool hostFlag_ = false;
    FieldMapQueries* mapQueries_ = nullptr;
    FieldMapContext* mapContext_ = nullptr;
    EncounterAreaSource* encounterAreaSource_ = nullptr;
    InteractionGuard* interactionGuard_ = nullptr;
};

}  // namespace game

#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/HandlerList.h"
#include "game/menu/controllers/MenuController.h"

namespace eng {
class GameObject;
class MonoBehaviour;
class Transform;
}  // namespace eng

namespace game {

class MenuPanelOwner;
class OwnedCharacter;

// The base of the panels that show one row per party member, in formation order, beside a detail panel:
// the rows filled from the formation and the active characters, the field leader's row selected, the panel
// shown by moving it in and hidden by moving it far off screen (it stays active), the detail panel made
// once from its prefab, and three states (0 to 2) whose hooks the panels fill. Main thread only.
class PartyRowsController : public MenuController {
public:
    using Event = HandlerList<const std::any&>;
    using RowList = std::vector<eng::Ref<eng::MonoBehaviour>>;

    static constexpr float kHiddenOffset = 10000.0f;

    // A copy of the rows kept, the states built and state 0 entered.
    void Initialize(MenuPanelOwner* panel, const RowList& rows);
    void ResetState();
    void EnterFirstState();

    // Every row hidden, then one fill per formation place (past the end of the rows with no row); the
    // leader's row (the first member's when the stored place is negative) selected. With as many rows as
    // places the last row is told it is not the final one.
    void RefreshRows();
    // Shown: the rows filled again, the panel's third part hidden, the panel at the origin; hidden: the
    // panel at (10000, 10000, 0).
    void SetShown(bool shown);
    // The detail panel made under the parent from the prefab the name map names, set up and hidden with
    // the prefab factory's cover; nothing is kept when the prefab holds no detail panel.
    void LoadDetailPrefab(eng::Transform* parent);
    // The detail panel and the prefab factory's cover shown or hidden together.
    void SetDetailShown(bool shown);
    bool IsDetailActive() const;

    int AddFirstEvent(Event::Handler handler) { return firstEvent_.Add(std::move(handler)); }
    void RemoveFirstEvent(int token) { firstEvent_.Remove(token); }
    int AddSecondEvent(Event::Handler handler) { return secondEvent_.Add(std::move(handler)); }
    void RemoveSecondEvent(int token) { secondEvent_.Remove(token); }
    // Raises the second event without an argument; the answer is always false.
    bool RaiseSecondEvent();

    MenuPanelOwner* panel() const { return panel_; }
    const RowList& rows() const { return rows_; }
    eng::MonoBehaviour* detailPanel() const { return detailPanel_.get(); }

    std::string TypeName() const override { return "PartyRowsController"; }

protected:
    // One formation place: its row (null past the rows), its character (null for an empty place or a
    // character not active), the place and the entry's placement value.
    virtual void FillRow(eng::MonoBehaviour* row, const std::shared_ptr<OwnedCharacter>& character,
                         std::int32_t position, std::int32_t value) = 0;
    // The row operations the fill uses; rows that are not member rows ignore them.
    virtual void SelectRow(eng::MonoBehaviour& row, bool selected);
    virtual void MarkFinalRow(eng::MonoBehaviour& row, bool final);

    // The detail prefab's asset group and key, and the panel component taken from the made copy (null:
    // the copy holds none) with its set-up.
    virtual std::string DetailPrefabGroup() const = 0;
    virtual std::string DetailPrefabKey() const = 0;
    virtual eng::MonoBehaviour* TakeDetailPanel(eng::GameObject* instance) = 0;
    virtual void SetupDetailPanel(eng::MonoBehaviour& /*detail*/) {}

    virtual void OnEnterState0() {}
    virtual void OnEnterState1() {}
    virtual void OnUpdateState1() {}
    virtual void OnEnterState2() {}
    virtual void OnUpdateState2() {}

    Event& firstEvent() { return firstEvent_; }

private:
    void SetupStates();

    Event firstEvent_;
    Event secondEvent_;
    MenuPanelOwner* panel_ = nullptr;
    eng::Ref<eng::MonoBehaviour> detailPanel_;
    RowList rows_;
};

}  // namespace game

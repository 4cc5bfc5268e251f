#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class OwnedCharacter;
class RecordHolder;

// The screen that uses a chosen record: its entries, the id chosen last and the state it asks its owner for
// (2 back at the list, 3 after a count, 4 the area popup, 6 the use on one, 7 a second-list entry taken, 9
// the use on all). Choosing an entry the usability rule refuses plays the refuse sound and asks nothing; the
// popups' back handlers hide their popup and ask for the list again. The apply and count handlers run the
// selected entry's rules and move on only when a rule accepts. Main thread only.
class RecordUseScreen : public eng::MonoBehaviour {
public:
    struct Entry {
        std::int32_t recordId = 0;
        std::int32_t recordKind = 0;
    };

    static constexpr std::int32_t kAcceptSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    static constexpr std::int32_t kAppliedSound = 7;
    static constexpr std::int32_t kBackSound = 902;
    // Entries of this record kind go to the area popup or to the use on all, by the variant rule.
    static constexpr std::int32_t kAreaKind = 4;

    // Prefab settings.
    eng::Ref<eng::GameObject> firstPopup;
    eng::Ref<eng::GameObject> secondPopup;
    // Whether an entry may be used now (the party rules').
    std::function<bool(const Entry&)> usable;
    // Whether a second-list entry may be taken (GameRules::IsRecordEnabled when none is set).
    std::function<bool(const Entry&)> enabled;
    // The selected entry's rules (the game rules'): the first apply rule with a value, the area apply rule
    // with the two area values, the count rule with a count. A missing rule refuses.
    std::function<bool(const Entry&, std::int32_t)> firstApply;
    std::function<bool(const Entry&, std::int32_t, std::int32_t)> areaApply;
    std::function<bool(const Entry&, std::int32_t)> countRule;
    // The detail sub-panel: shows the record of an id (0: none).
    std::function<void(std::int32_t)> showDetail;
    // The options store's variant rule.
    std::function<bool()> variantRule;

    std::vector<Entry> entries;
    std::vector<Entry> secondEntries;
    // The second panel's flag, cleared when one of its entries is taken.
    bool secondPanelFlag = false;
    std::int32_t areaValueA = 0;
    std::int32_t areaValueB = 0;
    std::int32_t requestedState = 2;
    std::int32_t selectedId = 0;

    void OnEntryChosen(std::int32_t id);
    // An entry of the second list: taken (sound 2, state 7) when enabled, else the refuse sound.
    void OnSecondEntryChosen(std::int32_t id);
    // The selected entry's first apply rule with the value; the second apply (the area rule with the area
    // values under the variant rule, else the first rule with 1); the count rule with the count.
    void OnFirstApply(std::int32_t value);
    void OnSecondApply();
    void OnCount(std::int32_t count);
    // The first popup's back (and the count popup's: state 3), the second popup's back.
    void OnFirstPopupBack();
    void OnCountPopupBack();
    void OnSecondPopupBack();
    // The detail sub-panel shown for an id, or for the entry's record id (0 without an entry).
    void ForwardToDetail(std::int32_t id) const;
    void ForwardEntryToDetail(const Entry* entry) const;

    // The selectors and predicates the screen hands its list queries.
    // The captured id is the entry's record id, and its negation.
    static std::function<bool(const Entry&)> HasRecordId(std::int32_t id);
    static std::function<bool(const Entry&)> LacksRecordId(std::int32_t id);
    // The captured entry's record id is the character's master id / the offer's record id; false without an
    // entry.
    static std::function<bool(const OwnedCharacter&)> EntryIsCharacter(const Entry* entry);
    static std::function<bool(const RecordHolder&)> EntryIsOffer(const Entry* entry);
    // Plays the accept sound.
    static void PlayAcceptSound();

    std::string TypeName() const override { return "RecordUseScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    bool VariantRule() const { return variantRule && variantRule(); }
    void HideFirstPopupAndGoBack(std::int32_t state);
    // The selected entry in either list; none logs a line.
    const Entry* SelectedEntry() const;
};

}  // namespace game

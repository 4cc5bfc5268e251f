/*
 * Supplies rule providers whose answers a test can set, together with helpers that put them into
 * the global hub. The providers keep their answers in public fields, as plain values or as
 * function objects, and their overrides read those fields on each call. A test keeps the pointer
 * it gets from the install helper and may change a field afterwards, and the next query then gives
 * the new answer. A function left unset falls back to a fixed default.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/data/hooks/EquipChangeRuleProvider.h"
#include "game/data/hooks/EquipPaneRuleProvider.h"
#include "game/data/hooks/EquipmentVariantRuleProvider.h"
#include "game/data/hooks/MemberCardRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"

namespace equipment_rules_test {

// The variant's equipment rules as settable values (the default variant's answers until a test sets one).
class EquipmentVariant : public game::EquipmentVariantRuleProvider {
public:
    // The position in this list is the row on the member page and the value is the slot id. A 0
    // hides its row without moving the later ones up, as with {1, 0, 3}.
    std::vector<std::int32_t> slotIds{1, 2, 3, 4, 5, 6};
    bool memberOrder = false;
    bool firstAutoEquip = false;
    bool modeZero = false;
    bool classNote = false;
    bool throughFrame = false;
    // The one switch here that starts on, so a test has to clear it to see equipment detail
    // refused.
    bool equipmentDetail = true;
    bool parameterPage = false;
    bool namesFromRecords = false;

    std::int32_t VariantId() const override { return 0; }
    // Answers a copy, so a caller cannot change the fixture's list, and a later change to the
    // field shows at the next call.
    std::vector<std::int32_t> GetEquipmentSlotIds() const override { return slotIds; }
    bool UsesEquipmentMemberOrder() const override { return memberOrder; }
    bool UsesFirstAutoEquip() const override { return firstAutoEquip; }
    bool ComparesInModeZero() const override { return modeZero; }
    bool ShowsEquipmentClassNote() const override { return classNote; }
    bool ReturnsThroughFrame() const override { return throughFrame; }
    bool AllowsEquipmentDetail() const override { return equipmentDetail; }
    bool HasEquipmentParameterPage() const override { return parameterPage; }
    bool NamesCardsFromRecords() const override { return namesFromRecords; }
};

// Installs a fresh EquipmentVariant into the hub and answers it.
inline std::shared_ptr<EquipmentVariant> InstallVariant() {
    // The hub and the caller get the same object, which is what lets a test flip a switch after
    // installing.
    auto rules = std::make_shared<EquipmentVariant>();
    game::ServiceHub::Instance().InstallProvider(rules);
    return rules;
}

// The equipment change rules as function objects (unset: the provider base's answer).
class ChangeRules final : public game::EquipChangeRuleProvider {
public:
    std::function<bool(std::int32_t)> locked;
    std::function<bool(std::int32_t)> notice;

    std::int32_t VariantId() const override { return 0; }
    // An empty std::function throws when called, so it is tested first. Unset means that nothing
    // is locked and no notice is shown.
    bool ChangesLocked(std::int32_t key) const override { return locked ? locked(key) : false; }
    bool ShowsNotice(std::int32_t id) const override { return notice ? notice(id) : false; }
};

// The member-card rule as values.
class CardRules final : public game::MemberCardRuleProvider {
public:
    std::int32_t perPage = 4;
    std::function<bool(std::int32_t)> shows;
    std::function<bool(std::int32_t)> joins;
    std::int32_t entriesPerPage = 12;
    std::function<bool(std::int32_t)> listed;

    std::int32_t VariantId() const override { return 0; }
    std::int32_t CardsPerPage() const override { return perPage; }
    std::int32_t EntriesPerPage() const override { return entriesPerPage; }
    // The three member hooks answer true when unset, the opposite of the change rules, so a test
    // sets them to leave members out rather than to let them in.
    bool ListsMember(std::int32_t id) const override { return listed ? listed(id) : true; }
    bool ShowsCharacter(std::int32_t id) const override { return shows ? shows(id) : true; }
    bool JoinsCharacter(std::int32_t key) const override { return joins ? joins(key) : true; }
};

// The parameter pane's rules as function objects.
class PaneRules final : public game::EquipPaneRuleProvider {
public:
    std::function<std::int32_t(std::int32_t)> linkedRecord;
    std::function<std::int32_t(std::int32_t, std::int32_t)> linkedValue;
    std::function<bool(std::int32_t)> flagA;
    std::function<std::int32_t(std::int32_t)> flagC;

    std::int32_t VariantId() const override { return 0; }
    // Unset answers 0, which the pane takes as no linked record and answers by hiding its provider
    // row.
    std::int32_t LinkedRecord(std::int32_t id) const override { return linkedRecord ? linkedRecord(id) : 0; }
    std::int32_t LinkedValue(std::int32_t id, std::int32_t v) const override {
        return linkedValue ? linkedValue(id, v) : 0;
    }
    bool FlagA(std::int32_t id) const override { return flagA ? flagA(id) : false; }
    std::int32_t FlagC(std::int32_t id) const override { return flagC ? flagC(id) : 0; }
    std::function<std::int32_t(std::int32_t)> special;
    std::int32_t SpecialParameter(std::int32_t code) const override { return special ? special(code) : 0; }
};

// Installs the provider into the hub (its side hooks take it) and answers it.
template <class P>
std::shared_ptr<P> Install() {
    // P cannot be deduced, so the caller names it, and it must be default constructible. The
    // answer keeps the concrete type, which gives the test access to the function fields.
    auto provider = std::make_shared<P>();
    game::ServiceHub::Instance().InstallProvider(provider);
    return provider;
}

}  // namespace equipment_rules_test

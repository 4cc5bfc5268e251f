/*
 * Gives the popup tests two concrete views that stand in for the player: one for pick lists, one
 * for result popups. Open stores the handlers and enters state 1, where the view stays until a
 * test picks, cancels or answers. Those calls run the handler first and then request a finished
 * state, which a later Tick enters. What happens is kept in plain vectors, so a test can compare
 * opens, titles and the order of state hooks.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/managers/PickListViewBase.h"
#include "game/ui/managers/ResultPopupViewBase.h"

namespace popup_test {

// A pick-list view that records what it is asked: its opens, titles and state entries. Its state 1 (the
// pick) stays until the test picks or cancels.
class RecordingPickList : public game::PickListViewBase {
public:
    struct Opened {
        std::vector<game::PickListEntry> entries;
        std::int32_t start = 0;
        bool entryKind = false;
        bool description = false;
        bool providerKind = false;
    };

    void Open(std::vector<game::PickListEntry> items, std::int32_t startIndex, bool entryKind,
              bool description, bool providerKind, SelectHandler select, CancelHandler cancel) override {
        // The entries are copied into the record, because BindList below still needs them.
        opens.push_back({items, startIndex, entryKind, description, providerKind});
        isEntryKind = entryKind;
        showDescription = description;
        isProviderKind = providerKind;
        onSelect = std::move(select);
        onCancel = std::move(cancel);
        BindList(nullptr, items);
        // Comes last, so that handlers, flags and entries are in place when the state is entered.
        SetState(1);
    }
    void Close() override { ++closes; }
    void SetTitle(const std::string& key) override { titles.push_back(key); }

    // The player's pick: the handler, then the finished state.
    void Pick(std::int32_t index) {
        // The handler goes first: a request of state 4 already counts as closed, and the result
        // must be written by the time a caller sees that.
        onSelect(index);
        SetRequestedState(4);
    }
    // Ends in state 3, whose request does not yet count as closed: after this call a Tick is
    // needed before IsClosed turns true.
    void Cancel() {
        onCancel();
        SetRequestedState(3);
    }

    std::vector<Opened> opens;
    std::vector<std::string> titles;
    std::vector<std::string> log;
    int closes = 0;
    SelectHandler onSelect;
    CancelHandler onCancel;

    std::string TypeName() const override { return "RecordingPickList"; }

protected:
    void BindRows(const game::PickListEntry& /*entry*/, eng::GameObject* /*row*/) override {}
    void OnState0Enter() override { log.push_back("enter 0"); }
    void OnState1Enter() override { log.push_back("enter 1"); }
    void OnState2Enter() override { log.push_back("enter 2"); }
    void OnState2Update() override { log.push_back("update 2"); }
    void OnState3Enter() override { log.push_back("enter 3"); }
    void OnState4Enter() override { log.push_back("enter 4"); }
    void OnState4Update() override { log.push_back("update 4"); }
};

// A result popup that records its opens and answers when told.
class RecordingResultPopup : public game::ResultPopupViewBase {
public:
    void Open(ResultHandler handler, std::int32_t mode, std::int32_t value) override {
        onResult = std::move(handler);
        opens.emplace_back(mode, value);
        SetState(1);
    }
    void Close() override { ++closes; }
    // Needs an earlier Open, which sets the handler. State 10 is the last one, so the popup counts
    // as closed as soon as it is requested.
    void Answer(std::int32_t kind, std::int32_t value) {
        onResult(kind, value);
        SetRequestedState(10);
    }

    ResultHandler onResult;
    std::vector<std::pair<std::int32_t, std::int32_t>> opens;
    std::vector<std::string> log;
    int closes = 0;

    std::string TypeName() const override { return "RecordingResultPopup"; }

protected:
    void BindRowsA(const game::ItemRowRecord& /*item*/, eng::GameObject* /*row*/) override {}
    void BindRowsB(const game::PickListEntry& /*item*/, eng::GameObject* /*row*/) override {}
    // Just states 0, 1, 8 and 10 write to the log. The other hooks are empty, so a missing line
    // does not prove that such a state was not entered.
    void OnState0Enter() override { log.push_back("enter 0"); }
    void OnState1Enter() override { log.push_back("enter 1"); }
    void OnState2Enter() override {}
    void OnState2Update() override {}
    void OnState3Enter() override {}
    void OnState4Enter() override {}
    void OnState4Update() override {}
    void OnState5Enter() override {}
    void OnState6Enter() override {}
    void OnState6Update() override {}
    void OnState7Enter() override {}
    void OnState8Enter() override { log.push_back("enter 8"); }
    void OnState8Update() override { log.push_back("update 8"); }
    void OnState8Exit() override { log.push_back("exit 8"); }
    void OnState9Enter() override {}
    void OnState10Enter() override { log.push_back("enter 10"); }
    void OnState10Update() override {}
};

}  // namespace popup_test

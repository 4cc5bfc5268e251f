/*
 * Loads fonts and message tables in a coroutine on start, then passes input on to the checker:
 * filter edits go to SetFilter, and Update polls the keys to step through the messages. Open and
 * Close switch the open flag and the page's object together, and the callback given to Open is
 * kept until Close runs it.
 */
#include "game/ui/debug/MessageCheckPage.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/InputField.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/fonts/FontReloadRoutine.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/debug/MessageKeyChecker.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

void MessageCheckPage::Start() {
    if (filterField)
        filterField->onValueChanged.AddListener([this](const std::string& text) { OnFilterChanged(text); });
    StartCoroutine(StartRoutine());
}

eng::Routine MessageCheckPage::StartRoutine() {
    MessageTable::Instance()->Reset();
    co_yield FontManager::Instance()->LoadRoutine(false);
    co_yield MessageTable::Instance()->LoadRoutine();
    // Set only after both loads have finished, so IsLoaded stays false while either is running.
    loaded_ = true;
}

eng::Routine MessageCheckPage::WaitForFonts(std::function<void()> callback) {
    return FontReloadRoutine(std::move(callback));
}

void MessageCheckPage::Open(std::function<void()> onClose) {
    closeCallback_ = std::move(onClose);
    if (checker)
        checker->Open(rowPrefab.get());
    filterText_.clear();
    open_ = true;
    gameObject()->SetActive(true);
}

void MessageCheckPage::Close() {
    open_ = false;
    gameObject()->SetActive(false);
    // Runs last, so the callback already finds IsOpen false and the page's object inactive.
    if (closeCallback_)
        closeCallback_();
}

void MessageCheckPage::OnFilterChanged(const std::string& text) {
    filterText_ = text;
    if (checker)
        checker->SetFilter(text);
}

void MessageCheckPage::Update() {
    // A message window that exists but is disabled blocks every key here, the closing shortcut
    // included.
    if (MessageWindow::HasInstance() && !MessageWindow::Instance()->isActiveAndEnabled())
        return;
    MessageWindowPresenter& window = MessageWindowPresenter::Instance();
    if (checker && window.IsInState8()) {
        // The chain lets one key act per frame: Backspace pressed together with Down only closes
        // the window.
        if (eng::Input::GetKeyDown(eng::KeyCode::Backspace))
            window.Close();
        else if (eng::Input::GetKeyDown(eng::KeyCode::Return)) {
            if (!window.IsOpen())
                checker->Next();
        } else if (eng::Input::GetKeyDown(eng::KeyCode::UpArrow))
            checker->Previous();
        else if (eng::Input::GetKeyDown(eng::KeyCode::DownArrow))
            checker->Next();
    }
    // Outside the state test above, so the page can be closed whatever state the window is in.
    if (eng::Input::GetKey(eng::KeyCode::LeftShift) && eng::Input::GetKeyDown(eng::KeyCode::Q))
        Close();
}

}  // namespace game

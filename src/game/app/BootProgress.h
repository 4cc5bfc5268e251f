#pragma once

#include <string>
#include <vector>

namespace game {

// How far start-up got. Every "Start-up: ..." stage line goes through it, it lists what start-up is waiting
// for now, and a stage that cannot finish stops start-up with one error line naming the stage and the file.
// The host reads it to tell a finished start-up from a failed or an unfinished one. One per engine; main
// thread only.
class BootProgress {
public:
    static BootProgress& Instance();

    // Writes "Start-up: <stage>" as a game line (level General) and keeps the stage as the last one reached.
    void Reached(const std::string& stage);
    // Reached, for the stage that completes start-up.
    void Finished(const std::string& stage);
    // Writes one engine error "Start-up failed at <stage>: <reason>" and keeps it; start-up does not finish
    // once one is reported. Only the first failure is written: what fails after it follows from it.
    void Fail(const std::string& stage, const std::string& reason);
    // Fail, for a stage whose owner has written the error already (the master data, the message tables):
    // it is kept without a second line.
    void FailReported(const std::string& stage, const std::string& reason);

    // Start-up waits for `what` ("the master data to load") until EndWait with the same text. Waits are
    // told in the order they began; a wait already begun is not added twice.
    void BeginWait(const std::string& what);
    void EndWait(const std::string& what);

    bool IsFinished() const { return finished_ && failure_.empty(); }
    bool HasFailed() const { return !failure_.empty(); }
    // Empty before the first stage.
    const std::string& LastStage() const { return lastStage_; }
    // The first failure line and its stage; empty when none.
    const std::string& Failure() const { return failure_; }
    const std::string& FailedStage() const { return failedStage_; }
    const std::vector<std::string>& Waits() const { return waits_; }

    // Why a file start-up needs is not there, in the words of the data folder: "'opening/title_opening.json'
    // is missing from the data folder 'data/sample'" (or "... is in the data folder but could not be read").
    // `extension` is added to an address that has none, as the data format names the file.
    static std::string MissingFile(const std::string& address, const std::string& extension);
    // True when the data folder has the file at the address.
    static bool HasFile(const std::string& address);

private:
    std::string lastStage_;
    std::string failure_;
    std::string failedStage_;
    std::vector<std::string> waits_;
    bool finished_ = false;
};

}  // namespace game

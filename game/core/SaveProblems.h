// game/core/SaveProblems.h
// What a save file's owner knows has gone wrong with its file, told to the player as it happens:
// a file that could not be read (and so is never saved over), a save that failed. The words of
// those notices, with the system's reason cut short enough for one banner.
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/AtomicFile.h"
#include "game/core/SaveFileLoading.h"

namespace game {

/// The system's part of a reader's or writer's reason ("cannot write \"...\" (writing): No space
/// left on device" gives "No space left on device"); the whole reason when it has no such part.
[[nodiscard]] std::string shortReason(std::string_view reason);

/// `subject` could not be read and is left alone: "Your progress could not be read (Permission
/// denied). The game will not save until this is fixed."
[[nodiscard]] std::string unreadNotice(std::string_view subject, std::string_view reason);

/// A save failed: "Your progress could not be saved (No space left on device)."
[[nodiscard]] std::string unsavedNotice(std::string_view subject, std::string_view reason);

class SaveProblems {
public:
    /// `subject` names the data in the notices ("Your progress").
    explicit SaveProblems(const char* subject) : m_subject(subject) {}

    /// After a load: how it went, why the file was not read, and why the save made while
    /// loading (of the defaults) stored nothing. A file left alone or not kept aside is a read
    /// problem; the player is told of it, or else of a failed save.
    void loaded(SaveFileOutcome outcome, std::string problem, std::string saveProblem);
    /// After a save; `refused` when the file's owner holds saves back from a file it could not
    /// read, which the player was told of when it was read.
    void saved(const engine::FileResult& result, bool refused);

    const std::string& readProblem() const { return m_readProblem; }
    const std::string& saveProblem() const { return m_saveProblem; }

private:
    const char* m_subject;
    std::string m_readProblem;
    std::string m_saveProblem;
};

}  // namespace game

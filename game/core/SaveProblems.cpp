// game/core/SaveProblems.cpp
#include "game/core/SaveProblems.h"

#include "game/core/Notices.h"

namespace game {

// Remembers the latest read and save problems of one save file and turns them into player notices.
// The outcome of a load sets both problems, and each later save replaces only the save problem.
// The notice builders shorten the reason for the banner, while the stored text stays whole.
std::string shortReason(std::string_view reason) {
    const std::size_t cut = reason.rfind(": ");
    return std::string(cut == std::string_view::npos ? reason : reason.substr(cut + 2));
}

std::string unreadNotice(std::string_view subject, std::string_view reason) {
    return std::string(subject) + " could not be read (" + shortReason(reason) +
           "). The game will not save until this is fixed.";
}

std::string unsavedNotice(std::string_view subject, std::string_view reason) {
    return std::string(subject) + " could not be saved (" + shortReason(reason) + ").";
}

void SaveProblems::loaded(SaveFileOutcome outcome, std::string problem, std::string saveProblem) {
    const bool unread =
        outcome == SaveFileOutcome::LeftUnread || outcome == SaveFileOutcome::UnreadableKept;
    // A load that did read the file clears any earlier read problem.
    m_readProblem = unread ? std::move(problem) : std::string();
    m_saveProblem = std::move(saveProblem);
    // One notice at most per load: when both problems exist, the read problem is shown and the
    // save problem is only stored.
    if (unread) {
        Notices::show(unreadNotice(m_subject, m_readProblem));
    } else if (!m_saveProblem.empty()) {
        Notices::show(unsavedNotice(m_subject, m_saveProblem));
    }
}

void SaveProblems::saved(const engine::FileResult& result, bool refused) {
    // Stored even for a refused save, which raises no notice; a success empties it.
    m_saveProblem = result ? std::string() : result.reason;
    if (!result && !refused) {
        Notices::show(unsavedNotice(m_subject, m_saveProblem));
    }
}

}  // namespace game

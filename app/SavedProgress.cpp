// app/SavedProgress.cpp
#include "app/SavedProgress.h"

#include "game/core/PlayerDataController.h"
#include "game/core/PromoDataController.h"

namespace app {

namespace {

// Reduces two save owners to one message, empty when neither reports a problem or lives. The
// pending profile save runs first, so its failure counts too; the promo list is asked only if the
// profile is fine.
template <class Owner>
std::string problemOf(const Owner* owner, const char* what) {
    if (!owner) {
        return {};
    }
    // Tested first, so an unreadable file is the reason given even if a save problem is also set.
    if (!owner->readProblem().empty()) {
        return std::string(what) + " not saved: it could not be read (" + owner->readProblem() +
               ")";
    }
    if (!owner->saveProblem().empty()) {
        return std::string(what) + " not saved: " + owner->saveProblem();
    }
    return {};
}

}  // namespace

std::string unsavedProgress() {
    if (game::PlayerDataController* profile = game::PlayerDataController::Instance) {
        profile->SaveIfPending();  // a coin's save may still wait for its second
    }
    std::string problem = problemOf(game::PlayerDataController::Instance, "profile");
    if (problem.empty()) {
        problem = problemOf(game::PromoDataController::Instance, "promo list");
    }
    return problem;
}

}  // namespace app

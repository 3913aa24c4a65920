// platform/store/InAppStore.cpp
#include "platform/store/InAppStore.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"

namespace platform {

// Keeps purchases in one queue from the asking to the answer. purchase() adds a request that
// either waits at the sheet or is already decided or paid; buy() and cancel() take it off the
// sheet and stamp the frame, and update() answers what was stamped in an earlier frame. Refusals
// travel through the same queue, so neither onSuccess nor onFailure runs inside purchase().
const StoreProduct* InAppStore::product(std::string_view productId) const {
    for (const StoreProduct& p : products) {
        if (p.id == productId) {
            return &p;
        }
    }
    return nullptr;
}

// The pointer leads into m_pending and holds only until that vector changes.
InAppStore::Request* InAppStore::atSheet() {
    const auto it = std::find_if(m_pending.begin(), m_pending.end(),
                                 [](const Request& r) { return r.atSheet; });
    return it == m_pending.end() ? nullptr : &*it;
}

const StoreProduct* InAppStore::sheetProduct() const {
    for (const Request& r : m_pending) {
        if (r.atSheet) {
            return product(r.productId);
        }
    }
    return nullptr;
}

void InAppStore::purchase(const std::string& productId, Success onSuccess, Failure onFailure) {
    Request request{productId, std::move(onSuccess),      std::move(onFailure), false,
                    {},        engine::Time::frameCount()};
    if (atSheet()) {
        request.refusal = "another purchase is under way";  // the open sheet answers first
    } else if (!product(productId)) {
        request.refusal = "unknown product " + productId;
    } else {
        // With no onSheetOpened the request never waits at the sheet and falls due in the next
        // frame.
        request.atSheet = static_cast<bool>(onSheetOpened);
    }
    m_pending.push_back(std::move(request));
    // Told only after the request is queued, so the listener finds it through sheetProduct() and
    // may even call buy() at once.
    if (m_pending.back().atSheet) {
        onSheetOpened();
    }
}

bool InAppStore::buy() {
    Request* request = atSheet();
    if (!request) {
        return false;
    }
    request->atSheet = false;
    // Stamped anew, so the wait counts from the press: asked in frame 100 and bought in 250, it is
    // answered in 251 at the earliest.
    request->frame = engine::Time::frameCount();
    return true;
}

bool InAppStore::cancel() {
    Request* request = atSheet();
    if (!request) {
        return false;
    }
    request->atSheet = false;
    request->refusal = std::string(kCancelled);
    request->frame = engine::Time::frameCount();
    return true;
}

std::string InAppStore::verdict(const Request& request) const {
    if (!request.refusal.empty()) {
        return request.refusal;
    }
    // A rate of 0 or of 1 and above is settled without drawing a random number.
    if (failPurchases || failureRate >= 1.0f ||
        (failureRate > 0.0f && engine::Random::value() < failureRate)) {
        return "purchase declined by the store";
    }
    return {};
}

void InAppStore::update() {
    const std::uint64_t now = engine::Time::frameCount();
    std::vector<Request> due;
    std::erase_if(m_pending, [&](Request& r) {
        if (r.atSheet || r.frame >= now) {
            return false;
        }
        due.push_back(std::move(r));
        return true;
    });
    // Answered from a copy: a callback may ask for the next purchase.
    for (Request& r : due) {
        // Decided now rather than at Buy, so a change to failPurchases in between still counts.
        const std::string reason = verdict(r);
        if (reason.empty()) {
            engine::Log::info("InAppStore: bought " + r.productId);
            if (r.onSuccess) {
                r.onSuccess();
            }
            continue;
        }
        if (reason == kCancelled) {
            engine::Log::info("InAppStore: " + r.productId + " " + reason);
        } else {
            engine::Log::warn("InAppStore: " + reason);
        }
        if (r.onFailure) {
            r.onFailure(reason);
        }
    }
}

}  // namespace platform

// platform/store/InAppStore.cpp
#include "platform/store/InAppStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace platform {

const StoreProduct* InAppStore::product(std::string_view productId) const {
    for (const StoreProduct& p : products) {
        if (p.id == productId) {
            return &p;
        }
    }
    return nullptr;
}

void InAppStore::purchase(const std::string& productId, Success onSuccess, Failure onFailure) {
    m_pending.push_back(
        {productId, std::move(onSuccess), std::move(onFailure), engine::Time::frameCount()});
}

void InAppStore::update() {
    const std::uint64_t now = engine::Time::frameCount();
    std::vector<Request> due;
    std::erase_if(m_pending, [&](Request& r) {
        if (r.frame >= now) {
            return false;
        }
        due.push_back(std::move(r));
        return true;
    });
    // Answered from a copy: a callback may ask for the next purchase.
    for (Request& r : due) {
        std::string reason;
        if (!product(r.productId)) {
            reason = "unknown product " + r.productId;
        } else if (failPurchases) {
            reason = "purchase declined by the store";
        }
        if (reason.empty()) {
            engine::Log::info("InAppStore: bought " + r.productId);
            if (r.onSuccess) {
                r.onSuccess();
            }
            continue;
        }
        engine::Log::warn("InAppStore: " + reason);
        if (r.onFailure) {
            r.onFailure(reason);
        }
    }
}

}  // namespace platform

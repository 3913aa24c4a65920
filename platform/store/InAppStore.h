// platform/store/InAppStore.h
// The in-app store on the desktop, where there is no store to pay through: it sells the products
// of its list, and a purchase succeeds or fails in a later frame, as a real store answers after
// its own dialog. Whoever owns it pumps it once a frame (InAppStoreComponent does).
//
// The menu scene wires a success of "coins_10000" to MainMenuManager::CoinsPurchaser(1),
// "coins_20000" to CoinsPurchaser(2) and "remove_ads" to MainMenuManager::adsremover().
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoreProducts.h"

namespace platform {

/// Main thread only; frames are those of the running world's clock.
class InAppStore {
public:
    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string& reason)>;

    std::vector<StoreProduct> products;
    /// Every purchase fails with "purchase declined by the store" (tests, trying the failure
    /// path of a screen).
    bool failPurchases = false;

    /// The product with this id; nullptr when the store does not sell it.
    const StoreProduct* product(std::string_view productId) const;

    /// Asks for a purchase. The answer comes from update() in a later frame: onSuccess, or
    /// onFailure with the reason ("unknown product <id>", "purchase declined by the store").
    /// Either callback may be empty.
    void purchase(const std::string& productId, Success onSuccess, Failure onFailure);
    /// Answers the purchases asked in earlier frames, in the order asked; a purchase asked from
    /// a callback waits for a later frame too.
    void update();
    /// Purchases asked and not yet answered.
    std::size_t pending() const { return m_pending.size(); }

private:
    struct Request {
        std::string productId;
        Success onSuccess;
        Failure onFailure;
        std::uint64_t frame = 0;  ///< frame in which it was asked
    };

    std::vector<Request> m_pending;
};

}  // namespace platform

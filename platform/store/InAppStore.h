// platform/store/InAppStore.h
// The in-app store on the desktop, where there is no store to pay through: it sells the products
// of its list the way a store does. A purchase opens the store's purchase sheet (the product's
// name and price, Buy and Cancel), which its owner shows when told (onSheetOpened); the player's
// Buy or Cancel closes it, and the store answers in a later frame: bought, cancelled, or
// declined (forced, or at the failure rate). One purchase is under way at a time, and each is
// answered exactly once. Whoever owns it pumps it once a frame (InAppStoreComponent does).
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

    /// The reason a purchase fails when the player cancels it on the sheet.
    static constexpr std::string_view kCancelled = "cancelled by the player";

    std::vector<StoreProduct> products;
    /// Every bought purchase fails with "purchase declined by the store" (tests, trying the
    /// failure path of a screen).
    bool failPurchases = false;
    /// Share of bought purchases declined at random (engine::Random), 0 to 1.
    float failureRate = 0.0f;
    /// Called when a purchase opens the sheet; its owner shows sheetProduct() with Buy and
    /// Cancel. Left empty, the store has no sheet to show and a purchase goes on as if bought.
    std::function<void()> onSheetOpened;

    /// The product with this id; nullptr when the store does not sell it.
    const StoreProduct* product(std::string_view productId) const;

    /// Asks for a purchase: opens the sheet for a product of the list. The answer comes from
    /// update() in a later frame than the sheet's Buy or Cancel: onSuccess, or onFailure with the
    /// reason (kCancelled, "purchase declined by the store", "unknown product <id>", "another
    /// purchase is under way"). Either callback may be empty.
    void purchase(const std::string& productId, Success onSuccess, Failure onFailure);
    /// The product on the open sheet, or nullptr when no sheet is open.
    const StoreProduct* sheetProduct() const;
    /// The sheet's Buy: closes it and pays. False when no sheet is open (a second press).
    bool buy();
    /// The sheet's Cancel, or the sheet dismissed: closes it. False when no sheet is open.
    bool cancel();
    /// Answers the purchases closed in earlier frames, in the order asked; a purchase asked from
    /// a callback waits for a later frame too.
    void update();
    /// Purchases asked and not yet answered (the one on the sheet included).
    std::size_t pending() const { return m_pending.size(); }

private:
    struct Request {
        std::string productId;
        Success onSuccess;
        Failure onFailure;
        bool atSheet = false;     ///< waiting for the player's Buy or Cancel
        std::string refusal;      ///< decided already: the answer is this failure
        std::uint64_t frame = 0;  ///< frame in which it left the sheet (or was asked)
    };

    Request* atSheet();
    /// The failure of a bought purchase, or "" for a success.
    std::string verdict(const Request& request) const;

    std::vector<Request> m_pending;
};

}  // namespace platform

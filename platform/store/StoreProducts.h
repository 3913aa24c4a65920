// platform/store/StoreProducts.h
// What the in-app store sells, as its data file lists it:
//   {"products": [{"id": "coins_10000", "title": "10,000 coins", "price": "0.99"}, ...]}
// The game sells "coins_10000", "coins_20000" and "remove_ads".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct StoreProduct {
    std::string id;     ///< what a purchase names
    std::string title;  ///< as the store shows it
    std::string price;  ///< as the store shows it, currency included if wanted

    bool operator==(const StoreProduct&) const = default;
};

struct StoreProductsLoad {
    std::optional<std::vector<StoreProduct>> products;
    std::string error;  ///< "<file>: <JSON pointer>: <what>"

    explicit operator bool() const { return products.has_value(); }
};

/// Checks the text: an object with "products" only, an array of objects with exactly "id",
/// "title" and "price", each a string not empty, no id twice. `fileName` names it in errors.
[[nodiscard]] StoreProductsLoad parseStoreProducts(std::string_view json,
                                                   std::string_view fileName);
/// The same on a file.
[[nodiscard]] StoreProductsLoad loadStoreProducts(const std::filesystem::path& file);

}  // namespace platform

// platform/store/StoreProducts.cpp
#include "platform/store/StoreProducts.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

namespace platform {

namespace {

namespace jr = engine::jsonreader;
using jr::Json;

// Turns a JSON product list into StoreProduct values or an error text. loadStoreProducts reads the
// file and passes its text to parseStoreProducts, which runs parse() through jr::readDocument. The
// checks report a fault together with the JSON path of the value concerned.
std::string nonEmptyText(const Json& object, const std::string& path, const char* key) {
    const std::string at = path + "/" + key;
    std::string value = jr::text(jr::member(object, path, key), at);
    if (value.empty()) {
        jr::fail(at, "must not be empty");
    }
    return value;
}

std::vector<StoreProduct> parse(const Json& doc) {
    jr::onlyKeys(doc, "", {"products"}, "key");
    const Json& list = jr::member(doc, "", "products");
    if (!list.is_array()) {
        jr::fail("/products", "must be an array of products, not " + jr::kindOf(list));
    }
    std::vector<StoreProduct> products;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index counts from 0, so an empty title in the second entry is reported at
        // /products/1/title.
        const std::string path = "/products/" + std::to_string(i);
        const Json& entry = list[i];
        jr::onlyKeys(entry, path, {"id", "title", "price"}, "product setting");
        StoreProduct product{nonEmptyText(entry, path, "id"), nonEmptyText(entry, path, "title"),
                             nonEmptyText(entry, path, "price")};
        // Compared with the entries already accepted, so for ids a, b, a the error points at the
        // later one, /products/2/id.
        for (const StoreProduct& earlier : products) {
            if (earlier.id == product.id) {
                jr::fail(path + "/id", "\"" + product.id + "\" is listed twice");
            }
        }
        products.push_back(std::move(product));
    }
    // An empty array gives an empty list, which still counts as loaded.
    return products;
}

}  // namespace

StoreProductsLoad parseStoreProducts(std::string_view text, std::string_view fileName) {
    StoreProductsLoad result;
    result.error = jr::readDocument(text, fileName,
                                    [&result](const Json& doc) { result.products = parse(doc); });
    return result;
}

StoreProductsLoad loadStoreProducts(const std::filesystem::path& file) {
    StoreProductsLoad result;
    if (const std::optional<std::string> text =
            jr::readFile(file, engine::fileLimits::kDataFile, result.error)) {
        return parseStoreProducts(*text, file.string());
    }
    // Reached when no text was read: products stays unset.
    return result;
}

}  // namespace platform

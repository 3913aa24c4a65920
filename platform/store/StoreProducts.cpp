// platform/store/StoreProducts.cpp
#include "platform/store/StoreProducts.h"


#include <nlohmann/json.hpp>

#include "engine/core/JsonCheck.h"

namespace platform {

namespace {

using nlohmann::json;
namespace jc = engine::jsoncheck;

std::string nonEmptyText(const json& object, const std::string& path, const char* key) {
    const std::string at = path + "/" + key;
    std::string value = jc::text(jc::member(object, path, key), at);
    if (value.empty()) {
        jc::fail(at, "must not be empty");
    }
    return value;
}

std::vector<StoreProduct> parse(const json& doc) {
    jc::onlyKeys(doc, "", {"products"}, "key");
    const json& list = jc::member(doc, "", "products");
    if (!list.is_array()) {
        jc::fail("/products", "must be an array of products, not " + jc::kindOf(list));
    }
    std::vector<StoreProduct> products;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = "/products/" + std::to_string(i);
        const json& entry = list[i];
        jc::onlyKeys(entry, path, {"id", "title", "price"}, "product setting");
        StoreProduct product{nonEmptyText(entry, path, "id"), nonEmptyText(entry, path, "title"),
                             nonEmptyText(entry, path, "price")};
        for (const StoreProduct& earlier : products) {
            if (earlier.id == product.id) {
                jc::fail(path + "/id", "\"" + product.id + "\" is listed twice");
            }
        }
        products.push_back(std::move(product));
    }
    return products;
}

}  // namespace

StoreProductsLoad parseStoreProducts(std::string_view text, std::string_view fileName) {
    StoreProductsLoad result;
    result.products = jc::parseChecked<json>(text, fileName, parse, result.error);
    return result;
}

StoreProductsLoad loadStoreProducts(const std::filesystem::path& file) {
    StoreProductsLoad result;
    if (const std::optional<std::string> text = jc::readFile(file, result.error)) {
        return parseStoreProducts(*text, file.string());
    }
    return result;
}

}  // namespace platform

// platform/store/InAppStoreComponent.cpp
#include "platform/store/InAppStoreComponent.h"

#include "engine/core/Log.h"

namespace platform {

// Fills the store from the product file if one is named, leaving its list untouched when loading
// fails, and then pumps the store on each update.
void InAppStoreComponent::awake() {
    if (productsFile.empty()) {
        return;
    }
    StoreProductsLoad load = loadStoreProducts(productsFile);
    if (!load) {
        engine::Log::error("InAppStore: " + load.error + "; the store sells nothing");
        return;
    }
    store.products = std::move(*load.products);
}

void InAppStoreComponent::update() {
    store.update();
}

}  // namespace platform

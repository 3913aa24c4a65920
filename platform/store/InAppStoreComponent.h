// platform/store/InAppStoreComponent.h
// The in-app store as a scene component: answers the store's purchases once a frame.
#pragma once

#include <filesystem>

#include "engine/core/Component.h"
#include "platform/store/InAppStore.h"

namespace platform {

class InAppStoreComponent final : public engine::Component {
public:
    /// Scene setting: the product list, read in awake; empty: the scene fills `store.products`.
    std::filesystem::path productsFile;

    InAppStore store;

private:
    void awake() override;
    void update() override;
};

}  // namespace platform

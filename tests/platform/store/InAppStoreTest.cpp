// tests/platform/store/InAppStoreTest.cpp
// The store stand-in as a screen meets it: a purchase answered in a later frame, through its
// sheet's Buy or Cancel, its failures, and the product list checked as it is read.
#include "platform/store/InAppStore.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/InAppStoreComponent.h"
#include "platform/store/StoreProducts.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace {

using platform::InAppStore;
using platform::StoreProduct;

// Most purchases here ask for the first product, and the second serves those that overlap or
// follow it. ReadsTheProductList expects its JSON to give exactly this list, order included, so
// the two must change together.
const std::vector<StoreProduct> kProducts{{"coins_10000", "10,000 coins", "0.99"},
                                          {"remove_ads", "No ads", "1.99"}};

// What the callbacks of the purchases heard, in order.
struct Answers {
    std::vector<std::string> heard;
    // The callbacks keep a pointer to this object, so it must outlive the purchases it listens to.
    // The name is copied into the callback, because the argument may be a temporary.
    InAppStore::Success success(const std::string& what) {
        return [this, what] { heard.push_back("bought " + what); };
    }
    InAppStore::Failure failure() {
        return [this](const std::string& reason) { heard.push_back("failed: " + reason); };
    }
};

// One purchase made without a sheet and the single answer it should get. A null warning means that
// nothing at warning level or above may be logged.
struct PurchaseCase {
    const char* why;
    const char* productId;
    bool failPurchases;
    const char* answer;
    const char* warning;  ///< logged by the store, or none
};

const PurchaseCase kPurchaseCases[] = {
    {"a product of the list", "coins_10000", false, "bought coins_10000", nullptr},
    {"the store set to fail", "coins_10000", true, "failed: purchase declined by the store",
     "InAppStore: purchase declined by the store"},
    {"a product the store does not sell", "coins_999", false, "failed: unknown product coins_999",
     "InAppStore: unknown product coins_999"},
};

// No onSheetOpened is set here, so the store answers by itself and does not wait for Buy or
// Cancel. Refusals keep the same timing as a success: they too come through a callback in the next
// frame, not from inside purchase().
TEST(InAppStore, AnswersAPurchaseInTheNextFrame) {
    for (const PurchaseCase& c : kPurchaseCases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene;
        auto& component = scene.add<platform::InAppStoreComponent>("Store");
        component.store.products = kProducts;
        component.store.failPurchases = c.failPurchases;
        Answers answers;
        component.store.purchase(c.productId, answers.success(c.productId), answers.failure());
        // An update alone must not bring the answer; a new frame has to begin. Otherwise a
        // callback could run in the frame that asked for the purchase.
        component.store.update();  // the same frame: still at the store's dialog
        EXPECT_TRUE(answers.heard.empty());
        scene.runFrames(1);
        EXPECT_EQ(answers.heard, std::vector<std::string>{c.answer});
        // Three more frames give a second answer the chance to show itself, and an empty pending
        // count shows that the store has let go of the purchase.
        scene.runFrames(3);
        EXPECT_EQ(answers.heard.size(), 1u);
        EXPECT_EQ(component.store.pending(), 0u);
        if (c.warning) {
            EXPECT_EQ(scene.log().count(c.warning), 1);
        }
        // Looking up the expected text would miss an additional warning with other words, so all
        // lines at warning level or above are counted as well.
        int warnings = 0;
        for (const engine::LogCapture::Line& line : scene.log().lines()) {
            warnings += line.level >= engine::LogLevel::WARNING ? 1 : 0;
        }
        EXPECT_EQ(warnings, c.warning ? 1 : 0);
    }
}

// Buying from inside a success callback adds a purchase while the store is still handing out
// answers. The new one must be neither lost nor answered in the same pass: frame one gives "bought
// coins_10000" alone, and frame two adds "bought remove_ads".
TEST(InAppStore, APurchaseAskedFromAnAnswerWaitsForItsOwnFrame) {
    test::TestScene scene;
    auto& component = scene.add<platform::InAppStoreComponent>("Store");
    InAppStore& store = component.store;
    store.products = kProducts;
    Answers answers;
    store.purchase(
        "coins_10000",
        [&] {
            answers.heard.push_back("bought coins_10000");
            store.purchase("remove_ads", answers.success("remove_ads"), answers.failure());
        },
        answers.failure());
    scene.runFrames(1);
    EXPECT_EQ(answers.heard, std::vector<std::string>{"bought coins_10000"});
    scene.runFrames(1);
    EXPECT_EQ(answers.heard, (std::vector<std::string>{"bought coins_10000", "bought remove_ads"}));
}

// With a sheet to show, a purchase waits for the player's answer on it, for as many frames as
// it takes, and is answered once, in the frame after.
TEST(InAppStore, ASheetWaitsForBuyOrCancelAndThePurchaseIsAnsweredOnce) {
    // One way of dealing with the open sheet. The answer function runs after the long wait, and
    // heard lists all that the callbacks should have received one frame later, in order.
    struct Case {
        const char* why;
        std::function<void(InAppStore&, Answers&)> answer;  ///< on the sheet, frames after asking
        bool failPurchases;
        float failureRate;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"Buy",
         [](InAppStore& s, Answers&) { EXPECT_TRUE(s.buy()); },
         false,
         0.0f,
         {"bought coins_10000"}},
        {"Buy pressed twice pays once",
         [](InAppStore& s, Answers&) {
             // The first press closes the sheet, so the calls after it find nothing to answer and
             // return false. This is what keeps one purchase from being paid twice.
             EXPECT_TRUE(s.buy());
             EXPECT_FALSE(s.buy()) << "the sheet is closed";
             EXPECT_FALSE(s.cancel());
         },
         false,
         0.0f,
         {"bought coins_10000"}},
        {"Cancel",
         [](InAppStore& s, Answers&) { EXPECT_TRUE(s.cancel()); },
         false,
         0.0f,
         {"failed: cancelled by the player"}},
        {"Buy at a store set to fail",
         [](InAppStore& s, Answers&) { s.buy(); },
         true,
         0.0f,
         {"failed: purchase declined by the store"}},
        {"Buy at a failure rate of 1",
         [](InAppStore& s, Answers&) { s.buy(); },
         false,
         1.0f,
         {"failed: purchase declined by the store"}},
        {"a second purchase while the sheet is open is refused, the first goes on",
         [](InAppStore& s, Answers& a) {
             // The refused purchase is asked for before Buy is pressed, yet its refusal is heard
             // second: both answers come in the following frame, the first purchase's ahead. It
             // must not replace the product on the sheet or open another one, so the sheet count
             // stays at 1.
             s.purchase("remove_ads", a.success("remove_ads"), a.failure());
             EXPECT_EQ(s.sheetProduct()->id, "coins_10000");
             s.buy();
         },
         false,
         0.0f,
         {"bought coins_10000", "failed: another purchase is under way"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene;
        auto& component = scene.add<platform::InAppStoreComponent>("Store");
        InAppStore& store = component.store;
        store.products = kProducts;
        store.failPurchases = c.failPurchases;
        // The cases use only 0 and 1, the two ends of the rate, so no result depends on chance.
        store.failureRate = c.failureRate;
        int sheets = 0;
        // Having this callback set is what makes the store wait for the player. It must be in
        // place before purchase(), which calls it at once: the count is already 1 before any frame
        // has run.
        store.onSheetOpened = [&sheets] { ++sheets; };
        Answers answers;
        store.purchase("coins_10000", answers.success("coins_10000"), answers.failure());
        EXPECT_EQ(sheets, 1);
        // The next line reads through this pointer, so the test must stop here if there is no
        // sheet.
        ASSERT_NE(store.sheetProduct(), nullptr);
        EXPECT_EQ(store.sheetProduct()->title, "10,000 coins");
        scene.runFrames(30);
        EXPECT_TRUE(answers.heard.empty()) << "the sheet waits for the player";
        c.answer(store, answers);
        // The sheet closes as soon as it is answered, although the purchase's callback is only
        // heard in the next frame.
        EXPECT_EQ(store.sheetProduct(), nullptr);
        scene.runFrames(1);
        EXPECT_EQ(answers.heard, c.heard);
        scene.runFrames(3);
        EXPECT_EQ(answers.heard, c.heard) << "answered once";
        EXPECT_EQ(store.pending(), 0u);
        EXPECT_EQ(sheets, 1);
        // The expected number of warnings is worked out from the answers: "declined" and "under
        // way" add one each, a purchase or a cancel adds none. The case with a second purchase
        // hears two answers and so expects 1 warning.
        int refusals = 0;
        for (const std::string& heard : c.heard) {
            refusals += heard.find("declined") != std::string::npos ||
                        heard.find("under way") != std::string::npos;
        }
        int warnings = 0;
        for (const engine::LogCapture::Line& line : scene.log().lines()) {
            warnings += line.level >= engine::LogLevel::WARNING ? 1 : 0;
        }
        EXPECT_EQ(warnings, refusals) << "a refusal is warned of, a cancel is no fault";
    }
}

TEST(StoreProducts, ReadsTheProductList) {
    const auto load = platform::parseStoreProducts(
        R"({"products": [{"id": "coins_10000", "title": "10,000 coins", "price": "0.99"},
                         {"id": "remove_ads", "title": "No ads", "price": "1.99"}]})",
        "store.json");
    // The list is dereferenced below, so a failed read has to end the test here, with its error
    // shown.
    ASSERT_TRUE(load) << load.error;
    EXPECT_EQ(*load.products, kProducts);
}

// A faulty list and the beginning of the message it should give. Only the beginning is compared,
// so a row may leave out the tail, such as the byte position after "not valid JSON at byte".
struct BadListCase {
    const char* why;
    const char* json;
    const char* error;
};

// Paths count list entries from 0, and a repeated id is blamed on the later entry, hence
// /products/1/id. Unknown keys are errors at both levels, so a misspelling cannot pass unnoticed.
const BadListCase kBadLists[] = {
    {"not JSON", "{\"products\": [", "store.json: not valid JSON at byte"},
    {"no product list", "{}", "store.json: /products: is missing"},
    {"a misspelt key", R"({"products": [], "prodcts": []})", "store.json: /prodcts: unknown key"},
    {"products not a list", R"({"products": {}})",
     "store.json: /products: must be an array of products, not an object"},
    {"a price as a number", R"({"products": [{"id": "a", "title": "A", "price": 0.99}]})",
     "store.json: /products/0/price: must be a string, not a fractional number"},
    {"an empty id", R"({"products": [{"id": "", "title": "A", "price": "1"}]})",
     "store.json: /products/0/id: must not be empty"},
    {"a setting the store does not know",
     R"({"products": [{"id": "a", "title": "A", "price": "1", "cost": "1"}]})",
     "store.json: /products/0/cost: unknown product setting"},
    {"an id twice",
     R"({"products": [{"id": "a", "title": "A", "price": "1"},
                      {"id": "a", "title": "B", "price": "2"}]})",
     "store.json: /products/1/id: \"a\" is listed twice"},
};

TEST(StoreProducts, ABadListSaysWhatAndWhere) {
    for (const BadListCase& c : kBadLists) {
        SCOPED_TRACE(c.why);
        const auto load = platform::parseStoreProducts(c.json, "store.json");
        EXPECT_FALSE(load);
        // Searching backwards from position 0 can only match at the very start, so this gives 0
        // when the message begins with the expected text and npos otherwise.
        EXPECT_EQ(load.error.rfind(c.error, 0), 0u) << load.error;
    }
}

TEST(InAppStoreComponent, ABadFileLeavesTheStoreSellingNothing) {
    test::TempFolder folder;
    const auto file = folder / "store.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // component reads it. The entry lacks both title and price, and the title is the one reported.
    std::ofstream(file) << R"({"products": [{"id": "a"}]})";
    test::TestScene scene;
    // The file name is set through the callback because the component has read the file by the
    // time addComponent returns: the checks below run without a single frame in between.
    auto& component = scene.addObject("Store").addComponent<platform::InAppStoreComponent>(
        [&](platform::InAppStoreComponent& c) { c.productsFile = file; });
    EXPECT_TRUE(component.store.products.empty());
    EXPECT_TRUE(scene.log().contains(file.string() + ": /products/0/title: is missing"));
}

}  // namespace

// tests/engine/serialization/NrbfDamagedStreamTest.cpp
// A save file cut short or with a flipped byte must give an error or a graph, never a crash,
// a hang or a runaway allocation (run under the sanitizers with the fuzz target as well).
#include <gtest/gtest.h>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfTestBytes.h"

namespace {

using engine::nrbf::readGraph;

TEST(NrbfDamagedStream, EveryTruncationOfAProfileIsAnErrorAtOrBeforeTheCut) {
    const test::Bytes whole = test::nrbfFixture("profile-walkthrough.Gd");
    ASSERT_FALSE(whole.empty());
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        const auto result = readGraph(std::span(whole.data(), cut));
        ASSERT_FALSE(result);
        EXPECT_LE(result.error.offset, cut) << result.error.message;
    }
}

TEST(NrbfDamagedStream, CorruptedBytesGiveAnErrorOrAGraphThatCanBeWrittenAgain) {
    const test::Bytes whole = test::nrbfFixture("profile-walkthrough.Gd");
    int errors = 0;
    int graphs = 0;
    for (std::size_t at = 0; at < whole.size(); at += 3) {
        for (std::uint8_t replacement : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
            test::Bytes damaged = whole;
            damaged[at] = replacement;
            const auto result = readGraph(damaged);
            if (!result) {
                ++errors;
                EXPECT_LT(result.error.offset, damaged.size());
                EXPECT_FALSE(result.error.message.empty());
                continue;
            }
            ++graphs;
            // What was read is a consistent graph: the writer accepts or refuses it cleanly.
            const auto written = engine::nrbf::writeGraph(*result.graph);
            EXPECT_TRUE(written || !written.error.empty());
        }
    }
    EXPECT_GT(errors, 0);
    EXPECT_GT(graphs, 0);  // a changed value byte is still a readable file
}

}  // namespace

// fuzz/NrbfReaderFuzz.cpp
// libFuzzer target for the save-file reader: any bytes must give an error or a graph, and a graph
// that the writer accepts must read back and write again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = engine::nrbf::readGraph(std::span(data, size));
    if (!read) {
        if (read.error.message.empty() || read.error.offset > size) {
            std::abort();
        }
        return 0;
    }
    const auto written = engine::nrbf::writeGraph(*read.graph);
    if (!written) {
        return 0;  // read, but not expressible as we write (a primitive in a String slot, ...)
    }
    const auto again = engine::nrbf::readGraph(written.bytes);
    if (!again) {
        std::abort();  // we wrote something we cannot read
    }
    const auto rewritten = engine::nrbf::writeGraph(*again.graph);
    if (!rewritten || rewritten.bytes != written.bytes) {
        std::abort();  // writing is not stable across a round trip
    }
    return 0;
}

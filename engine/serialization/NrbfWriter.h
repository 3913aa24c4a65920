// engine/serialization/NrbfWriter.h
// Writes a Graph as a binary object-graph stream laid out the way the platform's standard
// serializer lays it out: breadth first from the root, ids in first-reference order, a library
// record just before its first user, full class metadata once per class and ClassWithId after,
// strings in place, null runs in arrays. For the same graph the bytes are the same as its.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/NrbfGraph.h"

namespace engine::nrbf {

struct WriteResult {
    std::vector<std::uint8_t> bytes;
    std::string error;  ///< a graph the format cannot express (a value of the wrong type, ...)

    explicit operator bool() const { return error.empty(); }
};

[[nodiscard]] WriteResult writeGraph(const Graph& graph);

}  // namespace engine::nrbf

// engine/core/TypeName.h
// The unqualified name of a C++ type ("VexoAnalysisManager" for game::VexoAnalysisManager), for
// objects named after the component they were made for.
#pragma once

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

inline std::string unqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces but not the template arguments' own qualifiers: cut at the last "::"
    // before the first '<'.
    const std::size_t templateStart = name.find('<');
    const std::size_t lastScope = name.rfind("::", templateStart);
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

template <class T>
std::string typeName() {
    return unqualifiedTypeName(typeid(T));
}

}  // namespace engine

#include "engine/di/Container.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    // Namespaces add nothing to a message about a missing service.
    size_t templateStart = name.find('<');
    size_t cut = name.rfind("::", templateStart);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace engine

#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// A wiring mistake found at run time: a missing binding, a missing template or scene object.
class ConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The short, readable name of a type, for configuration errors and logs.
std::string TypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return TypeName(typeid(T));
}

// Dependency injection: single instances by type, with a parent context to fall back to (the
// project context under a scene context). A class that needs services declares one
// Construct(A&, B&, ...); Inject calls it with the bound instances.
class Container {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}

    Container* Parent() const { return _parent; }

    template <typename T>
    void Bind(T& instance) {
        _bindings[std::type_index(typeid(T))] = static_cast<void*>(&instance);
        _order.push_back(std::type_index(typeid(T)));
    }

    template <typename T>
    T* TryResolve() const {
        auto found = _bindings.find(std::type_index(typeid(T)));
        if (found != _bindings.end()) return static_cast<T*>(found->second);
        return _parent ? _parent->TryResolve<T>() : nullptr;
    }

    template <typename T>
    T& Resolve(const std::string& requester) const {
        T* instance = TryResolve<T>();
        if (!instance) {
            throw ConfigurationError("no binding for " + TypeName<T>() + ", needed by " + requester);
        }
        return *instance;
    }

    // The types bound here, in the order they were bound.
    const std::vector<std::type_index>& BindingOrder() const { return _order; }

    template <typename T>
    void Inject(T& object) const {
        if constexpr (requires { &T::Construct; }) {
            CallConstruct(object, &T::Construct);
        }
    }

    template <typename T>
    static constexpr bool HasConstruct() {
        return requires { &T::Construct; };
    }

private:
    template <typename T, typename C, typename... Args>
    void CallConstruct(T& object, void (C::*construct)(Args&...)) const {
        const std::string requester = TypeName<T>();
        (object.*construct)(Resolve<std::remove_cvref_t<Args>>(requester)...);
    }

    Container* _parent;
    std::unordered_map<std::type_index, void*> _bindings;
    std::vector<std::type_index> _order;
};

}  // namespace engine

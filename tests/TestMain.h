#pragma once
// Registers a Qt Test class with the area's runner; the CMake file makes one CTest entry of it.
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace testmain {
using Factory = std::function<std::unique_ptr<QObject>()>;
std::map<std::string, Factory>& registry();
struct Registrar {
    Registrar(const char* name, Factory factory) { registry().emplace(name, std::move(factory)); }
};
} // namespace testmain

#define QZ_TEST(Class)                                                                             \
    static testmain::Registrar registrar_##Class(#Class, [] { return std::make_unique<Class>(); });

#pragma once
// The registry of the program's windows: each window class has at most one instance.
#include "Form.h"
#include <typeindex>
#include <vector>

namespace windows {

Form* find(std::type_index type);
void add(std::type_index type, Form* form);
void forget(Form* form);
// The loaded windows in the order in which they were loaded.
std::vector<Form*> loaded();
// Unloads every window but the one given.
void unloadAllExcept(Form* keep);

// The window, created hidden with its load steps run on first use.
template <class T> T& get() {
    if (Form* form = find(typeid(T))) return static_cast<T&>(*form);
    T* form = new T();
    add(typeid(T), form);
    form->load();
    return *form;
}

template <class T> bool isLoaded() {
    return find(typeid(T)) != nullptr;
}

template <class T> void unload() {
    if (Form* form = find(typeid(T))) form->Unload();
}

} // namespace windows

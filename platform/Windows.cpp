#include "Windows.h"
#include <map>
#include <vector>

namespace windows {
namespace {
std::map<std::type_index, QPointer<Form>>& registry() {
    static std::map<std::type_index, QPointer<Form>> forms;
    return forms;
}

std::vector<QPointer<Form>>& loadOrder() {
    static std::vector<QPointer<Form>> forms;
    return forms;
}
} // namespace

Form* find(std::type_index type) {
    auto it = registry().find(type);
    if (it == registry().end()) return nullptr;
    if (!it->second || it->second->isUnloading()) return nullptr;
    return it->second;
}

void add(std::type_index type, Form* form) {
    registry()[type] = form;
    loadOrder().push_back(form);
}

void forget(Form* form) {
    for (auto it = registry().begin(); it != registry().end();)
        it = it->second == form ? registry().erase(it) : std::next(it);
    std::erase(loadOrder(), form);
}

std::vector<Form*> loaded() {
    std::vector<Form*> forms;
    for (const QPointer<Form>& form : loadOrder())
        if (form && !form->isUnloading()) forms.push_back(form);
    return forms;
}

void unloadAllExcept(Form* keep) {
    std::vector<QPointer<Form>> others;
    for (auto& [type, form] : registry())
        if (form && form != keep) others.push_back(form);
    for (auto& form : others)
        if (form) form->Unload();
}

} // namespace windows

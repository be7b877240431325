/*
 * Keeps one map from stored names to runtime classes, held as plain pointers, so a registered
 * class must outlive its use here.
 */
#include "framework/ClassRegistry.h"

#include "framework/RuntimeClass.h"

#include <stdexcept>

ClassRegistry& ClassRegistry::Global()
{
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::Register(const CRuntimeClass& runtimeClass)
{
    // try_emplace leaves an existing entry alone, so position shows which class already holds the
    // name.
    const auto [position, added] = classes.try_emplace(std::string(runtimeClass.ClassName()), &runtimeClass);
    if (!added && position->second != &runtimeClass)
        throw std::logic_error("two classes registered as " + position->first);
}

const CRuntimeClass* ClassRegistry::Find(std::string_view className) const
{
    const auto position = classes.find(className);
    return position == classes.end() ? nullptr : position->second;
}

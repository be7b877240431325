#pragma once

#include <map>
#include <string>
#include <string_view>

class CRuntimeClass;

// The storable classes by the names they are stored under. Classes are registered explicitly at
// start-up; an archive finds the class of every stored name here.
class ClassRegistry
{
public:
    // The program's registry, which archives use unless they are given another.
    static ClassRegistry& Global();

    // Registering the same class again does nothing; another class under a name already taken is
    // a programming error (std::logic_error).
    void Register(const CRuntimeClass& runtimeClass);

    // The class stored under the name (compared exactly), or null.
    const CRuntimeClass* Find(std::string_view className) const;

private:
    std::map<std::string, const CRuntimeClass*, std::less<>> classes;
};

#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <memory>
#include <string_view>

// What an archive knows of a storable class: the name and schema it stores, and how to make a
// default object of it when reading. Instances are constants defined beside their class (see
// CObject) and live for the whole program.
class CRuntimeClass
{
public:
    using Factory = std::unique_ptr<CObject> (*)();

    constexpr CRuntimeClass(const char* className, std::uint16_t schema, Factory factory)
        : className(className)
        , schema(schema)
        , factory(factory)
    {}

    // The run-time class of T, created with T's default constructor.
    template <class T>
    static constexpr CRuntimeClass Of(const char* className, std::uint16_t schema = 0)
    {
        return CRuntimeClass(className, schema,
                             []() -> std::unique_ptr<CObject> { return std::make_unique<T>(); });
    }

    std::string_view ClassName() const { return className; }
    std::uint16_t Schema() const { return schema; }

    std::unique_ptr<CObject> CreateObject() const { return factory(); }

private:
    const char* className;
    std::uint16_t schema;
    Factory factory;
};

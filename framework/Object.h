#pragma once

class CArchive;
class CRuntimeClass;

// The root of every object that an archive can store and create again from its class name.
//
// A storable class names its run-time class and reads and writes its own data:
//
//     class CShape : public CObject
//     {
//     public:
//         static const CRuntimeClass runtimeClass;
//         const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
//         void Serialize(CArchive& archive) override;
//     };
//
//     const CRuntimeClass CShape::runtimeClass = CRuntimeClass::Of<CShape>("CShape");
//
// and is registered once at start-up with ClassRegistry::Global().Register(CShape::runtimeClass),
// so that reading can create it from the stored name.
class CObject
{
public:
    virtual ~CObject() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const = 0;

    // Writes the object's data when the archive is storing, reads it back when loading. The base
    // has no data of its own.
    virtual void Serialize(CArchive& archive);

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

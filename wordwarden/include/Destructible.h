#pragma once

#include "WordwardenExport.h"

namespace NsLexaSDK {

// Adds Destroy after the virtual operations of the interface T.
template <class T>
class CDestructible : public T
{
public:
    CDestructible();
    CDestructible(const CDestructible&);
    virtual ~CDestructible();
    CDestructible& operator=(const CDestructible&);
    virtual void Destroy();
};

// Defined outside the class so that the exported instance keeps them visible.
template <class T>
CDestructible<T>::CDestructible()
{}

template <class T>
CDestructible<T>::CDestructible(const CDestructible&)
    : T()
{}

template <class T>
CDestructible<T>::~CDestructible()
{}

template <class T>
CDestructible<T>& CDestructible<T>::operator=(const CDestructible&)
{
    return *this;
}

template <class T>
void CDestructible<T>::Destroy()
{
    delete this;
}

} // namespace NsLexaSDK

#pragma once

#include "framework/ModalDialog.h"

#include <utility>

// Installs a stand-in for a nested modal dialog while it lives and puts back the previous one.
template <class Data>
class ScopedModalDialog
{
public:
    explicit ScopedModalDialog(typename ModalDialog<Data>::Runner runner)
        : previous(ModalDialog<Data>::Install(std::move(runner)))
    {}
    ~ScopedModalDialog() { ModalDialog<Data>::Install(std::move(previous)); }
    ScopedModalDialog(const ScopedModalDialog&) = delete;
    ScopedModalDialog& operator=(const ScopedModalDialog&) = delete;

private:
    typename ModalDialog<Data>::Runner previous;
};

/*
 * Keeps the current shared printer in one static slot: each object remembers the slot's value when
 * made and puts it back when destroyed, so nested ones must end in reverse order.
 */
#include "output/SharedPrinter.h"

#include <QPrinter>

namespace {

CSharedPrinter*& CurrentSlot()
{
    static CSharedPrinter* current = nullptr;
    return current;
}

} // namespace

CSharedPrinter::CSharedPrinter()
    : previous(CurrentSlot())
{
    CurrentSlot() = this;
}

CSharedPrinter::~CSharedPrinter()
{
    CurrentSlot() = previous;
}

QPrinter& CSharedPrinter::Printer()
{
    if (!printer)
        printer = std::make_unique<QPrinter>();
    return *printer;
}

CSharedPrinter* CSharedPrinter::Current()
{
    return CurrentSlot();
}

#pragma once

#include <memory>

class QPrinter;

// The printer that Print Setup sets up and that printing and print preview use, so that the
// printer and paper chosen there hold for every later job. The application owns one while it
// runs, made at first use; without one (tests, tools) each job gets a printer of its own with the
// system's defaults.
class CSharedPrinter
{
public:
    // Becomes the current shared printer until it is destroyed.
    CSharedPrinter();
    ~CSharedPrinter();
    CSharedPrinter(const CSharedPrinter&) = delete;
    CSharedPrinter& operator=(const CSharedPrinter&) = delete;

    QPrinter& Printer();

    // Null while none exists.
    static CSharedPrinter* Current();

private:
    std::unique_ptr<QPrinter> printer;
    CSharedPrinter* previous;
};

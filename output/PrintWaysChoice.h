#pragma once

// What the dialog that asks how to print gives back (ModalDialog<PrintWaysChoice>).
struct PrintWaysChoice
{
    static constexpr int printHere = 1;
    static constexpr int exportFirst = 2; // export a PDF or picture file and print from that

    int choice = printHere;
};

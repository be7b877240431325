#pragma once

#include <QString>

#include <vector>

// One row of the new-card dialog's list of standard card sizes. Width and height are in inches
// also for the rows whose label states the size in millimetres; unit is "in" or "mm", the unit of
// the label, and "mm" makes the program show centimetres.
struct CardSizeEntry
{
    QString label;
    QString width;
    QString height;
    QString unit;

    // The 26 standard sizes in list order: 13 lying, then the same 13 upright.
    static std::vector<CardSizeEntry> StandardSizes();
};

/*
 * Supplies the fixed list of card sizes as text, built from a constant table into a new vector
 * that the caller owns. The numbers stay strings, so nothing is parsed or rounded here.
 */
#include "dialogs/CardSizeEntry.h"

std::vector<CardSizeEntry> CardSizeEntry::StandardSizes()
{
    // The columns are label, width, height and unit. A millimetre label is divided by 25.4 for the
    // stored inches: 50.80 mm gives 2.00 and 99.06 mm gives 3.90. Row i + 13 is row i with width
    // and height swapped, so a lying size added or moved needs the same change in the upright
    // half. Some sizes occur twice under different labels, such as 85.00 x 54.00 mm, so width and
    // height alone do not identify a row.
    const char* const rows[][4] = {
        {"Horiz: 3.50 x 2.00 in - Avery 8371,8859,5371,8373,5871,8869,5881,8879,5372 etc.", "3.50", "2.00",
         "in"},
        {"Horiz: 3.43 x 2.00 in- Avery # J8414", "3.43", "2.00", "in"},
        {"Horiz: 83.57 x 50.80 mm - Herma 8840", "3.29016", "2.00", "mm"},
        {"Horiz: 88.14 x 44.96 mm - Formtec LS-3510", "3.470078", "1.770078", "mm"},
        {"Horiz: 80.37 x 50.80 mm - Avery C2354", "3.164173", "2.00", "mm"},
        {"Horiz: 85.00 x 54.00 mm - Avery C32015,C32028,C9312", "3.34646", "2.125984", "mm"},
        {"Horiz: 99.06 x 67.73 mm - Avery C2165,L7565,J8565", "3.90", "2.6665354", "mm"},
        {"Horiz: 89.92 x 50.80 mm - Avery L7413", "3.54015748", "2.00", "mm"},
        {"Horiz: 90.00 x 52.00 mm - Avery L7414, L7415", "3.543307086", "2.04724409", "mm"},
        {"Horiz: 90.00 x 54.00 mm - Avery L7417, L7419", "3.543307086", "2.125984", "mm"},
        {"Horiz: 99.06 x 67.73 mm - Avery J8565,C2165,L7565", "3.90", "2.6665354", "mm"},
        {"Horiz: 85.00 x 54.00 mm - DECAdry SCB-6920,6921,6923", "3.34646", "2.125984", "mm"},
        {"Horiz: 85.00 x 55.00 mm - Sigel DP 8xx, DP xxx", "3.34646", "2.16535", "mm"},
        {"Vert:  2.00 x 3.50 in - Avery 8371,8859,5371,8373,5871,8869,5881,8879,5372 etc.", "2.00", "3.50",
         "in"},
        {"Vert:  2.00 x 3.43 in- Avery # J8414", "2.00", "3.43", "in"},
        {"Vert: 50.80 x 83.57 mm - Herma 8840", "2.00", "3.29016", "mm"},
        {"Vert: 44.96 x 88.14 mm - Formtec LS-3510", "1.770078", "3.470078", "mm"},
        {"Vert: 50.80 x 80.37 mm - Avery C2354", "2.00", "3.164173", "mm"},
        {"Vert: 54.00 x 85.00 mm - Avery C32015,C32028,C9312", "2.125984", "3.34646", "mm"},
        {"Vert: 67.73 x 99.06 mm - Avery C2165, L7565, J8565", "2.6665354", "3.90", "mm"},
        {"Vert: 50.80 x 89.92 mm - Avery L7413", "2.00", "3.54015748", "mm"},
        {"Vert: 52.00x 90.00 mm - Avery L7414, L7415", "2.04724409", "3.543307086", "mm"},
        {"Vert: 54.00x 90.00 mm - Avery L7417, L7419", "2.125984", "3.543307086", "mm"},
        {"Vert: 67.73x 99.06 mm - Avery J8565,C2165,L7565", "2.6665354", "3.90", "mm"},
        {"Vert: 54.00 x 85.00 mm - DECAdry SCB-6920,6921,6923", "2.125984", "3.34646", "mm"},
        {"Vert: 55.00 x 85.00 mm - Sigel DP 8xx, DP xxx", "2.16535", "3.34646", "mm"},
    };
    std::vector<CardSizeEntry> sizes;
    sizes.reserve(std::size(rows));
    // The braces fill the struct by position, so the table's columns must keep the order of the
    // CardSizeEntry fields.
    for (const auto& row : rows)
        sizes.push_back({QString::fromLatin1(row[0]), QString::fromLatin1(row[1]),
                         QString::fromLatin1(row[2]), QString::fromLatin1(row[3])});
    return sizes;
}

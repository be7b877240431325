#pragma once

#include <QString>

#include <string>

class IJobProgress;

// Makes a PDF of the page bitmaps bitmapBase + n + ".bmp" through the PDF library, one page per
// side, each bitmap stretched over a page of pageWidthPixels x pageHeightPixels at scale pixels
// per hundredth of an inch. index -1 takes sides 1 to count in order, any other value that side
// alone. The file is made under a temporary name beside pdfPath and takes its name only once it is
// complete, so a failed export leaves an existing file as it was. Tells the user how it went and
// returns whether the PDF was made.
bool WritePdfFile(int pageWidthPixels, int pageHeightPixels, float scale, const QString& pdfPath,
                  const QString& bitmapBase, int count, int index, IJobProgress& progress);

// Tells the user that the PDF could not be made, and why; without a cause, the likeliest.
void ShowPdfWriteError(const QString& pdfPath, const std::string& cause);

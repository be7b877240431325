#pragma once

#include "framework/CommandTarget.h"
#include "output/SheetLayout.h"

#include <QString>

class IOutputView;
class QImage;

// The card view's export: Save As Image and Export As PDF run the export options dialog, then
// every side asked for is drawn through the one drawing routine into a bitmap of dpi / 100
// pixels per card unit, alone or repeated over a sheet of cards, and written as a picture file
// by its extension or handed to the PDF library as one page per side. It keeps no state of its
// own between exports: the layout is the one the view's printing shares, and the PDF library's
// binding is process-wide.
class CCardExport : public CommandTarget
{
public:
    CCardExport(IOutputView& view, SheetLayout& layout);

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CCmdUI& ui) override;

    void OnFileSaveAsImage();
    void OnFileExportPdf();

    // The options dialog for the file and type given; on OK the layout and the document's sheet
    // take the answer and the export runs.
    void ExportWithOptions(const QString& path, const QString& type);
    // Draws one side (1 or 2) or, with -1, every side of the card at scale pixels per card unit
    // and writes picture files (the file's own name for one side, numbered by side for two) or
    // the PDF. Tells the user how it went.
    void RenderCardSides(const QString& path, float scale, int side, bool oneCard, bool isImage);

    // The layout a sheet is exported in, shared with printing.
    SheetLayout& Layout() const { return layout; }

private:
    // The side on a bitmap of the card's size: its colour, then its elements.
    QImage RenderSide(int side, float scale) const;
    // Writes the card, or with oneCard false the sheet of cards, under the path (numbered by side
    // when side is 0 or more), at 100 s dots per inch; false with the system's words for the
    // failure.
    bool SaveCardImage(const QString& path, const QImage& card, int side, float scale, bool oneCard,
                       QString& failure) const;
    QImage ComposeSheet(const QImage& card, float scale) const;

    IOutputView& view;
    SheetLayout& layout;
};

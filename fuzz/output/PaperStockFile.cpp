// Paper-stock layout files on hostile data: the records split whatever the separators, every
// listed layout reads, composes and reads again to the same counts and name, and its sheet draws
// in the print options dialog's preview without dividing by zero or running away.
#include "output/PaperStockFile.h"

#include "output/LayoutPreview.h"
#include "output/PaperStockLayout.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

std::string Joined(const PaperStockFile& file)
{
    std::string text;
    for (std::size_t index = 0; index < file.records.size(); ++index)
        text += (index ? PaperStockFile::recordSeparator : "") + file.records[index];
    return text;
}

void DrawPreview(const PaperStockLayout& layout)
{
    LayoutPreview preview;
    preview.sheetLayout = layout.AppliedTo(SheetLayout{});
    QImage image(64, 80, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    preview.Draw(painter, image.width());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PaperStockFile file;
    file.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    Check(!file.records.empty());

    // What is written reads back as the same records.
    PaperStockFile again;
    again.Parse(Joined(file));
    Check(again.records == file.records);

    const int listed = file.ListedCount();
    for (int index = 0; index < listed; ++index) {
        const std::string name = file.Name(index);
        Check(name.find('|') == std::string::npos);
        const auto layout = PaperStockLayout::Parse(file.records[static_cast<std::size_t>(index)]);
        if (!layout)
            continue;
        for (const int decimals : {3, 4}) {
            const auto composed = PaperStockLayout::Parse(layout->Compose(decimals));
            Check(composed && composed->name == layout->name && composed->rows == layout->rows &&
                  composed->columns == layout->columns);
        }
        DrawPreview(*layout);
        DrawPreview(layout->Turned());
    }
    return 0;
}

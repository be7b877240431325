// Card files and templates on hostile data: reading either succeeds or fails with an exception
// the document reports, a document that refuses a file keeps what it held, whatever was read
// paints at the smallest and the largest zoom, and it writes back into a file that reads again
// and saves again byte for byte. The fuzz script gives each input a short time limit, so a card
// that paints slowly is found too.
#include "document/PlaketsDoc.h"
#include "elements/BkgImage.h"
#include "elements/Rectangle.h"
#include "framework/MessageBox.h"
#include "tests/document/CardFileBuffer.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The warnings and refusals of the header are answered without a word.
class SilentMessageBox : public IMessageBox
{
public:
    Answer Show(const std::string&, const std::string&, Buttons, Icon) override { return Answer::ok; }
};

// Every element of the card on a small picture, at the smallest and at the largest zoom.
void Paint(CPlaketsDoc& document)
{
    QImage canvas(400, 250, QImage::Format_ARGB32_Premultiplied);
    for (const double zoom : {0.25, 3.0})
        PaintCard(document, canvas, zoom);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Painting text needs the fonts of a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    // The documents read the user's profile: keep them away from the real settings.
    static QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    static SilentMessageBox silent;
    IMessageBox::Install(&silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // As a card file opened on its own.
    CPlaketsDoc card;
    if (ReadCard(card, bytes)) {
        Paint(card);
        const QByteArray saved = WrittenCard(card);
        CPlaketsDoc again;
        if (!ReadCard(again, saved) || WrittenCard(again) != saved)
            std::abort();
    }

    // As a template read into a card that already holds elements, as a new card is made.
    CPlaketsDoc target;
    target.elements.push_back(std::make_unique<CBkgImage>(QImage(2, 2, QImage::Format_ARGB32), 350, 200));
    target.elements.push_back(std::make_unique<CRectangle>(Point(60, 60), Point(80, 80)));
    const std::int32_t sideCount = target.sideCount;
    if (!ReadCard(target, bytes) && (target.elements.size() != 2 || target.sideCount != sideCount))
        std::abort();
    return 0;
}

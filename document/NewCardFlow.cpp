#include "document/NewCardFlow.h"

#include "document/CardScaling.h"
#include "document/DocumentEdit.h"
#include "document/NewCardChoice.h"
#include "document/PictureLoading.h"
#include "document/PlaketsDoc.h"
#include "elements/BkgImage.h"
#include "framework/Archive.h"
#include "framework/FileException.h"
#include "framework/MessageBox.h"
#include "framework/ModalDialog.h"
#include "framework/SaveLoadErrorMessage.h"
#include "framework/UserException.h"

#include <QFile>

#include <charconv>
#include <iterator>

namespace {

// Whole hundredths of an inch times scale, truncated as the card file keeps them. The dialog's
// single-precision inches are taken at the decimal value they were typed as (2.01 is 2.0099999 as
// a float), so a typed 2.01 inches is 201 hundredths and not 200.
std::int32_t CardUnits(float inches, double scale)
{
    char digits[32];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), inches);
    double typed = 0;
    std::from_chars(std::begin(digits), written.ptr, typed);
    return TruncatedToInt32(typed * 100.0 * scale + 1e-9);
}

// Reads the template into the document; false when it could not be used (the user has been told).
bool LoadTemplate(CPlaketsDoc& document, const QString& path)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw CFileException::FromDevice(file);
        CArchive archive(file, CArchive::Mode::load);
        document.Serialize(archive);
    } catch (const CUserException&) {
        return false;
    } catch (const std::exception& error) {
        ShowMessageBox(SaveLoadErrorMessage(error, CArchive::Mode::load), IMessageBox::Buttons::ok,
                       IMessageBox::Icon::warning);
        return false;
    }
    return true;
}

} // namespace

void RunNewCardWizard(CPlaketsDoc& document)
{
    NewCardChoice choice;
    choice.sizeMode = 0;
    choice.blankDocument = 0;
    if (!ModalDialog<NewCardChoice>::Run(choice))
        return;
    QString templatePath = choice.templatePath;
    QString backgroundPath = choice.backgroundPath;
    if (choice.blankDocument) {
        templatePath.clear();
        backgroundPath.clear();
    }

    // Scaling divides by the template's own size: a template without one is not used.
    if (!templatePath.isEmpty() && (choice.templateWidth <= 0 || choice.templateHeight <= 0)) {
        ShowMessageBox("This template cannot be used: its card has no width or height.",
                       IMessageBox::Buttons::ok, IMessageBox::Icon::warning);
        templatePath.clear();
    }
    // The new card's size and sides are where it starts: only a template and a background change
    // it from a blank card, and mark it modified. None of it can be undone.
    CDocumentEdit edit(document, CDocumentEdit::Undo::none);
    const bool withTemplate = !templatePath.isEmpty() && LoadTemplate(document, templatePath);
    if (withTemplate) {
        edit.Change();
        document.LoadShadowDefaults();
        for (const auto& element : document.elements) {
            element->docShadowColor = document.shadowColor;
            element->docShadowLength = document.shadowLength;
        }
    }

    document.cardWidthFine = CardUnits(choice.cardWidth, 1000.0);
    document.cardHeightFine = CardUnits(choice.cardHeight, 1000.0);
    document.cardWidth = CardUnits(choice.cardWidth, 1.0);
    document.cardHeight = CardUnits(choice.cardHeight, 1.0);

    if (withTemplate) {
        const float sx = float(document.cardWidth) / float(choice.templateWidth);
        const float sy = float(document.cardHeight) / float(choice.templateHeight);
        for (const auto& element : document.elements) {
            const Rect scaled = ScaledAboutCardOrigin(element->GetRect(), sx, sy);
            element->ResizeTo(scaled.left, scaled.top, scaled.right, scaled.bottom);
            document.FillPlaceholders(element.get());
        }
    }

    if (!backgroundPath.isEmpty()) {
        const QImage bitmap = LoadChosenPicture(backgroundPath);
        if (!bitmap.isNull())
            document.AddElement(edit,
                                std::make_unique<CBkgImage>(bitmap, document.cardWidth, document.cardHeight),
                                CPlaketsDoc::Placement::bottom);
    }

    document.sideCount = choice.twoSided == 1 ? 2 : 1;
    edit.Commit();
}

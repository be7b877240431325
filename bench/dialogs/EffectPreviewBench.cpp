/*
 * Times one slider step of an image effect preview in a real window. The setup puts a card view
 * and a properties sheet side by side, installs both globally and selects a large generated
 * picture. The backup is switched on before the dialog opens and off after the loop, which sends
 * keys to the slider and repaints.
 */
#include "dialogs/ModelessPropSheet.h"
#include "dialogs/PageSlider.h"
#include "dialogs/SliderOneDlg.h"
#include "document/PlaketsDoc.h"
#include "elements/ImageEffectId.h"
#include "elements/KvImage.h"
#include "view/ActiveCardView.h"
#include "view/PlaketsView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int pictureWidth = 2000;
constexpr int pictureHeight = 1500;

QImage Photo()
{
    // The fixed seed yields the same noise on every run, which keeps timings comparable.
    QRandomGenerator random(7);
    QImage image(pictureWidth, pictureHeight, QImage::Format_ARGB32);
    for (int y = 0; y < pictureHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Setting the top byte makes each pixel opaque whatever the generator returns: 0x12345678
        // becomes 0xFF345678.
        for (int x = 0; x < pictureWidth; ++x)
            line[x] = random.generate() | 0xFF000000u;
    }
    return image;
}

void PressAndRelease(QWidget* widget, Qt::Key key)
{
    // sendEvent delivers at once and takes no ownership, so the events can live on the stack.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

} // namespace

// One step of the Brightness dialog's slider on a 2000 x 1500 picture selected in a shown card
// view: the key moves the slider, its release previews the effect from the picture's backup, and
// the card view repaints.
static void BM_BrightnessPreviewStep(benchmark::State& state)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    CPlaketsDoc document;
    QWidget window;
    auto* cardView = new CPlaketsView(&document, &window);
    auto* sheet = new CModelessPropSheet(ElementType::Base, &window);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(cardView);
    layout->addWidget(sheet);
    window.resize(1100, 900);
    window.show();
    IPropertiesSheet::Install(sheet);
    ActiveCardView::Install([cardView] { return cardView; });

    auto picture =
        std::make_unique<CKvImage>(Point(60, 60), Photo(), document.cardWidth, document.cardHeight, false);
    // Taken before the move, which leaves picture null; from then on the document owns the
    // element.
    CElement* selected = picture.get();
    document.elements.push_back(std::move(picture));
    document.AddToSelection(selected);
    cardView->ShowElementProperties(selected, false);
    QApplication::processEvents();

    cardView->OnImageEditBackup(1);
    CSliderOneDlg dialog;
    dialog.effectId = EFFECT_BRIGHTNESS;
    dialog.sliders[0] = {-250, 250, 20, 0, 10, 10, QStringLiteral("Brightness :")};
    dialog.InitOnce();
    dialog.show();
    QApplication::processEvents();
    auto* slider = dialog.findChild<CPageSlider*>(QStringLiteral("slider1"));
    bool up = true;
    for (auto _ : state) {
        // Alternating keys swing the slider about its start; one direction alone would reach the
        // end of the range, where a key moves nothing.
        PressAndRelease(slider, up ? Qt::Key_PageUp : Qt::Key_PageDown);
        up = !up;
        cardView->viewport()->repaint();
    }
    cardView->OnImageEditBackup(0);
    // The view and sheet are destroyed with the window on return, so the global hooks let go of
    // them first.
    ActiveCardView::Install({});
    IPropertiesSheet::Install(nullptr);
}
BENCHMARK(BM_BrightnessPreviewStep)->Unit(benchmark::kMillisecond);

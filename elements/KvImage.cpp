/*
 * Keeps a picture as a drawing element: pixels arrive from an inserted image or an archive, are
 * changed by numbered effects and are painted into the element's box. SetPicture takes in new
 * pixels and sets their size and the transparency flag along with them. ApplyEffect refreshes the
 * size, then RunEffect chooses a CImageProcessor operation, a flip or turn, or an edge effect
 * drawn on a separate opaque bitmap. While a preview runs, effects that take settings start again
 * from previewBackup. picWidth and picHeight size each engine made here, so they must match the
 * picture before its pixels are copied or changed.
 */
#include "elements/KvImage.h"

#include "elements/BoundedPaint.h"
#include "elements/CommonLib.h"
#include "elements/DrawingPipeline.h"
#include "elements/FillShape.h"
#include "elements/ImageEffectId.h"
#include "elements/ImageEffectParams.h"
#include "elements/ImageProcessor.h"
#include "elements/OutlinePen.h"
#include "elements/PicturePixels.h"
#include "framework/Archive.h"
#include "framework/ClassicRandom.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <array>
#include <limits>
#include <new>
#include <utility>

namespace {

// Effect ids that no page sends but that old callers may: a stronger sharpen and fade edges.
constexpr int unsentSharpenMore = 2016;
constexpr int unsentFadeEdges = 2017;

// 25 equal weights, used with divisor 25, so each result is the plain average of a 5 x 5 area.
constexpr std::array<int, 25> blurKernel = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                            1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// The weights add up to 7, the divisor used with them, so flat areas keep their value: 15 * 100 -
// 8 * 100 = 700, and 700 / 7 = 100. A pixel of 110 whose neighbours read 100 becomes 850 / 7 =
// 121.
constexpr std::array<int, 9> sharpenKernel = {-1, -1, -1, -1, 15, -1, -1, -1, -1};
// The weights add up to 1, so no division is needed to keep flat areas. The same 110 among 100s
// becomes 990 - 800 = 190, a much stronger step.
constexpr std::array<int, 9> sharpenMoreKernel = {-1, -1, -1, -1, 9, -1, -1, -1, -1};

// The edge effects see transparent pixels in this colour and give them back by it.
constexpr QRgb edgeKeyRgb = 0x00007B;
constexpr COLORREF edgeShadowColor = 0x6F6F6F;
constexpr int edgeShadowOffset = 5;
constexpr int edgeShadowBlurLevel = 2;

// Alpha 0 with white colour bits.
constexpr QRgb keyedPixel = 0x00FFFFFF;
constexpr QRgb rgbBits = 0x00FFFFFF;

const char* const effectFailedMessage = "IMAGE PROCESSING: Unexpected Error occurred... \nPlease close and "
                                        "re-open the application and try again!";

// The picture as the edge effects draw on it: opaque, with fully transparent pixels in the edge
// key colour. A partly transparent pixel keeps its own colour rather than taking on the key's, so
// that soft edges do not come back with a dark blue fringe.
QImage OnEdgeKeyColor(const QImage& picture)
{
    QImage device(picture.size(), QImage::Format_RGB32);
    // QImage reports a failed allocation as a null image. Throwing turns it into the error message
    // that ApplyEffect shows.
    if (device.isNull())
        throw std::bad_alloc();
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        // Rows are read as whole QRgb values, so the picture must have 32 bits per pixel.
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(device.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = qAlpha(from[x]) == 0 ? 0xFF000000u | edgeKeyRgb : 0xFF000000u | from[x];
    }
    return device;
}

// Visits every pixel of the picture's rows.
template <class PixelChange>
void ForEachPixel(QImage& picture, PixelChange change)
{
    // Held apart: the compiler cannot tell that the writes leave the picture's size alone.
    const int width = picture.width();
    const int height = picture.height();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = change(row[x]);
    }
}

// The cast drops the fraction, so even 1 shrinks to 0. Rounding to nearest would hold 1 at 1 and
// FittedSize might never end.
std::int32_t ShrunkByAFifth(std::int32_t extent)
{
    return std::int32_t(extent * 0.8);
}

// The inserted picture's size in card units: its pixel size, shrunk until it fits the card with
// 10 units to spare. A card too small for any picture stops the shrinking at nothing.
Point FittedSize(const QSize& pixels, std::int32_t cardWidth, std::int32_t cardHeight)
{
    std::int32_t width = pixels.width();
    std::int32_t height = pixels.height();
    // Worked out in 64 bits so that subtracting from a very small card extent cannot overflow. The
    // room may be negative, in which case no size fits.
    const std::int64_t roomX = std::int64_t(cardWidth) - 10;
    const std::int64_t roomY = std::int64_t(cardHeight) - 10;
    // Both sides shrink together to keep the proportions, up to truncation. A 1000 x 500 picture
    // on an 810 x 610 card has 800 x 600 units of room, so one step to 800 x 400 is enough.
    while ((width > roomX || height > roomY) && (width > 0 || height > 0)) {
        width = ShrunkByAFifth(width);
        height = ShrunkByAFifth(height);
    }
    return Point(width, height);
}

} // namespace

const CRuntimeClass CKvImage::runtimeClass = CRuntimeClass::Of<CKvImage>("CKvImage");

// Only the element's box is shrunk to the card; the pixels keep their full resolution.
CKvImage::CKvImage(const Point& from, const QImage& source, std::int32_t cardWidth, std::int32_t cardHeight,
                   bool colourKey)
    : CElement(from, from + FittedSize(source.size(), cardWidth, cardHeight), ElementType::KvImage)
{
    if (colourKey)
        ApplyColorKey(source, insertColorKey);
    else
        SetPicture(source);
}

std::unique_ptr<CElement> CKvImage::Clone() const
{
    return CloneSharingPixels();
}

std::unique_ptr<CKvImage> CKvImage::CloneWithPixels() const
{
    auto clone = CloneSharingPixels();
    clone->picture = picture.Copy();
    return clone;
}

// The size and the transparency flag travel with the picture, since pixel copies and the edge
// effects depend on them describing the same pixels.
std::unique_ptr<CKvImage> CKvImage::CloneSharingPixels() const
{
    auto clone = CloneAttributes(*this);
    clone->picWidth = picWidth;
    clone->picHeight = picHeight;
    clone->hasTransparency = hasTransparency;
    clone->picture = picture;
    return clone;
}

void CKvImage::SetPicture(const QImage& image)
{
    picture = SharedPicture(PicturePixels::ToArgb(image));
    picWidth = picture->width();
    picHeight = picture->height();
    // Found when pixels are taken in and not worked out again after an effect. ApplyEdgeEffect
    // uses it to decide whether key-coloured pixels turn transparent.
    hasTransparency = PicturePixels::HasTransparentPixel(*picture);
}

void CKvImage::ApplyColorKey(const QImage& source, COLORREF key)
{
    const CWaitCursor wait;
    QImage keyed = PicturePixels::ToArgb(source);
    // COLORREF keeps red in its lowest byte and QRgb in its third, so the key is rebuilt channel
    // by channel: 0x0000FF becomes 0xFF0000. qRgb sets alpha to 255, which the mask removes, so
    // pixels match whatever their alpha.
    const QRgb keyRgb = qRgb(ColorRefRed(key), ColorRefGreen(key), ColorRefBlue(key)) & rgbBits;
    ForEachPixel(keyed, [keyRgb](QRgb pixel) { return (pixel & rgbBits) == keyRgb ? keyedPixel : pixel; });
    // Keyed pixels count as transparent too, as they do once the picture is read back from a file.
    SetPicture(keyed);
}

void CKvImage::Serialize(CArchive& archive)
{
    CElement::Serialize(archive);
    if (archive.IsStoring()) {
        PicturePixels::Store(archive, *picture);
        picWidth = picture->width();
        picHeight = picture->height();
    } else {
        // Loading goes through SetPicture so that the size and transparency flag are derived from
        // the loaded pixels.
        SetPicture(PicturePixels::Load(archive));
    }
}

void CKvImage::DrawInCell(QPainter& painter, const QPointF& cellShift)
{
    const DrawingPipeline drawing(*this, painter, cellShift);
    fillPattern = FillPattern::Solid;
    const QRectF& box = drawing.Rect();
    if (noFill == 0 && shadowOn != 0)
        painter.fillRect(box.translated(drawing.ShadowOffset()), drawing.ShadowColor());
    // The outline is stroked before the picture is drawn, because the picture has to cover its
    // inner half. A penWidth of 4 gives a stroke of 5, of which 2.5 units lie outside the box. At
    // the largest 32-bit value the extra unit is left out, as adding it would overflow.
    if (penWidth > 0) {
        QPainterPath outline;
        outline.addRect(box);
        // One unit wider than the pen of the shapes: the picture covers the inner half.
        const std::int32_t width =
            penWidth < std::numeric_limits<std::int32_t>::max() ? penWidth + 1 : penWidth;
        BoundedPaint::StrokePath(painter, outline, OutlinePen(ArgbToQColor(lineColor), width, dashStyle));
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box, *picture);
}

void CKvImage::ApplyEffect(int effectId, const ImageEffectParams& params)
{
    if (effectId < EFFECT_BRIGHTNESS)
        return;
    const CWaitCursor wait;
    try {
        // RunEffect builds its engine from picWidth and picHeight, so they are refreshed first.
        TakePictureSize();
        RunEffect(effectId, params);
    } catch (...) {
        ShowMessageBox(effectFailedMessage, IMessageBox::Buttons::ok, IMessageBox::Icon::error);
    }
}

void CKvImage::TakePictureSize()
{
    picWidth = picture->width();
    picHeight = picture->height();
}

void CKvImage::RunEffect(int effectId, const ImageEffectParams& params)
{
    if (picture->isNull())
        return;
    // RestorePreviewBackup writes through its own picture.Edit() call, so the cases below rely on
    // this reference still naming the image held by picture.
    QImage& pixels = picture.Edit();
    CImageProcessor engine(picWidth, picHeight);
    switch (effectId) {
    // Restoring first keeps preview steps from adding up: trying 50 and then 60 shows 60, not 110.
    // Effects without settings, such as invert, blur or flip, skip this and build on the current
    // pixels.
    case EFFECT_BRIGHTNESS:
        RestorePreviewBackup();
        engine.Brightness(pixels, params.value1);
        break;
    case EFFECT_CONTRAST:
        RestorePreviewBackup();
        engine.Contrast(pixels, params.value1);
        break;
    case EFFECT_COLOR_BALANCE:
        RestorePreviewBackup();
        engine.ColorBalance(pixels, params.value1, params.value2, params.value3);
        break;
    case EFFECT_INVERT_COLOR:
        engine.Invert(pixels);
        break;
    case EFFECT_CONVERT_TO_GRAY:
        engine.ToGray(pixels);
        break;
    case EFFECT_BLACK_WHITE:
        RestorePreviewBackup();
        engine.ToBlackAndWhite(pixels, params.value1);
        break;
    case EFFECT_BLUR:
        engine.Convolve(pixels, blurKernel, 5, 25, 0);
        break;
    case EFFECT_EMBOSS:
        RestorePreviewBackup();
        engine.Emboss(pixels, params.value1, true);
        break;
    case EFFECT_SHARPEN:
        engine.Convolve(pixels, sharpenKernel, 3, 7, 0);
        break;
    case EFFECT_SOLARIZE:
        RestorePreviewBackup();
        engine.Solarize(pixels, params.value1);
        break;
    case unsentSharpenMore:
        engine.Convolve(pixels, sharpenMoreKernel, 3, 1, 0);
        break;
    case unsentFadeEdges:
    case EFFECT_FADE_EDGES:
        RestorePreviewBackup();
        engine.FadeEdges(pixels, params.value1, params.SideMask(), params.backColor);
        break;
    case EFFECT_FLIP_HORIZONTAL:
        pixels = pixels.mirrored(true, false);
        break;
    case EFFECT_FLIP_VERTICAL:
        pixels = pixels.mirrored(false, true);
        break;
    case EFFECT_TORN_EDGES:
    case EFFECT_SAW_EDGES:
    case EFFECT_SHARKTOOTH_EDGES:
    case EFFECT_WAVE_EDGES:
        RestorePreviewBackup();
        ApplyEdgeEffect(effectId, params);
        break;
    case EFFECT_BEVELED_EDGES:
        RestorePreviewBackup();
        engine.BevelEdges(pixels, params.value1);
        break;
    case EFFECT_ROTATE_RIGHT:
        Rotate(90);
        break;
    case EFFECT_ROTATE_LEFT:
        Rotate(270);
        break;
    default:
        break;
    }
}

void CKvImage::RestorePreviewBackup()
{
    // Without a running preview nothing is restored and the effect works on the current pixels.
    // The sizes can differ after a turn: a 400 x 300 backup no longer fits a picture that is now
    // 300 x 400 and is left unused.
    if (previewRunning && previewBackup.size() == picture->size())
        CopyPixels(picture.Edit(), previewBackup);
}

void CKvImage::ApplyEdgeEffect(int effectId, const ImageEffectParams& params)
{
    MakeOpaque();
    QImage device = OnEdgeKeyColor(*picture);
    CCommonLib::ApplyEdgeEffect(device, effectId, params.value1, params.SideMask(), params.backColor,
                                params.shadow != 0, edgeShadowColor, edgeShadowOffset, edgeShadowOffset,
                                edgeShadowBlurLevel, ClassicRandom::Process());
    // With the shadow the result is larger; the picture keeps its own top-left part.
    CopyPixels(picture.Edit(), device);
    // An opaque picture skips this step, so its own pixels that happen to have the key colour stay
    // visible.
    if (hasTransparency)
        RestoreTransparency();
    if (opacity != 255)
        ApplyOpacity();
}

void CKvImage::Rotate(int degrees)
{
    QImage& pixels = picture.Edit();
    pixels = pixels.transformed(QTransform().rotate(degrees));
    // A quarter turn exchanges the sides; the stored size follows so that later copies cover the
    // turned picture. The element's box is not changed here.
    std::swap(picWidth, picHeight);
}

void CKvImage::SetPreviewMode(int mode)
{
    if (mode == previewUnchanged)
        return;
    TakePictureSize();
    // The backup is a separate image filled pixel by pixel, so effects tried on the picture do not
    // reach it.
    if (mode == previewStart) {
        previewBackup = QImage(picWidth, picHeight, QImage::Format_ARGB32);
        CopyPixels(previewBackup, *picture);
        previewRunning = true;
        return;
    }
    // Any other mode ends the preview by putting the saved pixels back, so an effect that is to
    // stay must be applied again afterwards. The restore has to come before the backup and the
    // flag are cleared, as it needs both.
    RestorePreviewBackup();
    previewBackup = QImage();
    previewRunning = false;
}

void CKvImage::ApplyOpacity()
{
    SetVisibleAlpha(opacity);
}

void CKvImage::MakeOpaque()
{
    if (opacity != 255)
        SetVisibleAlpha(255);
}

// Gives one alpha to each pixel that is not fully transparent, replacing partial values too: with
// 255, 0x80112233 becomes 0xFF112233. Pixels of alpha 0 are passed over, otherwise the see-through
// parts would appear.
void CKvImage::SetVisibleAlpha(std::uint8_t alpha)
{
    // Widened to unsigned before the shift, since 255 shifted by 24 does not fit a signed 32-bit
    // int.
    const QRgb alphaBits = QRgb(alpha) << 24;
    ForEachPixel(picture.Edit(), [alphaBits](QRgb pixel) {
        return qAlpha(pixel) == 0 ? pixel : (pixel & rgbBits) | alphaBits;
    });
}

// Undoes the colouring of OnEdgeKeyColor. The colour is compared without alpha, and the value
// written has a zero top byte, which makes the pixel fully transparent.
void CKvImage::RestoreTransparency()
{
    ForEachPixel(picture.Edit(),
                 [](QRgb pixel) { return (pixel & rgbBits) == edgeKeyRgb ? edgeKeyRgb : pixel; });
}

void CKvImage::CopyPixels(QImage& destination, const QImage& source) const
{
    // The area copied is the stored picture size, so a larger source gives only its top-left part.
    CImageProcessor(picWidth, picHeight).CopyPixels(destination, source);
}

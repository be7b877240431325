#pragma once

#include "elements/Element.h"
#include "elements/SharedPicture.h"
#include "framework/Colors.h"

#include <QImage>

struct ImageEffectParams;

// An inserted picture, logo or clip-art. Its pixels are shared with the clones made by Clone (the
// undo history), so recording a level copies no pixel data and an effect shows in every clone;
// CloneWithPixels gives the copy pixels of its own. The picture is changed by the image effects,
// and an effect dialog can try settings on it and go back to the pixels it started from
// (SetPreviewMode).
class CKvImage : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Inserted and pasted pictures make this colour transparent.
    static constexpr COLORREF insertColorKey = 0xFFFEFD;

    // Modes of SetPreviewMode.
    static constexpr int previewUnchanged = -1;
    static constexpr int previewEnd = 0;
    static constexpr int previewStart = 1;

    // Reading: no picture until the record brings one.
    CKvImage() = default;
    // A picture with its top-left corner at from, as large as its pixels or, when that does not fit
    // the card with 10 units to spare, shrunk by a fifth as often as needed. With colourKey the
    // element holds a copy of source in which insertColorKey is transparent white; otherwise it
    // holds source itself. Callers refuse sources with a side above PicturePixels::maxSide, which a
    // card file could not be read back with (LoadImageFile never gives one).
    CKvImage(const Point& from, const QImage& source, std::int32_t cardWidth, std::int32_t cardHeight,
             bool colourKey);

    std::unique_ptr<CElement> Clone() const override;
    std::unique_ptr<CKvImage> CloneWithPixels() const;
    // The base record followed by the pixels.
    void Serialize(CArchive& archive) override;
    // The shadow (unless unfilled) and the outline of the box, then the picture stretched into
    // it; the picture's own alpha carries the opacity.
    void DrawInCell(QPainter& painter, const QPointF& cellShift) override;

    // Takes the pixels as 32-bit ARGB and notes whether any pixel is fully transparent.
    void SetPicture(const QImage& image);
    // The picture becomes a copy of source in which every pixel of the key's red, green and blue
    // (whatever its alpha) is transparent white.
    void ApplyColorKey(const QImage& source, COLORREF key);

    // Applies one image effect (ImageEffectId) with its parameters; ids without an effect do
    // nothing. While a preview runs, the effects that a dialog previews start again from the pixels
    // the preview began with. A failure is reported to the user, and the picture keeps what the
    // effect had done by then.
    void ApplyEffect(int effectId, const ImageEffectParams& params);
    // previewStart keeps a copy of the pixels for an effect dialog; previewEnd (or any other value
    // but previewUnchanged) puts it back and drops it. A copy that no longer matches the picture's
    // size is dropped without being put back.
    void SetPreviewMode(int mode);

    // Every pixel that is not fully transparent takes the element's opacity as its alpha.
    void ApplyOpacity();
    // Unless the element is opaque, every pixel that is not fully transparent becomes opaque.
    void MakeOpaque();
    // Pixels of the edge effects' key colour (red 0, green 0, blue 123) become fully transparent.
    void RestoreTransparency();
    // Copies the picWidth x picHeight area from the top-left corner of source into destination.
    void CopyPixels(QImage& destination, const QImage& source) const;

    std::int32_t picWidth = 0;
    std::int32_t picHeight = 0;
    bool previewRunning = false;  // an effect dialog's preview holds a backup
    bool hasTransparency = false; // pixels of alpha 0 that must survive an edge effect
    SharedPicture picture;        // Format_ARGB32
    QImage previewBackup;         // null while no preview runs; never shared with clones

private:
    std::unique_ptr<CKvImage> CloneSharingPixels() const;

    // A clone sharing the pixels may have turned them: the size follows the pixels.
    void TakePictureSize();
    void RunEffect(int effectId, const ImageEffectParams& params);
    void RestorePreviewBackup();
    void ApplyEdgeEffect(int effectId, const ImageEffectParams& params);
    void Rotate(int degrees);
    // Sets the alpha of every pixel whose alpha is not 0.
    void SetVisibleAlpha(std::uint8_t alpha);
};

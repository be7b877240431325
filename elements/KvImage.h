#pragma once

#include "elements/Element.h"

#include <QImage>

// An inserted picture, logo or clip-art. Its pixels are shared with the clones made by Clone (the
// undo history), so recording a level copies no pixel data; CloneWithPixels gives the copy
// pixels of its own.
class CKvImage : public CElement
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Reading: no picture until the record brings one.
    CKvImage() = default;

    std::unique_ptr<CElement> Clone() const override;
    std::unique_ptr<CKvImage> CloneWithPixels() const;
    // The base record followed by the pixels.
    void Serialize(CArchive& archive) override;

    // Takes the pixels as 32-bit ARGB and notes whether any pixel is fully transparent.
    void SetPicture(const QImage& image);

    std::int32_t picWidth = 0;
    std::int32_t picHeight = 0;
    bool previewRunning = false;  // an effect dialog's preview holds a backup
    bool hasTransparency = false; // pixels of alpha 0 that must survive an edge effect
    QImage picture;               // Format_ARGB32
    QImage previewBackup;         // null while no preview runs; never shared with clones

private:
    std::unique_ptr<CKvImage> CloneSharingPixels() const;
};

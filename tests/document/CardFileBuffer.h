#pragma once

#include "document/PlaketsDoc.h"
#include "framework/Archive.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <exception>

// Card files in memory, written and read through the document's own serialisation, and cards
// painted as the card view paints them; for tests and the card-file fuzz target.

inline QByteArray WrittenCard(CPlaketsDoc& document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive archive(buffer, CArchive::Mode::store);
    document.Serialize(archive);
    return bytes;
}

// Reads the bytes into the document as a card file; false when they are refused.
inline bool ReadCard(CPlaketsDoc& document, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        CArchive archive(buffer, CArchive::Mode::load);
        document.Serialize(archive);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Every element of the card on the image at the zoom, the card's corner 20 pixels in.
inline void PaintCard(CPlaketsDoc& document, QImage& image, double zoom)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setTransform(QTransform(zoom, 0, 0, zoom, 20 - 50 * zoom, 20 - 50 * zoom));
    for (const auto& element : document.elements)
        element->Draw(painter);
}

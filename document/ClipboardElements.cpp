#include "document/ClipboardElements.h"

#include "elements/ElementClasses.h"
#include "framework/Archive.h"

#include <QBuffer>

namespace {

// Nothing but the element classes can come off the clipboard, whatever else the program registers.
const ClassRegistry& ElementClassesOnly()
{
    static const ClassRegistry registry = [] {
        ClassRegistry classes;
        RegisterElementClasses(classes);
        return classes;
    }();
    return registry;
}

} // namespace

QByteArray ClipboardElements::Write(const std::vector<CElement*>& elements)
{
    QByteArray payload;
    QBuffer buffer(&payload);
    buffer.open(QIODevice::WriteOnly);
    CArchive archive(buffer, CArchive::Mode::store, ElementClassesOnly());
    archive.WriteInt32(ArchiveContext::currentElementStream);
    archive.WriteObjectList(elements);
    return payload;
}

ElementList ClipboardElements::Read(const QByteArray& payload)
{
    QBuffer buffer;
    buffer.setData(payload);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(buffer, CArchive::Mode::load, ElementClassesOnly());
    archive.Context().ElementStreamVersion = archive.ReadInt32();
    // The records are in the current layout whatever card file was read last.
    archive.Context().FileFormatVersion = ArchiveContext::currentFileFormat;
    return archive.ReadOwnedObjectList<CElement>();
}

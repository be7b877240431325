#include "PagePicture.h"

#include <QFileInfo>
#include <QImageReader>

#include <cstring>
#include <mutex>

namespace {

// Qt's readers refuse a picture whose pixels take more than a process-wide allocation limit. The
// limit is raised to what this picture needs while it is read and put back afterwards; pictures
// read on other threads meanwhile are held to the higher limit, never to less than their own.
class RaisedAllocationLimit
{
public:
    explicit RaisedAllocationLimit(std::int64_t pixels)
        : lock(Mutex())
        , previous(QImageReader::allocationLimit())
    {
        // Eight bytes a pixel covers the widest format a reader decodes into.
        const std::int64_t megabytes = pixels * 8 / (1 << 20) + 1;
        if (previous != 0 && megabytes > previous)
            QImageReader::setAllocationLimit(static_cast<int>(megabytes));
    }
    ~RaisedAllocationLimit() { QImageReader::setAllocationLimit(previous); }
    RaisedAllocationLimit(const RaisedAllocationLimit&) = delete;
    RaisedAllocationLimit& operator=(const RaisedAllocationLimit&) = delete;

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    std::lock_guard<std::mutex> lock;
    int previous;
};

std::string Text(const QString& text)
{
    return text.toStdString();
}

std::string SizeText(QSize size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pixels";
}

} // namespace

bool PagePicture::Read(const QString& fileName)
{
    width = height = 0;
    rgb = QImage();
    packed.clear();
    error.clear();
    QImageReader reader(fileName);
    const QSize size = reader.size();
    if (!size.isValid()) {
        if (!QFileInfo::exists(fileName))
            return Fail("The page picture " + Text(fileName) + " is missing.");
        return Fail("The page picture " + Text(fileName) +
                    " could not be read: " + Text(reader.errorString()) + ".");
    }
    const std::int64_t pixels = std::int64_t(size.width()) * size.height();
    if (pixels > mostPixels)
        return Fail("The page picture of " + SizeText(size) + " is larger than the PDF writer takes (" +
                    std::to_string(mostPixels) + " pixels at most).");
    QImage picture;
    {
        const RaisedAllocationLimit limit(pixels);
        // With its header read, a picture fails for want of memory or for damaged data.
        if (!reader.read(&picture))
            return Fail("The page picture of " + SizeText(size) +
                        " could not be read, for want of memory or for damaged data: " +
                        Text(reader.errorString()) + ".");
    }
    picture.convertTo(QImage::Format_RGB888);
    if (picture.isNull() || picture.format() != QImage::Format_RGB888)
        return Fail("There is not enough memory for the page picture of " + SizeText(size) + ".");
    width = picture.width();
    height = picture.height();
    const std::size_t rowBytes = std::size_t(width) * 3;
    if (std::size_t(picture.bytesPerLine()) == rowBytes) {
        rgb = std::move(picture);
        return true;
    }
    packed.resize(rowBytes * std::size_t(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(packed.data() + rowBytes * std::size_t(y), picture.constScanLine(y), rowBytes);
    return true;
}

const unsigned char* PagePicture::Samples() const
{
    return packed.empty() ? rgb.constBits() : packed.data();
}

bool PagePicture::Fail(std::string cause)
{
    error = std::move(cause);
    return false;
}

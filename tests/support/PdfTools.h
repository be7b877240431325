#pragma once

#include <QImage>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <vector>

// PDFs checked as their readers see them, with poppler's tools and qpdf.
namespace PdfTools {

// Output of a tool, with its exit code (-1 when it did not finish).
struct ToolRun
{
    int exitCode = -1;
    QString output;
};

inline ToolRun Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// Whether qpdf finds the file sound.
inline bool Check(const QString& pdf)
{
    return Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}).exitCode == 0;
}

// pdfinfo's lines as fields, for pages 1 to 9: "Pages" -> "2", "Page 1 size" -> "252 x 144 pts".
inline QMap<QString, QString> Info(const QString& pdf)
{
    QMap<QString, QString> fields;
    const ToolRun run = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                        QStringLiteral("-l"), QStringLiteral("9"), pdf});
    for (const QString& line : run.output.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            fields.insert(line.left(colon).simplified(), line.mid(colon + 1).trimmed());
    }
    return fields;
}

// The pictures the file stores, in page order, exactly as stored.
inline std::vector<QImage> Images(const QString& pdf, const QString& prefix)
{
    std::vector<QImage> images;
    if (Run(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefix}).exitCode != 0)
        return images;
    for (int index = 0;; ++index) {
        const QImage image(prefix + QStringLiteral("-%1.png").arg(index, 3, 10, QLatin1Char('0')));
        if (image.isNull())
            return images;
        images.push_back(image.convertToFormat(QImage::Format_RGB32));
    }
}

// The sizes of the pictures the file stores, in page order, as pdfimages lists them; for
// pictures too large to take out.
inline std::vector<QSize> ImageSizes(const QString& pdf)
{
    std::vector<QSize> sizes;
    const ToolRun run = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    const QStringList lines = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype index = 2; run.exitCode == 0 && index < lines.size(); ++index) {
        const QStringList columns = lines[index].simplified().split(QLatin1Char(' '));
        if (columns.size() > 4)
            sizes.emplace_back(columns[3].toInt(), columns[4].toInt());
    }
    return sizes;
}

// One page rendered at the resolution, as a reader shows it.
inline QImage Render(const QString& pdf, int page, int dotsPerInch, const QString& prefix)
{
    const QString pageText = QString::number(page);
    if (Run(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), pageText, QStringLiteral("-l"), pageText,
                                         QStringLiteral("-r"), QString::number(dotsPerInch),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix})
            .exitCode != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace PdfTools

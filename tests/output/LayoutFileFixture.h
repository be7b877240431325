#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A layout file in a folder of its own, written and read back byte for byte.
class LayoutFileFixture
{
public:
    // Three layouts as the program writes them: added ones with three decimals, an edited one
    // with four, no separator after the last.
    static constexpr const char* threeLayouts =
        "Letter ten|5|2|0.000|0.000|0.500|0.750|8.500|11.000|3.500|2.000\r\n"
        "Spaced eight|4|2|0.2500|0.1000|0.7500|0.5000|8.5000|11.0000|3.5000|2.0000\r\n"
        "A4 ten|5|2|0.000|0.000|0.433|0.787|8.268|11.693|3.346|2.165";

    // count layouts of a hundred bytes or so each, named by their number.
    static QByteArray ManyLayouts(int count)
    {
        QByteArray text;
        for (int number = 1; number <= count; ++number) {
            if (number > 1)
                text += "\r\n";
            text += "Letter 8.5 x 11 in: 10 cards of 3.5 x 2 in, stock number " + QByteArray::number(number) +
                    "|5|2|0.000|0.000|0.500|0.750|8.500|11.000|3.500|2.000";
        }
        return text;
    }

    QString Path() const { return folder.filePath(QStringLiteral("paperstock.lay")); }

    void Write(const QByteArray& bytes) const
    {
        QFile file(Path());
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QByteArray Read() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

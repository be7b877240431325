/*
 * Times reading and writing a card file of 1000 elements. The fixture's SetUp builds the card and
 * saves it as busy.qlf in a temporary folder, outside the timed loops. One benchmark opens that
 * file on every pass; the other opens it once and then saves the document repeatedly under a
 * second name.
 */
#include "document/PlaketsDoc.h"
#include "elements/ClosedCurve.h"
#include "elements/FreehandLine.h"
#include "elements/KvImage.h"
#include "elements/Line.h"
#include "elements/Rectangle.h"
#include "elements/ShapeStar.h"
#include "elements/Text.h"

#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A card of 1000 elements as a busy design has them: shapes, texts, hand-drawn curves of 20
// points and now and then a small picture.
void FillCard(CPlaketsDoc& document, int count)
{
    // Kind, place and side come from the index alone, so each run gets the same mix. Index 320,
    // for example, starts at (70, 70).
    for (int index = 0; index < count; ++index) {
        const Point from(50 + index % 300, 50 + index % 150);
        const Point to(from.x + 40, from.y + 25);
        std::unique_ptr<CElement> element;
        switch (index % 6) {
        case 0:
            element = std::make_unique<CRectangle>(from, to);
            break;
        case 1: {
            auto text = std::make_unique<CText>(from, to);
            text->text = "Professional home improvement services";
            element = std::move(text);
            break;
        }
        case 2: {
            auto curve = std::make_unique<CClosedCurve>(from, to);
            for (int point = 0; point < 20; ++point)
                curve->AddPoint(Point(from.x + point * 2, from.y + point % 7));
            element = std::move(curve);
            break;
        }
        case 3:
            element = std::make_unique<CLine>(from, to);
            break;
        case 4:
            element = std::make_unique<CShapeStar>(from, to);
            break;
        default:
            // Only indexes that leave 5 on division by 6 get here. Those that also leave 5 on
            // division by 50 are 5, 155, 305 and so on up to 905: seven pictures in 1000 elements,
            // the rest freehand lines.
            if (index % 50 == 5) {
                auto picture = std::make_unique<CKvImage>();
                picture->SetPicture(QImage(32, 32, QImage::Format_ARGB32));
                picture->MoveTo(from.x, from.y, to.x, to.y);
                element = std::move(picture);
            } else {
                element = std::make_unique<CFreehandLine>(from, to);
            }
        }
        // Even indexes go to side 1 and odd ones to side 2.
        element->side = index % 2 + 1;
        document.elements.push_back(std::move(element));
    }
}

class CardFile : public benchmark::Fixture
{
public:
    void SetUp(benchmark::State&) override
    {
        // Away from the user's own settings: the documents read the profile.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        path = folder.filePath(QStringLiteral("busy.qlf"));
        CPlaketsDoc document;
        FillCard(document, 1000);
        document.OnSaveDocument(path);
    }

    QTemporaryDir folder;
    QString path;
};

} // namespace

BENCHMARK_F(CardFile, ReadThousandElements)(benchmark::State& state)
{
    for (auto _ : state) {
        // A new document on each pass, so its construction and destruction are timed along with
        // the read.
        CPlaketsDoc document;
        benchmark::DoNotOptimize(document.OnOpenDocument(path));
    }
}

BENCHMARK_F(CardFile, SaveThousandElements)(benchmark::State& state)
{
    CPlaketsDoc document;
    document.OnOpenDocument(path);
    // A separate name leaves busy.qlf, which SetUp wrote as the input, untouched.
    const QString copy = folder.filePath(QStringLiteral("copy.qlf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(document.OnSaveDocument(copy));
}

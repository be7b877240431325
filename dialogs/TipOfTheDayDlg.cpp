/*
 * Shows one tip at a time from a list read when the dialog opens. LoadTips fills tips and
 * tipCount, OnInitDialog picks a random start, and the two buttons move currentTip round the list,
 * with ShowCurrentTip putting the result in the label. tipCount has to equal the size of tips,
 * because ShowCurrentTip indexes the list without a check of its own.
 */
#include "dialogs/TipOfTheDayDlg.h"

#include "dialogs/DialogUnits.h"
#include "framework/AppFolders.h"
#include "framework/CaughtException.h"
#include "framework/ClassicRandom.h"
#include "framework/MessageBox.h"
#include "framework/TextHelpers.h"
#include "framework/Windows1252.h"
#include "view/Label.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr COLORREF white = 0xFFFFFF;

} // namespace

CTipOfTheDayDlg::CTipOfTheDayDlg(QWidget* parent)
    : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Tip of the Day"));
    setFixedSize(DialogUnits(*this, 248, 150));

    // Made before the picture and the tip label, which lie inside its rectangle: Qt stacks later
    // siblings above earlier ones.
    frameLabel = AddControl<CLabel>(*this, "tipFrame", 7, 7, 177, 122);
    frameLabel->SetSunken(true);
    auto* picture = AddControl<QLabel>(*this, "tipPicture", 11, 10, 84, 27);
    picture->setPixmap(QIcon(QStringLiteral(":/tip-of-the-day.svg")).pixmap(picture->size()));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tipLabel = AddControl<CLabel>(*this, "tipText", 24, 38, 153, 88);
    // Stands until ShowCurrentTip replaces it, so it is what the user sees when no tip could be
    // loaded.
    tipLabel->SetText(QStringLiteral("File tips.dat not found!"));
    tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tipLabel->setWordWrap(true);
    showTipBox =
        AddControl<QCheckBox>(*this, "showTip", 7, 133, 82, 10, QStringLiteral("Show Tip at Startup"));
    auto* ok = AddControl<QPushButton>(*this, "ok", 191, 7, 50, 14, QStringLiteral("OK"));
    ok->setDefault(true);
    auto* next = AddControl<QPushButton>(*this, "nextTip", 190, 27, 51, 14, QStringLiteral("&Next Tip"));
    auto* previous =
        AddControl<QPushButton>(*this, "previousTip", 190, 47, 51, 14, QStringLiteral("&Previous Tip"));

    connect(ok, &QPushButton::clicked, this, &CTipOfTheDayDlg::accept);
    connect(next, &QPushButton::clicked, this, &CTipOfTheDayDlg::OnBnClickedNextTip);
    connect(previous, &QPushButton::clicked, this, &CTipOfTheDayDlg::OnBnClickedPreviousTip);
    // Toggled rather than clicked: a screen reader's press toggles a check box.
    connect(showTipBox, &QCheckBox::toggled, this, &CTipOfTheDayDlg::OnBnClickedShowTip);
}

void CTipOfTheDayDlg::OnInitDialog()
{
    currentTip = 0;
    frameLabel->SetBkColor(white).SetText(QStringLiteral(" "));
    tipLabel->SetBkColor(white);
    {
        // Holds back the toggled signal, so OnBnClickedShowTip does not run for this change;
        // showTip is set directly below instead. Both start as on, whatever showTip held before.
        const QSignalBlocker blocker(showTipBox);
        showTipBox->setChecked(true);
    }
    showTip = 1;
    LoadTips(AppFolders::BesideProgram(QStringLiteral("tips.dat")));
    ClassicRandom& random = ClassicRandom::Process();
    // The clock counts whole seconds here, so two openings within the same second use the same
    // seed.
    random.Seed(std::uint32_t(QDateTime::currentSecsSinceEpoch()));
    if (tipCount > 0) {
        // The remainder keeps the index inside the list: with 5 tips, a draw of 17 gives tip 2.
        // The check above also prevents a division by zero.
        currentTip = random.Next() % tipCount;
        ShowCurrentTip();
    }
}

void CTipOfTheDayDlg::LoadTips(const QString& path)
{
    // Emptied before the file is opened, so a failed open leaves a count of 0 and the buttons do
    // nothing.
    tips.clear();
    tipCount = 0;
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ShowMessageBox(
                "File could not be opened. \nIf it is opened by another application, please close it.");
            return;
        }
        QByteArray bytes = file.readAll();
        // The text ends at a zero byte.
        bytes.truncate(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
        tips = SplitString(bytes.toStdString(), "::", -1);
        tipCount = int(tips.size());
    } catch (...) {
        // What was read so far stays; the dialog goes on with it.
        LogCaughtException("reading tips");
        // Counted again from the list itself, so that the two agree wherever the exception struck.
        tipCount = int(tips.size());
    }
}

void CTipOfTheDayDlg::ShowCurrentTip()
{
    tipLabel->SetText(Windows1252::ToQString(tips[std::size_t(currentTip)]));
}

QString CTipOfTheDayDlg::ShownText() const
{
    return tipLabel->text();
}

void CTipOfTheDayDlg::OnBnClickedNextTip()
{
    if (tipCount == 0)
        return;
    // Goes round at the end: with 3 tips the index runs 0, 1, 2 and then 0 again.
    currentTip = currentTip + 1 < tipCount ? currentTip + 1 : 0;
    ShowCurrentTip();
}

void CTipOfTheDayDlg::OnBnClickedPreviousTip()
{
    if (tipCount == 0)
        return;
    // Goes round at the start: with 3 tips, index 0 leads to 2. Without the check above, an empty
    // list would give -1.
    currentTip = currentTip > 0 ? currentTip - 1 : tipCount - 1;
    ShowCurrentTip();
}

void CTipOfTheDayDlg::OnBnClickedShowTip()
{
    showTip = showTipBox->isChecked() ? 1 : 0;
}

/*
 * Lets the user append upper Windows-1252 characters to a text by clicking them in a grid. The
 * control id ties the parts together: each label is made with firstSymbolId plus its index, its
 * notified signal hands that id back, and OnNotify works out the byte from it. The text goes from
 * the record into the box in OnInitDialog and returns to the record in accept, so Cancel leaves
 * the record as it was.
 */
#include "dialogs/TextEntryDlg.h"

#include "dialogs/DataDialog.h"
#include "dialogs/DialogUnits.h"
#include "dialogs/NotifyLink.h"
#include "dialogs/TextBox.h"
#include "framework/Windows1252.h"
#include "view/Label.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int columns = 16;
constexpr int gridLeft = 15;
constexpr int gridTop = 30;
// One pixel more than cellSize, which leaves a one-pixel gap between neighbouring cells.
constexpr int cellPitch = 26;
constexpr int cellSize = 25;
constexpr COLORREF symbolColor = 0xFF0000;
constexpr COLORREF symbolBackground = 0xD8D8D8;
constexpr int symbolPoints = 9;

} // namespace

CTextEntryDlg::CTextEntryDlg(QWidget* parent)
    : CDialog(parent)
{
    setObjectName(QStringLiteral("TextEntryDlg"));
    setWindowTitle(QStringLiteral("Dialog"));
    setFixedSize(DialogUnits(*this, 298, 225));
    AddControl<QLabel>(*this, "hint", 11, 7, 100, 8, QStringLiteral("Click on a symbol to add."));
    textEdit = AddControl<CTextBox>(*this, "text", 10, 158, 279, 42);
    textEdit->setAccessibleName(QStringLiteral("Text"));
    textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* ok = AddControl<QPushButton>(*this, "ok", 180, 204, 50, 14, QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = AddControl<QPushButton>(*this, "cancel", 239, 204, 50, 14, QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &CTextEntryDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CTextEntryDlg::reject);
}

bool CTextEntryDlg::Run(SymbolEntry& entry)
{
    return RunDataDialog<CTextEntryDlg>(entry);
}

void CTextEntryDlg::OnInitDialog()
{
    // ShowText also clears the box's edited mark, so OK without a change hands back the very same
    // bytes.
    textEdit->ShowText(text);
    CreateSymbolLabels();
}

void CTextEntryDlg::CreateSymbolLabels()
{
    // Fills the grid row by row, in pixels rather than dialog units. Index 37 falls in row 2,
    // column 5, so its cell starts at x 15 + 26 * 5 = 145 and y 30 + 26 * 2 = 82; it shows byte
    // 0x80 + 37 = 0xA5 and has the id 6037.
    for (int index = 0; index < symbolCount; ++index) {
        const int row = index / columns;
        const int column = index % columns;
        const QRect rect(gridLeft + cellPitch * column, gridTop + cellPitch * row, cellSize, cellSize);
        const QChar symbol(Windows1252::ToUnicode(static_cast<unsigned char>(firstSymbol + index)));
        symbolLabels[std::size_t(index)] = CreateSymbolLabel(symbol, rect, firstSymbolId + index);
    }
}

CLabel* CTextEntryDlg::CreateSymbolLabel(QChar symbol, const QRect& rect, int controlId)
{
    CLabel* label = CreateNotifyLink(QStringLiteral("   ") + symbol, QString(symbol), controlId, this,
                                     symbolColor, symbolBackground, symbolPoints);
    label->setObjectName(QStringLiteral("symbol%1").arg(controlId));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(rect);
    connect(label, &CLabel::notified, this, &CTextEntryDlg::OnNotify);
    return label;
}

CLabel* CTextEntryDlg::SymbolLabel(int controlId) const
{
    const int index = controlId - firstSymbolId;
    return index >= 0 && index < symbolCount ? symbolLabels[std::size_t(index)] : nullptr;
}

void CTextEntryDlg::OnNotify(int controlId)
{
    // An id outside 6000 to 6127 has no label and would give a byte outside the grid's range, so
    // it is ignored.
    if (!SymbolLabel(controlId))
        return;
    const auto byte = static_cast<unsigned char>(firstSymbol + (controlId - firstSymbolId));
    // At the end of the text, wherever the caret stands; the caret follows it.
    QTextCursor end(textEdit->document());
    end.movePosition(QTextCursor::End);
    // This cursor is separate from the box's own and has no selection, so selected text is not
    // replaced. The insertion marks the box as edited, which makes Text read the document from
    // then on.
    end.insertText(QChar(Windows1252::ToUnicode(byte)));
    textEdit->setTextCursor(end);
}

void CTextEntryDlg::accept()
{
    text = textEdit->Text();
    CDialog::accept();
}

#pragma once

#include "dialogs/Dialog.h"
#include "dialogs/SymbolEntry.h"

#include <array>

class CLabel;
class CTextBox;

// The symbol dialog of the Text page: a grid of the 128 upper characters of Windows-1252 (0x80 to
// 0xFF) above the text being edited; a click on a symbol appends it to the end of the text. OK
// hands the text back in the record.
class CTextEntryDlg : public CDialog, public SymbolEntry
{
    Q_OBJECT

public:
    static constexpr int symbolCount = 128;
    static constexpr int firstSymbolId = 6000;
    static constexpr unsigned char firstSymbol = 0x80;

    explicit CTextEntryDlg(QWidget* parent = nullptr);

    // The dialog on the record, modally; true and the text taken on OK.
    static bool Run(SymbolEntry& entry);

    void accept() override;

    // The label of a symbol, by its control id (6000 and on); null for another id.
    CLabel* SymbolLabel(int controlId) const;

protected:
    void OnInitDialog() override;

private:
    void CreateSymbolLabels();
    CLabel* CreateSymbolLabel(QChar symbol, const QRect& rect, int controlId);
    void OnNotify(int controlId);

    CTextBox* textEdit;
    std::array<CLabel*, symbolCount> symbolLabels{};
};

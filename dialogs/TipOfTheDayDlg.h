#pragma once

#include "dialogs/Dialog.h"

#include <string>
#include <vector>

class CLabel;
class QCheckBox;

// "Tip of the Day": one tip at a time from "tips.dat" beside the program (the tips follow each
// other separated by "::"), a random one first, with Next Tip and Previous Tip going round, and
// the "Show Tip at Startup" box, whose state the caller stores.
class CTipOfTheDayDlg : public CDialog
{
    Q_OBJECT

public:
    explicit CTipOfTheDayDlg(QWidget* parent = nullptr);

    // Reads the tips from the file; a file that cannot be opened is reported and gives no tips.
    void LoadTips(const QString& path);
    void OnBnClickedNextTip();
    void OnBnClickedPreviousTip();
    void OnBnClickedShowTip();

    // The text the tip label shows.
    QString ShownText() const;

    std::vector<std::string> tips; // cp1252, in file order
    int tipCount = 0;
    int currentTip = 0;
    int showTip = 0;

protected:
    void OnInitDialog() override;

private:
    void ShowCurrentTip();

    CLabel* frameLabel;
    CLabel* tipLabel;
    QCheckBox* showTipBox;
};

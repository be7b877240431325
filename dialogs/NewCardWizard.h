#pragma once

#include "dialogs/CardSizeEntry.h"
#include "dialogs/Dialog.h"
#include "document/NewCardChoice.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// The dialog every new card starts from ("Business Card Templates"): a template from the
// Templates folder beside the program or none, a background picture from the Backgrounds folder
// or none, one of 26 standard sizes or a size of its own between 1 and 5 inches, a blank card or
// not, one side or two; the preview shows the template on the background or, for a blank card, an
// empty card of the size chosen. After OK the members of NewCardChoice hold the choice, and the
// program's display unit follows the chosen size.
class CNewCardWizard : public CDialog, public NewCardChoice
{
    Q_OBJECT

public:
    // Preview pixels per card unit, and the square the preview is fitted into.
    static constexpr double previewScale = 0.8;
    static constexpr int previewLimit = 250;

    explicit CNewCardWizard(QWidget* parent = nullptr);
    ~CNewCardWizard() override;

    // The size of a preview of width x height pixels once fitted into the 250-pixel square: the
    // width first, then the height, each shrinking the other in proportion (integer division).
    static QSize FitPreview(int width, int height);

    // The template's picture on the background through a temporary document; sets the template
    // size, the preview's size and the size label, and matches the size list to the template. A
    // template that cannot be read shows no preview and counts as a card of 3.5 x 2 inches.
    virtual void RenderPreview(const QString& templatePath, const QString& backgroundPath);

    void OnLbnSelchangeTemplate();
    void OnLbnSelchangeBackground();
    void OnCbnSelchangeSize();
    void OnBnClickedStandardSizes();
    void OnBnClickedOther();
    // Accepts the size (and ends the dialog) or refuses it with a message and stays open.
    void OnBnClickedOk();

    std::vector<CardSizeEntry> cardSizes;
    // Where the Templates and Backgrounds folders lie: the running program's folder unless the
    // caller names another before the dialog opens.
    QString programFolder;
    QImage previewBitmap;
    int previewWidth = 0;
    int previewHeight = 0;

protected:
    void OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DoDataExchange(bool save);
    // Checks a radio button of the size mode without running its handler.
    void CheckSizeMode(int mode);
    void FillTemplateList();
    void FillBackgroundList();
    void MatchSizeList();
    bool StandardSizeChosen() const;
    // The card size the controls choose, in inches: the size row's, or the fields' in their unit.
    // False when either lies outside 1 to 5 inches.
    bool ChosenSize(double& width, double& height) const;
    // The size label and the preview follow the template, or the blank card while it is chosen.
    void ShowPreviewSize();
    void PaintPreview();

    QListWidget* templateList;
    QListWidget* backgroundList;
    QGroupBox* previewBox;
    QLabel* sizeLabel;
    QCheckBox* blankBox;
    QRadioButton* standardSizes;
    QRadioButton* otherSize;
    QButtonGroup* sizeModes;
    QComboBox* sizeList;
    QLineEdit* widthField;
    QLineEdit* heightField;
    QComboBox* unitList;
    QLabel* unitNote;
    QCheckBox* twoSidedBox;
};

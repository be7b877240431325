/*
 * Builds a file dialog with a preview pane under the file list. A selection change passes the path
 * to OnSelectionChanged, which loads the picture and fills the box and size labels. The check box
 * writes the static showPreview flag and then either replays the remembered path or clears the
 * pane. The selection handler reads the check box itself, while the static flag sets how a new
 * dialog starts.
 */
#include "dialogs/BmpDialog.h"

#include "dialogs/DialogUnits.h"
#include "dialogs/PicturePreviewBox.h"
#include "elements/LoadImageFile.h"
#include "view/WidgetFileDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>

bool CBmpDialog::showPreview = true;

namespace {

// Compares the end of the lowercased path, so "PHOTO.JPG" matches while "photo.jpg.txt" and an
// empty path do not. The file is not opened here.
bool IsPictureFile(const QString& path)
{
    const QString lower = path.toLower();
    for (const char* extension : {".bmp", ".jpg", ".gif", ".wmf", ".png", ".tif", ".jpeg"}) {
        if (lower.endsWith(QLatin1String(extension)))
            return true;
    }
    return false;
}

} // namespace

CBmpDialog::CBmpDialog(QWidget* parent)
    : QFileDialog(parent)
{
    // The preview pane lives in the dialog's own layout, which only the widget dialog has.
    setOption(QFileDialog::DontUseNativeDialog);

    auto* pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("previewPane"));
    pane->setFixedSize(DialogUnits(*this, 232, 76));
    AddControl<QLabel>(*pane, "previewCaption", 8, 2, 68, 8, QStringLiteral("Preview"));
    previewBox = AddControl<CPicturePreviewBox>(*pane, "previewBox", 7, 12, 100, 60);
    previewBox->setAccessibleName(QStringLiteral("Preview"));
    showPreviewBox =
        AddControl<QCheckBox>(*pane, "showPreview", 119, 11, 98, 10, QStringLiteral("Show Preview"));
    noteLabel = AddControl<QLabel>(*pane, "previewNote", 119, 22, 98, 8);
    widthLabel = AddControl<QLabel>(*pane, "pictureWidth", 119, 39, 98, 8);
    heightLabel = AddControl<QLabel>(*pane, "pictureHeight", 119, 52, 98, 8);
    // The pane goes into a new last row across all columns, so the dialog's own rows keep their
    // places.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(pane, grid->rowCount(), 0, 1, grid->columnCount(), Qt::AlignLeft);

    // Set before the connection below, so restoring the remembered state does not run
    // OnShowPreviewClicked.
    showPreviewBox->setChecked(showPreview);
    // Toggled rather than clicked: a screen reader's press toggles a check box.
    connect(showPreviewBox, &QCheckBox::toggled, this, &CBmpDialog::OnShowPreviewClicked);
    // The list's selection, which also follows a file chosen before the folder was read.
    if (auto* files = findChild<QAbstractItemView*>(QStringLiteral("listView")))
        connect(files->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            // With several files selected, the first one is previewed; an empty selection leaves
            // the pane alone.
            const QStringList chosen = selectedFiles();
            if (!chosen.isEmpty())
                OnSelectionChanged(chosen.first());
        });
    else
        connect(this, &QFileDialog::currentChanged, this, &CBmpDialog::OnSelectionChanged);
}

CBmpDialog::~CBmpDialog() = default;

IFileDialog::Result CBmpDialog::Run(const IFileDialog::Request& request)
{
    CBmpDialog dialog(QApplication::activeWindow());
    return CWidgetFileDialog::RunDialog(dialog, request);
}

void CBmpDialog::ClearPreview()
{
    previewBox->SetPicture(QImage());
    noteLabel->clear();
    widthLabel->clear();
    heightLabel->clear();
}

void CBmpDialog::OnSelectionChanged(const QString& path)
{
    // Remembered even while the preview is off, so that ticking the box later can show this file.
    selectedPath = path;
    if (!showPreviewBox->isChecked()) {
        // The labels need no clearing here: unticking the box has already emptied them through
        // ClearPreview.
        previewBox->SetPicture(QImage());
        return;
    }
    if (!IsPictureFile(path))
        return;
    // A picture that cannot be decoded (a metafile, a damaged file) leaves the box empty.
    const QImage picture = LoadImageFile(path);
    // Clears the labels too, or the previous picture's size would stand beside an empty box.
    if (picture.isNull()) {
        ClearPreview();
        return;
    }
    previewBox->SetPicture(picture);
    widthLabel->setText(QStringLiteral("Width: %1 pixels").arg(picture.width()));
    heightLabel->setText(QStringLiteral("Height: %1 pixels").arg(picture.height()));
}

void CBmpDialog::OnShowPreviewClicked(bool checked)
{
    showPreview = checked;
    // Before any selection the path is empty, fails the extension test and leaves the pane empty.
    if (checked)
        OnSelectionChanged(selectedPath);
    else
        ClearPreview();
}

const QImage& CBmpDialog::PreviewPicture() const
{
    return previewBox->Picture();
}

QString CBmpDialog::WidthText() const
{
    return widthLabel->text();
}

QString CBmpDialog::HeightText() const
{
    return heightLabel->text();
}

void CBmpDialog::accept()
{
    // After this PreviewPicture returns an empty picture, while the size labels keep their text.
    previewBox->SetPicture(QImage());
    QFileDialog::accept();
}

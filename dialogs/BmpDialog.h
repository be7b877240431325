#pragma once

#include "framework/FileDialog.h"

#include <QFileDialog>

class CPicturePreviewBox;
class QCheckBox;
class QLabel;

// The open dialog for pictures and background pictures: the program's file dialog with a preview
// pane below it that shows the picture selected and its size in pixels. Whether the preview is
// shown is remembered from one dialog to the next while the program runs.
class CBmpDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit CBmpDialog(QWidget* parent = nullptr);
    ~CBmpDialog() override;

    // Runs the dialog for a request, as the program's other file dialogs run.
    static IFileDialog::Result Run(const IFileDialog::Request& request);

    // The "Show Preview" state of the next dialog; it starts checked at each program start.
    static bool showPreview;

    // What the selection of path does to the preview: a picture file (by its extension) is loaded
    // and shown with its size, or the box is left empty when it cannot be decoded; another file
    // leaves the preview as it was.
    void OnSelectionChanged(const QString& path);
    void OnShowPreviewClicked(bool checked);

    const QImage& PreviewPicture() const;
    QString WidthText() const;
    QString HeightText() const;

protected:
    void accept() override;

private:
    void ClearPreview();

    CPicturePreviewBox* previewBox;
    QCheckBox* showPreviewBox;
    QLabel* noteLabel;
    QLabel* widthLabel;
    QLabel* heightLabel;
    QString selectedPath;
};

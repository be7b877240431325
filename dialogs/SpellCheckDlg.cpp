/*
 * Asks the user what to do about one word the spell check stopped at. RunModal copies the caller's
 * record into the dialog, showEvent fills the controls from it, and the button handlers store the
 * decision in result and end the dialog through accept; the record is then copied back. Escape and
 * the close box are routed to the cancel decision. Adding to the dictionary also appends a line to
 * the user word list file and tries to undo a partial write.
 */
#include "dialogs/SpellCheckDlg.h"

#include "dialogs/TextBox.h"
#include "framework/MessageBox.h"
#include "framework/Windows1252.h"
#include "view/Label.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton* Button(const QString& text, int id, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    // Otherwise Enter pressed elsewhere in the dialog could set off one of the buttons.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CSpellCheckDlg::CSpellCheckDlg(QWidget* parent)
    : QDialog(parent)
    , textEdit(new CTextBox(this))
    , wordLabel(new CLabel(QString(), 1216, this))
    , suggestionList(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Spell Checker"));
    textEdit->setObjectName(QStringLiteral("1144"));
    wordLabel->setObjectName(QStringLiteral("1216"));
    suggestionList->setObjectName(QStringLiteral("1215"));
    // Shown for reference (nothing typed there is read back), each line as long as it is, scrolled
    // sideways.
    textEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    textEdit->setMinimumHeight(54);
    textEdit->setMaximumHeight(54);

    auto* suggestionsBox = new QGroupBox(QStringLiteral("Spelling Suggestions:"), this);
    auto* ignore = Button(QStringLiteral("Ignore"), 1151, suggestionsBox);
    auto* useSelected = Button(QStringLiteral("Use Selected"), 1152, suggestionsBox);
    auto* addToDictionary = Button(QStringLiteral("Add to Dictionary"), 1153, suggestionsBox);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ignore);
    buttons->addWidget(useSelected);
    buttons->addWidget(addToDictionary);
    auto* suggestionsLayout = new QHBoxLayout(suggestionsBox);
    suggestionsLayout->addWidget(suggestionList, 1);
    suggestionsLayout->addLayout(buttons);

    auto* cancel = Button(QStringLiteral("Cancel Spell Check"), 2, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Your Text:"), this));
    layout->addWidget(textEdit);
    layout->addWidget(new QLabel(QStringLiteral("Possible wrong spelling:"), this));
    layout->addWidget(wordLabel);
    layout->addWidget(suggestionsBox, 1);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    resize(381, 297);

    connect(ignore, &QPushButton::clicked, this, &CSpellCheckDlg::OnBnClickedIgnore);
    connect(useSelected, &QPushButton::clicked, this, &CSpellCheckDlg::OnBnClickedUseSelected);
    connect(addToDictionary, &QPushButton::clicked, this, &CSpellCheckDlg::OnBnClickedAddToDictionary);
    connect(cancel, &QPushButton::clicked, this, &CSpellCheckDlg::OnBnClickedCancelSpellCheck);
}

bool CSpellCheckDlg::RunModal(SpellCheckChoice& choice)
{
    CSpellCheckDlg dialog(QApplication::activeWindow());
    // Only the record part is assigned, and before exec, because showing the dialog reads it.
    static_cast<SpellCheckChoice&>(dialog) = choice;
    // The check shows the wait cursor; the dialog waits for the user.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = dialog.exec();
    QApplication::restoreOverrideCursor();
    choice = dialog;
    return answer == QDialog::Accepted;
}

void CSpellCheckDlg::showEvent(QShowEvent* event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CSpellCheckDlg::OnInitDialog()
{
    // Towards the bottom right of the screen, clear of the card in the middle.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        // A 1920 by 1080 screen gives 1500, 620. On one no wider than 420 or no higher than 460
        // the dialog is not moved.
        const QPoint corner(desktop.width() - 420, desktop.height() - 460);
        if (corner.x() > 0 && corner.y() > 0)
            move(corner);
    }
    textEdit->ShowText(text);
    wordLabel->SetText(Windows1252::ToQString(word));
    wordLabel->SetTextColor(0x0000FF).SetFontBold(true).SetFontSize(10);

    QStringList entries;
    // suggestionCount must not exceed the entries in suggestions, since it is the loop's only
    // bound.
    for (int index = 0; index < suggestionCount; ++index)
        entries.append(Windows1252::ToQString(suggestions[static_cast<std::size_t>(index)]));
    // Stable, so that entries differing only in case, such as Polish and polish, keep the order
    // they came in.
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // showEvent runs this at every showing, so entries from an earlier one must go first.
    suggestionList->clear();
    suggestionList->addItems(entries);
    // Preselects the top entry so that Use Selected works without a click in the list.
    if (suggestionList->count() > 0)
        suggestionList->setCurrentRow(0);
}

void CSpellCheckDlg::OnBnClickedIgnore()
{
    // The qualifier is needed because QDialog has a member function of the same name, which makes
    // a plain result ambiguous.
    SpellCheckChoice::result.clear();
    accept();
}

void CSpellCheckDlg::OnBnClickedUseSelected()
{
    if (suggestionCount == 0) {
        ShowMessageBox("No spelling suggestions found!");
        return;
    }
    // The selected entry, which need not be the one with the keyboard focus (a screen reader
    // selects without moving the focus).
    const QList<QListWidgetItem*> selected = suggestionList->selectedItems();
    if (selected.isEmpty()) {
        ShowMessageBox("Please select a suggestion!");
        return;
    }
    // The text is read back from the list, as sorting has broken the link between row numbers and
    // suggestions.
    SpellCheckChoice::result = Windows1252::FromQString(selected.front()->text());
    accept();
}

void CSpellCheckDlg::OnBnClickedAddToDictionary()
{
    QString failure;
    if (!AppendToUserDictionary(word, &failure))
        ShowMessageBox("The word could not be added to the user dictionary " +
                           Windows1252::FromQString(QDir::toNativeSeparators(userDictionaryPath)) + ": " +
                           Windows1252::FromQString(failure) + ".",
                       IMessageBox::Buttons::ok, IMessageBox::Icon::warning);
    // The word is passed over even when the file could not be written; the user has been warned by
    // then.
    OnBnClickedIgnore();
}

void CSpellCheckDlg::OnBnClickedCancelSpellCheck()
{
    SpellCheckChoice::result = std::string(cancelResult);
    // Ends through accept, not reject: the overridden reject calls this method, and the two would
    // call each other without end.
    accept();
}

void CSpellCheckDlg::reject()
{
    // Escape and the close box stop the whole check, as the cancel button does.
    OnBnClickedCancelSpellCheck();
}

bool CSpellCheckDlg::AppendToUserDictionary(const std::string& newWord, QString* failure) const
{
    QFile file(userDictionaryPath);
    const auto fail = [&](const QString& reason) {
        if (failure)
            *failure = reason;
        return false;
    };
    if (userDictionaryPath.isEmpty())
        return fail(QStringLiteral("no user dictionary"));
    // Unbuffered, so that a failed write shows here and not when the file closes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return fail(file.errorString());
    // Taken before the write, as this is the length the file is cut back to if the write falls
    // short.
    const qint64 oldSize = file.size();
    // The newline comes first, so the entry starts its own line even if the file's last line has
    // no ending.
    const std::string line = "\n" + newWord + "\t100";
    if (file.write(line.data(), qint64(line.size())) == qint64(line.size()))
        return true;
    // Saved before resize, which can replace the error text.
    const QString reason = file.errorString();
    // Whatever part of the line reached the disk goes again.
    if (!file.resize(oldSize))
        return fail(reason + QStringLiteral(", and the part written could not be taken back"));
    return fail(reason);
}

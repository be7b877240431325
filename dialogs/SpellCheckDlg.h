#pragma once

#include "document/SpellCheckChoice.h"

#include <QDialog>

class CLabel;
class CTextBox;
class QListWidget;

// "Spell Checker": shows the text and the word in question with its suggestions, sorted without
// regard to case, and ends with the user's decision in result: Ignore (empty), Use Selected (the
// chosen suggestion), Add to Dictionary (the word goes into the user word list, then as Ignore) or
// Cancel Spell Check, also Escape and the close box (SpellCheckChoice::cancelResult). Every way
// out ends the dialog as accepted; the caller reads result.
class CSpellCheckDlg : public QDialog, public SpellCheckChoice
{
    Q_OBJECT

public:
    explicit CSpellCheckDlg(QWidget* parent = nullptr);

    // The runner installed for ModalDialog<SpellCheckChoice>.
    static bool RunModal(SpellCheckChoice& choice);

    // Appends "\n", the word, a tab and "100" to the user word list, whole or not at all: a record
    // cut short would make every later check fail. False, and why in failure, when it could not.
    bool AppendToUserDictionary(const std::string& newWord, QString* failure = nullptr) const;

    void OnBnClickedIgnore();
    void OnBnClickedUseSelected();
    void OnBnClickedAddToDictionary();
    void OnBnClickedCancelSpellCheck();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Fills the controls from the record, as the dialog opens.
    void OnInitDialog();

    CTextBox* textEdit;
    CLabel* wordLabel;
    QListWidget* suggestionList;
};

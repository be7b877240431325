#include "dialogs/DataDialog.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Record
{
    int value = 0;
};

// The value the last dialog found in its record when it ran.
int valueSeen = -1;

// The two kinds of data dialog: one is handed the record by its constructor, the other takes it
// by assignment before it runs.
class RecordConstructedDialog : public QDialog, public Record
{
public:
    RecordConstructedDialog(const Record& record, QWidget* parent)
        : QDialog(parent)
        , Record(record)
    {}
};

class AssignedDialog : public QDialog, public Record
{
public:
    explicit AssignedDialog(QWidget* parent)
        : QDialog(parent)
    {}
};

// Answers the next modal dialog: it notes the value it was given, writes 7 and closes with OK or
// Cancel.
void AnswerNextDialog(bool ok)
{
    QTimer::singleShot(0, [ok] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto& record = dynamic_cast<Record&>(*dialog);
        valueSeen = record.value;
        record.value = 7;
        ok ? dialog->accept() : dialog->reject();
    });
}

} // namespace

TEST(DataDialog, StartsFromTheCallersRecordAndHandsItBackOnlyOnOk)
{
    const struct
    {
        const char* what;
        std::function<bool(Record&)> run;
    } kinds[] = {
        {"handed by the constructor", RunDataDialog<RecordConstructedDialog, Record>},
        {"assigned before it runs", RunDataDialog<AssignedDialog, Record>},
    };
    for (const auto& kind : kinds) {
        for (const bool ok : {true, false}) {
            Record record{3};
            valueSeen = -1;
            AnswerNextDialog(ok);
            EXPECT_EQ(kind.run(record), ok) << kind.what;
            EXPECT_EQ(valueSeen, 3) << kind.what;
            EXPECT_EQ(record.value, ok ? 7 : 3) << kind.what << (ok ? ", OK" : ", Cancel");
        }
    }
}

#pragma once

#include <QIODevice>

class QFileDevice;

// A device for image writers that passes every write straight through to a file and remembers
// the first one cut short. Qt takes a write that stops part way (as on a full disk) for a success
// and an encoder may not look, while a later seek clears the file's own error: the cause is kept
// here until the writer is done. The file is opened unbuffered, so no byte waits to fail later.
class CCheckedFileWriter : public QIODevice
{
public:
    explicit CCheckedFileWriter(QFileDevice& file);

    bool isSequential() const override { return false; }
    bool seek(qint64 position) override;
    qint64 size() const override;

    // The system's cause of the first write cut short (EIO when it gave none); 0 while none was.
    int Failure() const { return failure; }

protected:
    qint64 readData(char* data, qint64 maximum) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    QFileDevice& file;
    int failure = 0;
};
